/*
 * Checks how key sequences become native key codes and how hotkeys take, lose, wait for and give
 * back their keys, without touching a real keyboard. A fake grabber is handed to the one hotkey
 * filter before each test; presses made on it travel through the filter to the hotkey's signals,
 * which spies count. The fake also plays other programs that hold a key or the whole keyboard.
 * Since a hotkey ignores presses shortly after its construction and after a press, tests let that
 * time pass before a press that must count.
 */
#include "hotkeys/GlobalHotkey.h"
#include "platform/FakeKeyGrabber.h"
#include "support/TestMain.h"

#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

class TestGlobalHotkey : public QObject
{
    Q_OBJECT

private:
    // Borrowed: the filter owns the grabber, and the pointer is good until the next init()
    // replaces it.
    FakeKeyGrabber *m_fake = nullptr;

    // A hotkey whose construction lies more than the debounce interval back.
    static void letDebounceExpire() { QTest::qWait(210); }

private slots:
    void init()
    {
        auto fake = std::make_unique<FakeKeyGrabber>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        m_fake = fake.get();
        GlobalHotkeyFilter::instance()->setGrabber(std::move(fake));
    }

    // The modifiers are a sum of Alt 1, Ctrl 2, Shift 4 and Meta 8, so Ctrl+Shift gives 2 + 4 = 6
    // and Ctrl+Alt gives 3. Function keys count up from F1 at 0x70, so F12 is 0x70 + 11 = 0x7B.
    // Unsupported rows expect 0 for both values.
    void keyMapping_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<uint>("key");
        QTest::addColumn<uint>("modifiers");
        QTest::newRow("Ctrl+Shift+A") << "Ctrl+Shift+A" << true << 0x41u << 6u;
        QTest::newRow("Alt+QuoteLeft") << "Alt+`" << true << 0xC0u << 1u;
        QTest::newRow("F1") << "F1" << true << 0x70u << 0u;
        QTest::newRow("F12") << "F12" << true << 0x7Bu << 0u;
        QTest::newRow("Shift+Esc") << "Shift+Esc" << true << 0x1Bu << 4u;
        QTest::newRow("Meta+Z") << "Meta+Z" << true << 0x5Au << 8u;
        QTest::newRow("Ctrl+Alt+S") << "Ctrl+Alt+S" << true << 0x53u << 3u;
        QTest::newRow("digit 7") << "Ctrl+7" << true << 0x37u << 2u;
        QTest::newRow("Space") << "Space" << true << 0x20u << 0u;
        QTest::newRow("Tab") << "Tab" << true << 0x09u << 0u;
        QTest::newRow("Backspace") << "Backspace" << true << 0x08u << 0u;
        QTest::newRow("Return") << "Return" << true << 0x0Du << 0u;
        // Return and Enter are different keys in Qt but share one native code, so they cannot be
        // two separate hotkeys.
        QTest::newRow("Enter") << "Enter" << true << 0x0Du << 0u;
        QTest::newRow("Ins") << "Ins" << true << 0x2Du << 0u;
        QTest::newRow("Del") << "Del" << true << 0x2Eu << 0u;
        QTest::newRow("Home") << "Home" << true << 0x24u << 0u;
        QTest::newRow("End") << "End" << true << 0x23u << 0u;
        QTest::newRow("PgUp") << "PgUp" << true << 0x21u << 0u;
        QTest::newRow("PgDown") << "PgDown" << true << 0x22u << 0u;
        QTest::newRow("two chords: first counts") << "Ctrl+K, Ctrl+C" << true << 0x4Bu << 2u;
        QTest::newRow("Ctrl+Up") << "Ctrl+Up" << false << 0u << 0u;
        QTest::newRow("Print") << "Print" << false << 0u << 0u;
        QTest::newRow("Pause") << "Pause" << false << 0u << 0u;
        QTest::newRow("F13") << "F13" << false << 0u << 0u;
        QTest::newRow("punctuation") << "Ctrl+;" << false << 0u << 0u;
        QTest::newRow("empty") << "" << false << 0u << 0u;
    }

    void keyMapping()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, supported);
        QFETCH(uint, key);
        QFETCH(uint, modifiers);
        // Starting at 99 shows that both outputs are written even when the sequence is refused:
        // they must then be 0.
        quint32 outKey = 99;
        quint32 outModifiers = 99;
        QCOMPARE(GlobalHotkey::keySequenceToNative(QKeySequence(sequence), outKey, outModifiers), supported);
        QCOMPARE(outKey, quint32(key));
        QCOMPARE(outModifiers, quint32(modifiers));
        QCOMPARE(GlobalHotkey::isSupported(QKeySequence(sequence)), supported);
    }

    // Ctrl+7 is accepted in the table above, so digits as such are fine. The keypad flag has to
    // cause a refusal and must not just be dropped, or keypad 5 would pass as the ordinary 5.
    void keypadKeyIsUnsupported()
    {
        quint32 key = 0;
        quint32 modifiers = 0;
        const QKeySequence keypad5(QKeyCombination(Qt::KeypadModifier, Qt::Key_5));
        QVERIFY(!GlobalHotkey::keySequenceToNative(keypad5, key, modifiers));
    }

    void idsGrowAndAreNeverReused()
    {
        int first = 0;
        {
            // The block destroys this hotkey before the next one is made, which is when a number
            // could be handed out again.
            GlobalHotkey a;
            first = a.id();
        }
        GlobalHotkey b;
        GlobalHotkey c;
        QVERIFY(b.id() > first);
        QCOMPARE(c.id(), b.id() + 1);
    }

    void pressReachesSignalWithDebounce()
    {
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        QVERIFY(hotkey.isRegistered());

        // Within 200 ms of construction the press is ignored.
        QVERIFY(m_fake->press(0x41, 6));
        // press() returned true because the key is grabbed; the press reached the hotkey and was
        // swallowed there.
        QCOMPARE(spy.count(), 0);

        letDebounceExpire();
        QVERIFY(m_fake->press(0x41, 6));
        QVERIFY(m_fake->press(0x41, 6)); // a key repeat right after
        // Three presses so far give one signal: the first came too early and the third directly
        // followed the second.
        QCOMPARE(spy.count(), 1);

        letDebounceExpire();
        m_fake->press(0x41, 6);
        QCOMPARE(spy.count(), 2);
    }

    // Pressed while another program holds the keyboard: announced at once, delivered once that
    // program lets go; while our own widget holds it the key comes as a key event instead.
    void pressIntoAnotherProgramsHoldWaitsForItsEnd()
    {
        GlobalHotkey hotkey;
        QSignalSpy pressed(&hotkey, &GlobalHotkey::hotkeyPressed);
        QSignalSpy held(&hotkey, &GlobalHotkey::pressedWhileKeyboardHeld);
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F1"))));
        letDebounceExpire();
        // From here the fake reports a keyboard held by someone else, so presses take the waiting
        // path.
        m_fake->held = true;
        QVERIFY(m_fake->pressWhileHeld(0x70, 0));
        QVERIFY(m_fake->pressWhileHeld(0x70, 0)); // one waiting press at a time
        QCOMPARE(held.count(), 1);
        // As long as the hold lasts nothing may be delivered, however much time passes.
        QTest::qWait(200);
        QCOMPARE(pressed.count(), 0);
        m_fake->held = false;
        // The end of the hold is noticed without a further press, and the two presses made
        // meanwhile arrive as one.
        QTRY_COMPARE(pressed.count(), 1);

        QWidget widget;
        widget.show();
        // With the grab in this program's own widget, the same press must cause neither the
        // announcement nor a late delivery.
        widget.grabKeyboard();
        letDebounceExpire();
        m_fake->held = true;
        QVERIFY(m_fake->pressWhileHeld(0x70, 0));
        widget.releaseKeyboard();
        m_fake->held = false;
        // A press wrongly kept waiting would be delivered in this time, so both counts are
        // compared only afterwards.
        QTest::qWait(200);
        QCOMPARE(held.count(), 1);
        QCOMPARE(pressed.count(), 1);
    }

    void unsupportedSequenceKeepsOldRegistration()
    {
        GlobalHotkey hotkey;
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F2"))));
        // A sequence with no native key is refused before the old key is given up, so F2 (0x71)
        // stays grabbed.
        QVERIFY(!hotkey.setShortcut(QKeySequence(QStringLiteral("Print"))));
        QVERIFY(hotkey.isRegistered());
        QVERIFY(m_fake->isGrabbed(0x71, 0));
    }

    void reRegistrationDropsTheOldKeyFirst()
    {
        GlobalHotkey hotkey;
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F2"))));
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F3"))));
        QVERIFY(!m_fake->isGrabbed(0x71, 0));
        QVERIFY(m_fake->isGrabbed(0x72, 0));

        // A failing second registration leaves the object unregistered.
        m_fake->markTakenElsewhere(0x73, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        // F4 can be mapped, so F3 is dropped before the attempt; when the attempt fails neither
        // key is held. This differs from an unsupported sequence, which leaves the old key in
        // place.
        QVERIFY(!hotkey.setShortcut(QKeySequence(QStringLiteral("F4"))));
        QVERIFY(!hotkey.isRegistered());
        QVERIFY(m_fake->grabs().isEmpty());
    }

    void destroyedHotkeyIsReleasedAndForgotten()
    {
        int id = 0;
        {
            GlobalHotkey hotkey;
            id = hotkey.id();
            QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("F5"))));
        }
        QVERIFY(m_fake->grabs().isEmpty());
        // An event that arrives late for a dead hotkey finds no target under its number, and
        // dispatch() says so with false.
        QVERIFY(!GlobalHotkeyFilter::instance()->dispatch(id));
    }

    // While a key field has the focus the hotkeys let go of their keys, so that a key typed
    // there is recorded instead of starting its action; they take them again when it leaves,
    // and a key another program took meanwhile is reported lost.
    void keyFieldWithFocusReleasesTheKeys()
    {
        GlobalHotkey record;
        QVERIFY(record.setShortcut(QKeySequence(QStringLiteral("F3"))));
        GlobalHotkey pause;
        QVERIFY(pause.setShortcut(QKeySequence(QStringLiteral("F4"))));
        QWidget window;
        auto *field = new QKeySequenceEdit(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        // A widget gets the focus only in an active window, so the focus steps below depend on
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        QVERIFY(m_fake->isGrabbed(0x72, 0));

        field->setFocus();
        QTRY_VERIFY(GlobalHotkeyFilter::instance()->keysReleased());
        QVERIFY(!m_fake->isGrabbed(0x72, 0));
        QVERIFY(!m_fake->press(0x72, 0));
        // Registered here means that the hotkey still claims its key, not that the key is grabbed
        // at this moment.
        QVERIFY(record.isRegistered());
        // Registered meanwhile: checked against other programs, taken only afterwards.
        GlobalHotkey late;
        QVERIFY(late.setShortcut(QKeySequence(QStringLiteral("F8"))));
        QVERIFY(!m_fake->isGrabbed(0x77, 0));
        // F4 is taken by another program just while it is released, so pause cannot get it back
        // when the field is left.
        m_fake->markTakenElsewhere(0x73, 0);

        QSignalSpy lost(&pause, &GlobalHotkey::keyLost);
        QSignalSpy takenBack(&pause, &GlobalHotkey::keyTakenBack);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey could not be taken back"));
        // Leaving the field takes the keys back one by one: F3 and the newly added F8 succeed, and
        // the failure of F4 does not stop the others.
        other->setFocus();
        QTRY_VERIFY(!GlobalHotkeyFilter::instance()->keysReleased());
        QVERIFY(m_fake->isGrabbed(0x72, 0));
        QVERIFY(m_fake->isGrabbed(0x77, 0));
        QVERIFY(record.isRegistered());
        QVERIFY(late.isRegistered());
        QVERIFY(!pause.isRegistered());
        QCOMPARE(lost.count(), 1);
        QVERIFY(pause.isWaitingForKey());

        // Taken as soon as the other program lets go, also without a settings change; while a
        // key field listens again it waits for the field to be left.
        field->setFocus();
        QTRY_VERIFY(GlobalHotkeyFilter::instance()->keysReleased());
        m_fake->markFreedElsewhere(0x73, 0);
        // This leaves the waiting hotkey time to try again; it must hold back because the key
        // field has the focus.
        QTest::qWait(700);
        QVERIFY(!m_fake->isGrabbed(0x73, 0));
        other->setFocus();
        QTRY_VERIFY(m_fake->isGrabbed(0x73, 0));
        QVERIFY(pause.isRegistered());
        QVERIFY(!pause.isWaitingForKey());
        // Only the key that had been lost is announced as taken back; the ordinary release and
        // return of a key is not what this signal reports.
        QCOMPARE(takenBack.count(), 1);
        QVERIFY(m_fake->press(0x73, 0));
    }

    // A key another program holds when it is registered is waited for too; unregistering (or
    // another key) ends the wait, and a key another hotkey of ours holds is not waited for.
    void aKeyHeldElsewhereIsTakenOnceFree()
    {
        m_fake->markTakenElsewhere(0x70, 0);
        GlobalHotkey screenshot;
        QSignalSpy takenBack(&screenshot, &GlobalHotkey::keyTakenBack);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QVERIFY(!screenshot.setShortcut(QKeySequence(QStringLiteral("F1"))));
        QVERIFY(screenshot.isWaitingForKey());
        m_fake->markFreedElsewhere(0x70, 0);
        // No one calls setShortcut() again: the hotkey takes the key by itself once it is free.
        QTRY_VERIFY(screenshot.isRegistered());
        QCOMPARE(takenBack.count(), 1);
        QVERIFY(m_fake->isGrabbed(0x70, 0));

        GlobalHotkey given;
        m_fake->markTakenElsewhere(0x71, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QVERIFY(!given.setShortcut(QKeySequence(QStringLiteral("F2"))));
        // Giving up the shortcut must also end the wait, or the key would be grabbed later for a
        // hotkey that no longer wants it.
        given.unregisterHotkey();
        QVERIFY(!given.isWaitingForKey());
        m_fake->markFreedElsewhere(0x71, 0);
        QTest::qWait(700);
        QVERIFY(!m_fake->isGrabbed(0x71, 0));

        GlobalHotkey twin;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QVERIFY(!twin.setShortcut(QKeySequence(QStringLiteral("F1"))));
        // The warning is the same as for a foreign program, but F1 is held by screenshot in this
        // very process, so no wait is started.
        QVERIFY(!twin.isWaitingForKey());
    }

    void winMouseTriggerFiresOnceAndDisarms()
    {
        GlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::hotkeyPressed);
        // The mouse trigger reports through the same signal, so the quiet time after construction
        // is waited out first.
        letDebounceExpire();
        GlobalHotkeyFilter *filter = GlobalHotkeyFilter::instance();
        filter->setWinMouseHotkey(2, &hotkey);
        QCOMPARE(m_fake->grabbedButton(), 2);

        QVERIFY(!m_fake->clickWithSuper(1)); // another button is not ours
        QVERIFY(m_fake->clickWithSuper(2));
        QCOMPARE(spy.count(), 1);
        // One click uses the trigger up: 0 means that no button is grabbed, and the target is
        // cleared with it.
        QCOMPARE(m_fake->grabbedButton(), 0);
        QCOMPARE(filter->winMouseTarget(), nullptr);

        // Re-armed, then its target dies: nothing stays armed.
        auto *doomed = new GlobalHotkey;
        filter->setWinMouseHotkey(4, doomed);
        QCOMPARE(m_fake->grabbedButton(), 4);
        // The filter keeps a plain pointer to its target, so the hotkey's end has to clear it and
        // release the button; otherwise the next click would reach a deleted object.
        delete doomed;
        QCOMPARE(m_fake->grabbedButton(), 0);
        QCOMPARE(filter->winMouseTarget(), nullptr);

        // A null target only disarms.
        filter->setWinMouseHotkey(1, &hotkey);
        // Without a target the button number does not matter: the old button is released and no
        // new one is grabbed.
        filter->setWinMouseHotkey(1, nullptr);
        QCOMPARE(m_fake->grabbedButton(), 0);
    }
};

SKARBO_TEST_MAIN(TestGlobalHotkey)
#include "test_globalhotkey.moc"
