/*
 * Drives a region selector with hand-built key events, button clicks and emitted toolbar signals,
 * then compares what it reports with a short expected text. A test puts the selector into a state
 * by writing its private fields, sends the input, lets the event loop run and reads back the
 * recorded outcomes. The loop has to run before the comparison because some signals, such as the
 * cancellation after Esc, are emitted only after the key handler has returned. Settings, screen
 * grabber, cursor and clipboard are shared by the whole process, so settings must be written
 * before the selector that reads them is built, and cleanup puts settings and grabber back after
 * each test or data row.
 */
#include "support/TestMain.h"

#include "capture/BackgroundOverlay.h"
#include "capture/RegionSelector.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotToolbar.h"
#include "platform/ScreenGrabber.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <functional>
#include <memory>

// Puts the selector into the states the key rules depend on.
class RegionSelectorTestAccess
{
public:
    // Writes the two private fields directly: no signal is emitted and no toolbar appears, so a
    // test that needs the bar calls showToolbar afterwards. Passing another state, such as
    // StateResizing, gives a rectangle of valid size that does not count as finished.
    static void select(RegionSelector *s, const QRect &rect, int state = RegionSelector::StateSelected)
    {
        s->m_state = state;
        s->m_selection = rect;
    }
    // Flag and rectangle are set as a pair, and m_state is left alone. The selector therefore
    // still waits for a confirmation, as it would with the pointer over a detected window.
    static void candidate(RegionSelector *s, const QRect &rect)
    {
        s->m_hasHighlight = true;
        s->m_highlightRect = rect;
    }
    static void showToolbar(RegionSelector *s) { s->showToolbar(); }
    static void hover(RegionSelector *s) { s->updateHoverInfo(); }
    static QString hint(RegionSelector *s) { return s->hintText(); }
};

namespace {

// The value goes into the process-wide configuration and outlives the test that wrote it. A key
// changed here for the first time needs a matching reset in cleanup, or later tests start from the
// changed value.
void setConfig(const QString &key, const QVariant &value)
{
    JsonConfigManager::instance()->setValue(key, value);
}

// Every outcome of a selector as short text, in the order it happened.
struct Outcomes
{
    // The selector is the context object, so the connections end with the selector and not with
    // this log. The lambdas hold a pointer to this object, so it must not be copied or moved to
    // another address while signals can still arrive.
    explicit Outcomes(RegionSelector *s)
    {
        // The rectangle is dropped and the tool number kept, so handing the region on with tool -2
        // is logged as "regionSelected:-2".
        QObject::connect(s, &RegionSelector::regionSelected, s,
                         [this](QRect, int tool) { log << QStringLiteral("regionSelected:%1").arg(tool); });
        QObject::connect(s, &RegionSelector::selectionCancelled, s, [this] { log << QStringLiteral("cancelled"); });
        QObject::connect(s, &RegionSelector::saveRequested, s, [this](QRect) { log << QStringLiteral("save"); });
        QObject::connect(s, &RegionSelector::copyRequested, s, [this](QRect) { log << QStringLiteral("copy"); });
        QObject::connect(s, &RegionSelector::quickConfirmRequested, s,
                         [this](QRect) { log << QStringLiteral("confirm"); });
        QObject::connect(s, &RegionSelector::stickyNoteRequested, s, [this](QRect) { log << QStringLiteral("pin"); });
        QObject::connect(s, &RegionSelector::scrollingCaptureRequested, s,
                         [this](QRect) { log << QStringLiteral("scroll"); });
        QObject::connect(s, &RegionSelector::manualScrollingCaptureRequested, s,
                         [this](QRect) { log << QStringLiteral("manualScroll"); });
        // Here the rectangle is part of the text, because the scope decides which one is sent.
        // QRect(100, 100, 300, 200) without full screen is logged as "record:100,100,300x200:0";
        // the flag is printed as 0 or 1.
        QObject::connect(s, &RegionSelector::recordingRequested, s, [this](QRect rect, bool full) {
            log << QStringLiteral("record:%1,%2,%3x%4:%5")
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height())
                       .arg(full);
        });
    }
    // Joining with a blank keeps count and order visible: "copy cancelled" differs from "cancelled
    // copy" and from a single "copy". An empty log gives an empty text, which is how a test states
    // that nothing was emitted.
    QString text() const { return log.join(QLatin1Char(' ')); }
    QStringList log;
};

// QRect edges are inclusive, so this rectangle ends at x 399 and y 299.
const QRect kSelection(100, 100, 300, 200);

// One key press alone (QTest would press and release the modifier keys around it too).
void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers synchronously and does not take ownership, so the event may live on the
    // stack. It also runs the application-wide event filters first, just as for a real key press.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own selectors, so what can leak from one to the
