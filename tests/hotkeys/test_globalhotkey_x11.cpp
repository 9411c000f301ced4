// Real grabs on the X server of the test run, pressed with xdotool.
#include "hotkeys/GlobalHotkey.h"
#include "platform/GlobalKeyGrabber.h"
#include "support/TestMain.h"

#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Counts the presses of non-modifier keys that reach it.
class KeyCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Shift)
            ++presses;
    }
};

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
}

} // namespace

class TestGlobalHotkeyX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
    }

    void xdotoolKeyReachesTheHotkey()
    {
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F1"))));
        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("F1")});
        QTRY_COMPARE(spy.count(), 1);

        // Still ours with NumLock on.
        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
        xdotool({QStringLiteral("key"), QStringLiteral("F1")});
        xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
        QTRY_COMPARE(spy.count(), 2);

        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+a")});
        QTest::qWait(300);
        QCOMPARE(spy.count(), 2);
    }

    // A hotkey's own key typed into a key field of this program is recorded by the field and
    // starts nothing; once the field has lost the focus the key is the hotkey's again.
    void keyFieldRecordsTheProgramsOwnHotkey()
    {
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F3"))));
        QWidget window;
        auto *field = new QKeySequenceEdit(&window);
        auto *button = new QPushButton(QStringLiteral("OK"), &window);
        button->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(GlobalHotkeyFilter::instance()->keysReleased());
        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("F3")});
        QTRY_COMPARE_WITH_TIMEOUT(field->keySequence(), QKeySequence(QStringLiteral("F3")), 5000);
        QCOMPARE(spy.count(), 0);

        button->setFocus();
        QTRY_VERIFY(!GlobalHotkeyFilter::instance()->keysReleased());
        xdotool({QStringLiteral("key"), QStringLiteral("F3")});
        QTRY_COMPARE(spy.count(), 1);
    }

    void modifierCombinationReachesTheHotkey()
    {
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+a")});
        QTRY_COMPARE(spy.count(), 1);
    }

    void keyHeldByAnotherClientIsAConflict()
    {
        // Another X client (a connection of its own) holds Ctrl+Alt+F2.
        std::unique_ptr<GlobalKeyGrabber> other = GlobalKeyGrabber::createForPlatform();
        int error = 0;
        QCOMPARE(other->grabKey(1, 0x71, 3, &error), GlobalKeyGrabber::GrabResult::Grabbed);

        GlobalHotkey hotkey;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QVERIFY(!hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F2"))));
        QVERIFY(!hotkey.isRegistered());

        // Released by the other client: now it is ours.
        other->ungrabKey(1);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F2"))));

        // ...and the other client is refused in turn.
        QCOMPARE(other->grabKey(2, 0x71, 3, &error), GlobalKeyGrabber::GrabResult::Conflict);
        QCOMPARE(error, 10);
    }

    void sameKeyTwiceInOneProcessIsAConflict()
    {
        GlobalHotkey first;
        GlobalHotkey second;
        QVERIFY(first.setShortcut(QKeySequence(QStringLiteral("F6"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QVERIFY(!second.setShortcut(QKeySequence(QStringLiteral("F6"))));
        first.unregisterHotkey();
        QVERIFY(second.setShortcut(QKeySequence(QStringLiteral("F6"))));
    }

    void superClickFiresOnceAndDisarms()
    {
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        QTest::qWait(250);
        GlobalHotkeyFilter::instance()->setWinMouseHotkey(2, &hotkey);
        QCOMPARE(GlobalHotkeyFilter::instance()->winMouseTarget(), &hotkey);

        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("300")});
        xdotool({QStringLiteral("click"), QStringLiteral("3")}); // no Super: not ours
        QTest::qWait(200);
        QCOMPARE(spy.count(), 0);

        xdotool({QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("click"), QStringLiteral("3"),
                 QStringLiteral("keyup"), QStringLiteral("super")});
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(GlobalHotkeyFilter::instance()->winMouseTarget(), nullptr);
    }

    // While our own widget holds the keyboard grab the X server delivers every key to that
    // grab and no passive grab fires, so a registered combination is taken from the
    // application's own key events instead, exactly once.
    void registeredKeyIsTakenWhileOurWidgetGrabsTheKeyboard()
    {
        GlobalHotkey reset;
        QVERIFY(reset.setShortcut(QKeySequence(QStringLiteral("Shift+Esc"))));
        GlobalHotkey released;
        QVERIFY(released.setShortcut(QKeySequence(QStringLiteral("F2"))));
        released.unregisterHotkey();
        QSignalSpy pressed(&reset, &GlobalHotkey::hotkeyPressed);
        QSignalSpy releasedPressed(&released, &GlobalHotkey::hotkeyPressed);

        KeyCounter widget;
        widget.setGeometry(100, 100, 200, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.grabKeyboard();
        QTRY_COMPARE(QWidget::keyboardGrabber(), &widget);
        QTest::qWait(250);

        xdotool({QStringLiteral("key"), QStringLiteral("shift+Escape")});
        QTRY_COMPARE(pressed.count(), 1);
        QTest::qWait(300);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(widget.presses, 0);

        // Other combinations, and released hotkeys, stay with the widget.
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        xdotool({QStringLiteral("key"), QStringLiteral("F2")});
        QTRY_COMPARE(widget.presses, 2);
        QCOMPARE(releasedPressed.count(), 0);

        // Without the grab the key is the desktop's again and reaches the hotkey once.
        // The owner of a grab hides its window right after the release, which sends both to the
        // server; a bare release waits in Qt's request buffer, so it is sent here.
        widget.releaseKeyboard();
        QGuiApplication::sync();
        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Escape")});
        QTRY_COMPARE(pressed.count(), 2);
        QTest::qWait(300);
        QCOMPARE(pressed.count(), 2);
    }

    // Another program's open menu holds the keyboard, so the hotkey's grab never sees the key:
    // the press is announced at once and delivered once the menu closes.
    void pressIntoAnotherProgramsMenu()
    {
        GlobalHotkey hotkey;
        QSignalSpy pressed(&hotkey, &GlobalHotkey::hotkeyPressed);
        QSignalSpy held(&hotkey, &GlobalHotkey::pressedWhileKeyboardHeld);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F7"))));
        GlobalKeyGrabber *grabber = GlobalHotkeyFilter::instance()->grabber();
        QVERIFY(!grabber->keyboardHeld());

        QProcess menu;
        menu.start(QStringLiteral(SKARBO_MENU_FIXTURE), {QStringLiteral("300"), QStringLiteral("300")});
        QVERIFY(menu.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(grabber->keyboardHeld(), 10000);
        QTest::qWait(250);
        xdotool({QStringLiteral("key"), QStringLiteral("F7")});
        QTRY_COMPARE(held.count(), 1);
        QCOMPARE(pressed.count(), 0);

        xdotool({QStringLiteral("key"), QStringLiteral("Escape")}); // closes the menu
        QVERIFY(menu.waitForFinished(10000));
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(held.count(), 1);
    }

    // A new keyboard layout moves letters to other keys (on AZERTY "a" is where "q" was): the
    // hotkey follows its letter, and the key that now types another letter is free again.
    void hotkeyFollowsAKeyboardLayoutChange()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
            QSKIP("needs setxkbmap");
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+A"))));
        QTest::qWait(250);

        struct LayoutBack
        {
            ~LayoutBack() { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }
        } layoutBack;
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("fr")}), 0);
        QTest::qWait(400);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        QTRY_COMPARE(spy.count(), 1);

        // Ctrl+Q now sits on the old keycode of "a": no longer ours, another client may take it.
        std::unique_ptr<GlobalKeyGrabber> other = GlobalKeyGrabber::createForPlatform();
        QCOMPARE(other->grabKey(1, 0x51, 2, nullptr), GlobalKeyGrabber::GrabResult::Grabbed);
        other->ungrabKey(1);
    }
};

SKARBO_TEST_MAIN(TestGlobalHotkeyX11)
#include "test_globalhotkey_x11.moc"