// next is the process-wide state.
class RegionSelectorKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Drops the fake grabber that startOnDot may have installed, so a later test does not see
        // its desktop image.
        ScreenGrabber::setInstance(nullptr);
        // Rows without settings of their own count on these two bindings: Ctrl+O for the first
        // shortcut and Ctrl+T for the second.
        setConfig(QStringLiteral("hotkeys/ocr"), QStringLiteral("Ctrl+O"));
        setConfig(QStringLiteral("hotkeys/translate"), QStringLiteral("Ctrl+T"));
        setConfig(QStringLiteral("settings/colorPickerEnabled"), true);
        setConfig(QStringLiteral("settings/colorPickerFormatMode"), 1);
        setConfig(QStringLiteral("screenshot/watermark/enabled"), false);
        setConfig(QStringLiteral("settings/uiDetectionMode"), 1);
    }

    void keys_data()
    {
        // Passed straight to the selector's constructor. The rows use 0 for a screenshot and 1 for
        // a recording.
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("state"); // idle, candidate, small, selected, handedOn
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        // Flat list of alternating keys and values, applied before the selector is constructed.
        QTest::addColumn<QStringList>("config"); // key, value pairs
        QTest::addColumn<QString>("outcome");
        // What pendingAIAction() must return after the key press. It is 0 wherever the key was
        // acted on at once or ignored.
        QTest::addColumn<int>("pending");

        const int ctrl = Qt::ControlModifier;
        const QStringList none;
        // Recognition shortcuts in their order, with and without a finished selection.
        QTest::newRow("ocr pending") << 0 << "idle" << int(Qt::Key_O) << ctrl << false << none << "" << 1;
        QTest::newRow("translate pending") << 0 << "idle" << int(Qt::Key_T) << ctrl << false << none << "" << 3;
        QTest::newRow("table pending") << 0 << "idle" << int(Qt::Key_E) << ctrl << false << none << "" << 2;
        QTest::newRow("formula pending") << 0 << "idle" << int(Qt::Key_M) << ctrl << false << none << "" << 5;
        QTest::newRow("analyze pending") << 0 << "idle" << int(Qt::Key_I) << ctrl << false << none << "" << 4;
        QTest::newRow("ai dialog pending") << 0 << "idle" << int(Qt::Key_D) << ctrl << false << none << "" << 10;
        QTest::newRow("ocr") << 0 << "selected" << int(Qt::Key_O) << ctrl << false << none << "regionSelected:-2" << 0;
        QTest::newRow("translate") << 0 << "selected" << int(Qt::Key_T) << ctrl << false << none
                                   << "regionSelected:-3" << 0;
        QTest::newRow("table") << 0 << "selected" << int(Qt::Key_E) << ctrl << false << none << "regionSelected:-4" << 0;
        QTest::newRow("formula") << 0 << "selected" << int(Qt::Key_M) << ctrl << false << none
                                 << "regionSelected:-5" << 0;
        QTest::newRow("analyze") << 0 << "selected" << int(Qt::Key_I) << ctrl << false << none
                                 << "regionSelected:-6" << 0;
        QTest::newRow("ai dialog") << 0 << "selected" << int(Qt::Key_D) << ctrl << false << none
                                   << "regionSelected:-10" << 0;
        // Translate is bound to Ctrl+O here, so the press must report translate's -3 and not ocr's
        // -2. The search has to go on to the next shortcut when one does not apply.
        QTest::newRow("empty shortcut skipped, next checked")
            << 0 << "selected" << int(Qt::Key_O) << ctrl << false
            << QStringList{"hotkeys/ocr", "", "hotkeys/translate", "Ctrl+O"} << "regionSelected:-3" << 0;
        // F8 without a modifier shows that the binding comes from the configuration and that a
        // shortcut need not contain Ctrl.
        QTest::newRow("custom shortcut") << 0 << "idle" << int(Qt::Key_F8) << 0 << false
                                         << QStringList{"hotkeys/ocr", "F8"} << "" << 1;
        // A binding that cannot be parsed does not fall back to the usual one: Ctrl+O is pressed
        // and pending stays 0.
        QTest::newRow("unparsable shortcut never matches")
            << 0 << "idle" << int(Qt::Key_O) << ctrl << false << QStringList{"hotkeys/ocr", "Ctrl+Nonsense+"} << "" << 0;
        // Same press as the "ocr" row apart from the repeat flag. Holding the key down must not
        // trigger the action again with each repeated event.
        QTest::newRow("auto-repeat ignored") << 0 << "selected" << int(Qt::Key_O) << ctrl << true << none << "" << 0;
        QTest::newRow("no shortcuts when recording") << 1 << "selected" << int(Qt::Key_O) << ctrl << false << none
                                                      << "" << 0;

        // Keys on a finished selection.
        QTest::newRow("ctrl+c") << 0 << "selected" << int(Qt::Key_C) << ctrl << false << none << "regionSelected:-1"
                                << 0;
        // Ctrl+X reports the copy and then closes the selector, in that order. Ctrl+C instead
        // hands the region on with tool -1 and logs no "copy".
        QTest::newRow("ctrl+x") << 0 << "selected" << int(Qt::Key_X) << ctrl << false << none << "copy cancelled" << 0;
        QTest::newRow("ctrl+s") << 0 << "selected" << int(Qt::Key_S) << ctrl << false << none << "save" << 0;
        QTest::newRow("return") << 0 << "selected" << int(Qt::Key_Return) << 0 << false << none << "confirm" << 0;
        // The Enter key of the number pad arrives with KeypadModifier set, so the selector must
        // not insist on a press without modifiers.
        QTest::newRow("enter") << 0 << "selected" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << none
                               << "confirm" << 0;
        QTest::newRow("ctrl+s when recording") << 1 << "selected" << int(Qt::Key_S) << ctrl << false << none << ""
                                               << 0;
        // Once the region has been handed on, the selector leaves Ctrl+S alone even though its
        // selection is still a finished one.
        QTest::newRow("handed on: keys ignored") << 0 << "handedOn" << int(Qt::Key_S) << ctrl << false << none << ""
                                                 << 0;

        // Confirming the highlighted candidate.
        QTest::newRow("return on candidate") << 0 << "candidate" << int(Qt::Key_Return) << 0 << false << none
                                             << "regionSelected:1" << 0;
        QTest::newRow("space on candidate") << 0 << "candidate" << int(Qt::Key_Space) << 0 << false << none
                                            << "regionSelected:1" << 0;
        QTest::newRow("return on small candidate") << 0 << "small" << int(Qt::Key_Return) << 0 << false << none << ""
                                                   << 0;
        // Nothing is emitted when recording, but keys() still requires the candidate to have
        // become the finished selection.
        QTest::newRow("return on candidate when recording") << 1 << "candidate" << int(Qt::Key_Return) << 0 << false
                                                             << none << "" << 0;
        QTest::newRow("return without candidate") << 0 << "idle" << int(Qt::Key_Return) << 0 << false << none << ""
                                                  << 0;

        // Esc, through the application-wide filter.
        QTest::newRow("esc idle") << 0 << "idle" << int(Qt::Key_Escape) << 0 << false << none << "cancelled" << 0;
        QTest::newRow("esc selected") << 0 << "selected" << int(Qt::Key_Escape) << 0 << false << none << "cancelled"
                                      << 0;
        // Esc still cancels after the region was handed on, unlike Ctrl+S above.
        QTest::newRow("esc handed on") << 0 << "handedOn" << int(Qt::Key_Escape) << 0 << false << none << "cancelled"
                                       << 0;
        QTest::newRow("esc recording") << 1 << "selected" << int(Qt::Key_Escape) << 0 << false << none << "cancelled"
                                       << 0;
        QTest::newRow("esc disabled") << 0 << "escOff" << int(Qt::Key_Escape) << 0 << false << none << "" << 0;
    }

    void keys()
    {
        QFETCH(int, purpose);
        QFETCH(QString, state);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(QStringList, config);
        QFETCH(QString, outcome);
        QFETCH(int, pending);
        // Walks the list in steps of two: four entries are read at i = 0 and i = 2. The test on i
        // + 1 skips a key without a value and makes an empty list do nothing. This has to come
        // before the constructor so the selector starts with the row's settings.
        for (int i = 0; i + 1 < config.size(); i += 2)
            setConfig(config.at(i), config.at(i + 1));

        RegionSelector selector(purpose);
        Outcomes outcomes(&selector);
        if (state == QLatin1String("selected") || state == QLatin1String("handedOn"))
            RegionSelectorTestAccess::select(&selector, kSelection);
        // This attribute is the mark of a region handed on: the selector lets mouse input through
        // to what lies behind it. It is set by hand here, as no edit window takes part in the
        // test.
        if (state == QLatin1String("handedOn"))
            selector.setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (state == QLatin1String("candidate"))
            RegionSelectorTestAccess::candidate(&selector, kSelection);
        // 9 px wide is one short of the 10 px minimum, while the height of 40 is enough. One side
        // that is too short must be sufficient to refuse the candidate.
        if (state == QLatin1String("small"))
            RegionSelectorTestAccess::candidate(&selector, QRect(10, 10, 9, 40));
        if (state == QLatin1String("escOff"))
            selector.setEscEnabled(false);

        // Built by hand because the row decides on the auto-repeat flag. The local variable hides
        // the helper function of the same name within this test.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QCoreApplication::sendEvent(&selector, &press);
        // Cancellation is emitted after the key handler has returned. Without this turn of the
        // event loop the Esc rows would compare against a log that is still empty.
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.text(), outcome);
        QCOMPARE(selector.pendingAIAction(), pending);

        // Reporting regionSelected and letting the mouse through go together: from then on the
        // selector must not catch input meant for whoever took over the region.
        if (outcome.startsWith(QLatin1String("regionSelected")))
            QVERIFY(selector.testAttribute(Qt::WA_TransparentForMouseEvents));
        // A confirmed candidate becomes the finished selection and detection stops, whether or not
        // a signal was emitted, so the recording row passes through here too.
        if (state == QLatin1String("candidate")) {
            QCOMPARE(selector.selection(), kSelection);
            QCOMPARE(selector.state(), int(RegionSelector::StateSelected));
            QVERIFY(!selector.detectionEnabled());
        }
        // The refused candidate is still copied into the selection, but the state remains idle.
        // Code reading selection() must therefore look at the state or the size as well.
        if (state == QLatin1String("small")) {
            QCOMPARE(selector.selection(), QRect(10, 10, 9, 40));
            QCOMPARE(selector.state(), int(RegionSelector::StateIdle));
        }
        // The row with Esc switched off has an empty outcome and is left out here. After an
        // accepted Esc the selection is already cleared and the state idle.
        if (key == Qt::Key_Escape && !outcome.isEmpty()) {
            QVERIFY(selector.isClosing());
            QVERIFY(selector.selection().isNull());
            QCOMPARE(selector.state(), int(RegionSelector::StateIdle));
        }
    }

    // Sends Esc to a widget that has no tie to the selector. The selector can only react through
    // its filter on the application, which is what lets Esc work while an edit window has the
    // focus.
    void escapeFromAnyWidget()
    {
        RegionSelector selector(0);
        Outcomes outcomes(&selector);
        RegionSelectorTestAccess::select(&selector, kSelection);
        RegionSelectorTestAccess::showToolbar(&selector);
        QVERIFY(selector.toolbar()->isVisible());
        selector.setAttribute(Qt::WA_TransparentForMouseEvents, true); // an edit window is open over it

        QLineEdit elsewhere; // e.g. a field of the edit window
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // A true result means the key was consumed and the line edit never had to deal with it.
        QVERIFY(QCoreApplication::sendEvent(&elsewhere, &esc));
        // Emitted after the handler returned, once.
        QCOMPARE(outcomes.text(), QString());
        // Hiding the bar and taking mouse input back happen at once, inside the handler; only the
        // signal waits for the event loop.
        QVERIFY(!selector.toolbar()->isVisible());
        QVERIFY(!selector.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.text(), QStringLiteral("cancelled"));
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The selector is already closing, so a second Esc must not add another "cancelled", yet
        // it is still kept from the line edit.
        QVERIFY(QCoreApplication::sendEvent(&elsewhere, &again)); // only consumed
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.text(), QStringLiteral("cancelled"));

        // A disabled Esc is swallowed without effect; other keys pass untouched.
        RegionSelector counting(0);
        // With Esc switched off the key is consumed all the same, but this selector neither closes
        // nor emits anything.
        counting.setEscEnabled(false);
        Outcomes quiet(&counting);
        QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(&elsewhere, &esc2));
        QTest::keyClicks(&elsewhere, QStringLiteral("ab"));
        QCoreApplication::processEvents();
        QCOMPARE(elsewhere.text(), QStringLiteral("ab"));
        QCOMPARE(quiet.text(), QString());
        QVERIFY(!counting.isClosing());
    }

    void tabCyclesTheDetectionMode()
    {
        // From 7, read as 1, three presses must give 2, 0 and 1: each press adds one and wraps
        // after 2. The value is set before construction and cleanup returns it to 1.
        setConfig(QStringLiteral("settings/uiDetectionMode"), 7); // out of range counts as 1
        RegionSelector selector(0);
        QStringList toasts;
        QList<int> modes;
        for (int i = 0; i < 3; ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QVERIFY(QCoreApplication::sendEvent(&selector, &tab)); // never moves the focus
            // Read after each press through the static getter, with no selector involved, so the
            // new mode has to be stored outside the object.
            modes << RegionSelector::uiDetectionMode();
            toasts << selector.modeToastText();
        }
        QCOMPARE(modes, (QList<int>{2, 0, 1}));
        QCOMPARE(toasts, (QStringList{QStringLiteral("检测模式: 仅元素模式"), QStringLiteral("检测模式: 无检测"),
                                      QStringLiteral("检测模式: 仅窗口模式")}));
        QVERIFY(selector.modeToastShown());
        // The notice goes away by itself. Polling for up to 4 seconds keeps the test independent
        // of the exact display time.
        QTRY_VERIFY_WITH_TIMEOUT(!selector.modeToastShown(), 4000);

        // Held Tab switches once; Tab on a finished selection changes nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), true);
        // With the repeat flag set the mode must stay at 1, where the three presses left it.
        // Otherwise a held Tab would race through the modes.
        QCoreApplication::sendEvent(&selector, &repeat);
        QCOMPARE(RegionSelector::uiDetectionMode(), 1);
        RegionSelectorTestAccess::select(&selector, kSelection);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&selector, &tab);
        QCOMPARE(RegionSelector::uiDetectionMode(), 1);
    }

    void toolbarButtons_data()
    {
        // Object name of the button, looked up with findChild. Renaming a button in the toolbar
        // breaks its row here.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("pen") << "penButton" << "regionSelected:1";
        QTest::newRow("rect") << "rectButton" << "regionSelected:5";
        QTest::newRow("polyline") << "polylineButton" << "regionSelected:9";
        QTest::newRow("save") << "saveButton" << "save";
        // The copy button takes the route of Ctrl+C and hands the region on with -1; the log's
        // "copy" belongs to Ctrl+X.
        QTest::newRow("copy") << "copyButton" << "regionSelected:-1";
        QTest::newRow("pin") << "pinButton" << "pin";
        QTest::newRow("close") << "closeButton" << "cancelled";
        QTest::newRow("ocr") << "ocrButton" << "regionSelected:-2";
        QTest::newRow("qr") << "qrCodeButton" << "regionSelected:-11";
        QTest::newRow("translate") << "translateButton" << "regionSelected:-3";
        QTest::newRow("table") << "extractTableButton" << "regionSelected:-4";
        QTest::newRow("formula") << "extractFormulaButton" << "regionSelected:-5";
        QTest::newRow("analyze") << "analyzeButton" << "regionSelected:-6";
        QTest::newRow("ai dialog") << "aiDialogButton" << "regionSelected:-10";
        QTest::newRow("undo") << "undoButton" << "regionSelected:0";
        // Cleanup leaves the watermark switched off, so this click turns it on and reports -7. The
        // opposite direction, -8, is covered in toolbarLifeAndChecks.
        QTest::newRow("watermark on") << "watermarkButton" << "regionSelected:-7";
        QTest::newRow("crop") << "cropButton" << "regionSelected:-9";
        QTest::newRow("scrolling") << "scrollingCaptureButton" << "scroll";
    }

    void toolbarButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        RegionSelector selector(0);
        Outcomes outcomes(&selector);
        RegionSelectorTestAccess::select(&selector, kSelection);
        // The selection must be set first, since the bar is placed in relation to it.
        RegionSelectorTestAccess::showToolbar(&selector);
        ScreenshotToolbar *toolbar = selector.toolbar();
        QVERIFY(toolbar && toolbar->isVisible());
        auto *target = toolbar->findChild<QPushButton *>(button);
        // findChild returns null for an unknown name. Stopping here gives a readable failure
        // instead of a crash at the click.
        QVERIFY(target);
        target->click();
        // The click runs its handlers at once, but the close button's "cancelled" may come only
        // with the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.text(), outcome);
        // Checked in both directions: a region handed on must let the mouse through, and save,
        // pin, scroll or close must not leave the selector in that state.
        const bool handsOn = outcome.startsWith(QLatin1String("regionSelected"));
        QCOMPARE(selector.testAttribute(Qt::WA_TransparentForMouseEvents), handsOn);
        if (outcome == QLatin1String("save") || outcome == QLatin1String("pin") || outcome == QLatin1String("scroll"))
            QVERIFY(!toolbar->isVisible());
    }

    void toolbarLifeAndChecks()
    {
        // Set before the selector and its bar exist, so the button starts checked and the click
        // further down switches the watermark off.
        setConfig(QStringLiteral("screenshot/watermark/enabled"), true);
        RegionSelector selector(0);
        Outcomes outcomes(&selector);
        RegionSelectorTestAccess::select(&selector, kSelection);
        RegionSelectorTestAccess::showToolbar(&selector);
        ScreenshotToolbar *toolbar = selector.toolbar();
        QVERIFY(toolbar->findChild<QPushButton *>(QStringLiteral("watermarkButton"))->isChecked());
        QCOMPARE(toolbar->captureMode(), ScreenshotToolbar::Screenshot);
        QVERIFY(toolbar->geometry().top() >= kSelection.bottom()); // below the selection

        // Switched off: -8. Toolbar signals the selector does not act on change nothing.
        toolbar->findChild<QPushButton *>(QStringLiteral("watermarkButton"))->click();
        // Tool 0 leaves no entry in the log, so the expected text below holds just the watermark
        // change and the manual scrolling request.
        emit toolbar->toolChanged(0);
        emit toolbar->manualScrollingCaptureClicked();
        QCOMPARE(outcomes.text(), QStringLiteral("regionSelected:-8 manualScroll"));
        // Empties the log so that the next comparison sees only what follows.
        outcomes.log.clear();

        // A pin request on a selection being resized is refused and the bar stays.
        selector.setAttribute(Qt::WA_TransparentForMouseEvents, false);
        RegionSelectorTestAccess::select(&selector, kSelection, RegionSelector::StateResizing);
        // Shown again so that the visibility check after the request proves that the refusal left
        // the bar in place.
        toolbar->show();
        // The warning is expected and not merely tolerated: Qt Test fails the test if a message
        // announced this way never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Sticky note ignored: invalid selection")));
        emit toolbar->stickyNoteClicked();
        QCOMPARE(outcomes.text(), QString());
        QVERIFY(toolbar->isVisible());

        // Recording: the selection, or the screen under its centre with the full-screen scope.
        RegionSelectorTestAccess::select(&selector, kSelection);
        // The scope has to be chosen before the start, because the start signal carries no
        // rectangle. The centre of kSelection is (249, 199), which picks the screen whose whole
        // geometry is then reported with flag 1.
        emit toolbar->recordingScopeChanged(ScreenshotToolbar::FullScreen);
        emit toolbar->recordStartClicked();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(outcomes.text(), QStringLiteral("record:%1,%2,%3x%4:1")
                                      .arg(screen.x())
                                      .arg(screen.y())
                                      .arg(screen.width())
                                      .arg(screen.height()));
        QVERIFY(!toolbar->isVisible());
        // The request is reported at once and the cancellation follows later, so it is polled for
        // and must appear exactly once.
        QTRY_COMPARE(outcomes.text().count(QStringLiteral("cancelled")), 1);
        outcomes.log.clear();

        // Handed to an edit window: no more connections, and the next show builds a new bar.
        ScreenshotToolbar *taken = selector.takeToolbar();
        QCOMPARE(taken, toolbar);
        QVERIFY(!selector.toolbar());
        emit taken->ocrClicked();
        QCOMPARE(outcomes.text(), QString());
        RegionSelectorTestAccess::select(&selector, kSelection);
        RegionSelectorTestAccess::showToolbar(&selector);
        // The old bar is still alive, so a different address proves that a new one was built. The
        // full-screen choice did not carry over, and the request below reports the plain selection
        // with flag 0.
        QVERIFY(selector.toolbar() && selector.toolbar() != taken);
        QVERIFY(!selector.fullScreenScope());
        emit selector.toolbar()->recordStartClicked();
        QCOMPARE(outcomes.text(), QStringLiteral("record:100,100,300x200:0"));
        delete taken;
    }

    void toolbarBoundsFollowScreens()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // A null rectangle lies on no screen in particular and gets the primary screen's area. The
        // available geometry leaves out space reserved by the desktop, such as a task bar.
        QCOMPARE(RegionSelector::toolbarBounds(QRect()), available);
        QCOMPARE(RegionSelector::toolbarBounds(QRect(10, 10, 50, 50)), available);
        // Far off every screen: the primary screen's available area.
        QCOMPARE(RegionSelector::toolbarBounds(QRect(-9000, -9000, 10, 10)), available);
    }

    void colourTexts()
    {
        const QColor orange(255, 128, 0);
        // The clipboard form is bare so it can be pasted, while the panel form adds a label. For
        // this orange, 255 is FF, 128 is 80 and 0 is 00, giving FF8000 in modes 1 and 2.
        QCOMPARE(RegionSelector::colorClipboardText(orange, 0), QStringLiteral("(255, 128, 0)"));
        QCOMPARE(RegionSelector::colorClipboardText(orange, 1), QStringLiteral("#FF8000"));
        QCOMPARE(RegionSelector::colorClipboardText(orange, 2), QStringLiteral("FF8000"));
        QCOMPARE(RegionSelector::colorPanelText(orange, 0), QStringLiteral("RGB(255, 128, 0)"));
        QCOMPARE(RegionSelector::colorPanelText(orange, 1), QStringLiteral("HEX: #FF8000"));
        QCOMPARE(RegionSelector::colorPanelText(orange, 2), QStringLiteral("HEX: FF8000"));
        // A zero offset leaves the bracket out. Otherwise positive parts carry a plus sign and a
        // zero part has no sign, as in [+3, -2] and [-4, 0].
        QCOMPARE(RegionSelector::pickCoordinatesText(QPoint(12, 30), QPoint()), QStringLiteral("(12, 30)"));
        QCOMPARE(RegionSelector::pickCoordinatesText(QPoint(12, 30), QPoint(3, -2)),
                 QStringLiteral("(12, 30) [+3, -2]"));
        QCOMPARE(RegionSelector::pickCoordinatesText(QPoint(12, 30), QPoint(-4, 0)),
                 QStringLiteral("(12, 30) [-4, 0]"));
    }

    void magnifierPlacement_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("expected");
        // The 140 px square sits 20 px right of the cursor and 20 px above it: x is 500 + 20 = 520
        // and y is 400 - 20 - 140 = 240.
        QTest::newRow("above right") << QPoint(500, 400) << QRect(520, 240, 140, 140);
        // Above the cursor the top would be 159 - 160 = -1, off the desktop, so the square goes 20
        // px below: 159 + 20 = 179. One pixel lower, the next row gives exactly 0 and stays above.
        QTest::newRow("near the top: below") << QPoint(500, 159) << QRect(520, 179, 140, 140);
        QTest::newRow("at 160 px: above") << QPoint(500, 160) << QRect(520, 0, 140, 140);
        // The 200 px width passed by the test decides here, not the square's 140: 1701 + 20 + 200
        // = 1921 exceeds 1920, so x becomes 1701 - 200 - 20 = 1481.
        QTest::newRow("near the right edge: left") << QPoint(1701, 400) << QRect(1701 - 200 - 20, 240, 140, 140);
    }

    void magnifierPlacement()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QRect, expected);
        QCOMPARE(RegionSelector::magnifierRectFor(cursor, QSize(1920, 1080), 200), expected);
    }

    // The colour under the pick point is copied in each format, from one orange pixel on a
    // dark desktop, and the selector closes 200 ms later.
    void copiesThePickedPixel_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("panel");
        QTest::newRow("rgb") << 0 << "(255, 128, 0)" << "RGB(255, 128, 0)";
        QTest::newRow("hex#") << 1 << "#FF8000" << "HEX: #FF8000";
        QTest::newRow("hex") << 2 << "FF8000" << "HEX: FF8000";
    }

    void copiesThePickedPixel()
    {
        QFETCH(int, format);
        QFETCH(QString, copied);
        QFETCH(QString, panel);
        setConfig(QStringLiteral("settings/colorPickerFormatMode"), format);
        // Comes after the format was set, and returns null if no frozen desktop appeared in time,
        // which the check below turns into a failure.
        auto selector = startOnDot();
        QVERIFY(selector);
        QSignalSpy cancelled(selector.get(), &RegionSelector::selectionCancelled);
        BackgroundOverlay *overlay = selector->overlays().first();
        QCOMPARE(overlay->magnifierColor(), QColor(255, 128, 0));
        QCOMPARE(RegionSelector::colorPanelText(overlay->magnifierColor(), selector->colorFormat()), panel);
        QCOMPARE(overlay->coordinatesText(), QStringLiteral("(200, 150)"));

        // Without this the text left by an earlier row or test could be mistaken for a fresh copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(selector.get(), Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY(selector->colorCopied());
        // The copy is there at once but the selector is still open, which leaves time to show that
        // the colour was copied. The polling check then waits for the one closing signal.
        QCOMPARE(cancelled.count(), 0);
        QTRY_COMPARE(cancelled.count(), 1);
    }

    void pickOffsetKeys()
    {
        // Starts 3 px left of and 2 px below the orange pixel, so the magnifier first shows the
        // dark background.
        auto selector = startOnDot(QPoint(197, 152));
        QVERIFY(selector);
        BackgroundOverlay *overlay = selector->overlays().first();
        QCOMPARE(overlay->magnifierColor(), QColor(0, 40, 0));
        // Three steps right and two up give (3, -2), and 197 + 3 = 200 with 152 - 2 = 150 lands on
        // the orange pixel. The cursor itself does not move.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up})
            QTest::keyClick(selector.get(), key);
        QCOMPARE(selector->pickOffset(), QPoint(3, -2));
        QCOMPARE(overlay->coordinatesText(), QStringLiteral("(200, 150) [+3, -2]"));
        QVERIFY(overlay->offsetActive());
        QCOMPARE(overlay->magnifierColor(), QColor(255, 128, 0));

        // Shift switches the format on its own press, also when it starts a 10 px step.
        const int format = selector->colorFormat();
        // Sent as two bare presses, since keyClick with a modifier would add Shift events of its
        // own and switch the format again. One Shift press moves the format on by one, and the
        // arrow with Shift moves 10 px: 3 + 10 = 13.
        press(selector.get(), Qt::Key_Shift, Qt::ShiftModifier);
        press(selector.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(selector->pickOffset(), QPoint(13, -2));
        QCOMPARE(selector->colorFormat(), (format + 1) % 3);
        // With the earlier press these make three switches among three formats, which leads back
        // to the starting one. The configuration must hold the same value, as a switch is stored
        // too.
        QTest::keyClick(selector.get(), Qt::Key_Shift);
        QTest::keyClick(selector.get(), Qt::Key_Shift);
        QCOMPARE(selector->colorFormat(), format);
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("settings/colorPickerFormatMode")).toInt(), format);

        QTest::keyClick(selector.get(), Qt::Key_R);
        QCOMPARE(selector->pickOffset(), QPoint(0, 0));
        QVERIFY(!overlay->offsetActive());
        QCOMPARE(overlay->coordinatesText(), QStringLiteral("(197, 152)"));

        // The pick point stops at the desktop's edge: the magnifier stays.
        QCursor::setPos(QPoint(3, 500));
        RegionSelectorTestAccess::hover(selector.get());
        for (int i = 0; i < 5; ++i)
            press(selector.get(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(selector->pickOffset(), QPoint(-3, 0));
        QVERIFY(overlay->hasMagnifier());
    }

    void copyKeyWithoutPicker()
    {
        // The hint offers the C key only while it picks a colour (no window highlighted).
        setConfig(QStringLiteral("settings/uiDetectionMode"), 0);
        {
            auto withPicker = startOnDot();
            QVERIFY(withPicker);
            QCOMPARE(RegionSelectorTestAccess::hint(withPicker.get()), QStringLiteral("拖拽选区，C取色，Tab切换，ESC取消"));
            // Ends detection before the selector is destroyed at the end of this block, so that it
            // is gone when the next one starts.
            withPicker->stopDetection();
        }
        setConfig(QStringLiteral("settings/colorPickerEnabled"), false);
        auto screenshot = startOnDot();
        QVERIFY(screenshot);
        QVERIFY(!screenshot->overlays().first()->hasMagnifier());
        QCOMPARE(RegionSelectorTestAccess::hint(screenshot.get()), QStringLiteral("拖拽选区，Tab切换，ESC取消"));
        // A marker text: if C copied anything despite the disabled picker, or during the recording
        // below, it would be replaced.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(screenshot.get(), Qt::Key_C);
        QTest::keyClick(screenshot.get(), Qt::Key_Right);
        QCOMPARE(screenshot->pickOffset(), QPoint(0, 0));
        // Switched on again so that in the recording part only the selector's purpose can be what
        // keeps the picker off.
        setConfig(QStringLiteral("settings/colorPickerEnabled"), true);

        QCursor::setPos(QPoint(200, 150));
        auto recording = std::make_unique<RegionSelector>(1);
        QSignalSpy cancelled(recording.get(), &RegionSelector::selectionCancelled);
        recording->startSelection();
        QTest::qWait(100);
        QTest::keyClick(recording.get(), Qt::Key_C);
        // Longer than the 200 ms after which a successful pick closes the selector, so an unwanted
        // close would show up in the count.
        QTest::qWait(300);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(cancelled.count(), 0);
        recording->stopDetection();
    }

private:
    // A started screenshot selector over a dark desktop with one orange pixel at (200, 150),
    // the cursor at `cursor` and the magnifier computed.
    std::unique_ptr<RegionSelector> startOnDot(const QPoint &cursor = QPoint(200, 150))
    {
        QImage desktop(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
        desktop.fill(QColor(0, 40, 0));
        desktop.setPixelColor(200, 150, QColor(255, 128, 0));
        // Grabber and cursor must both be in place before startSelection, which freezes the
        // desktop. The image is as large as the primary screen, so its pixel (200, 150) is also
        // that point on a screen starting at the origin.
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(desktop));
        QCursor::setPos(cursor);
        auto selector = std::make_unique<RegionSelector>(0);
        selector->startSelection();
        // The frozen picture is not ready when startSelection returns. A timeout is reported as
        // null because QVERIFY can only leave a function that returns nothing; callers check the
        // pointer instead.
        if (!QTest::qWaitFor([&] { return !selector->frozenComposite().isNull(); }, 2000))
            return nullptr;
        QTest::qWait(50);
        // Computes the hover state again now that the frozen pixels exist, so the magnifier does
        // not depend on a pointer event arriving.
        RegionSelectorTestAccess::hover(selector.get());
        // Callers take overlays().first() without a check of their own, so an empty list has to be
        // caught here.
        if (selector->overlays().isEmpty())
            return nullptr;
        return selector;
    }
};

SKARBO_TEST_MAIN(RegionSelectorKeysTest)
#include "RegionSelectorKeysTest.moc"
