/*
 * Checks a screenshot toolbar through its public calls, its widgets found by object name, the
 * signals it sends and the values it leaves in the configuration. The test cases share one
 * JsonConfigManager instance and a static number counter, so init() resets both before each run
 * and each case then builds its own bars. Clicks, synthetic mouse events and slots called by name
 * stand in for the user. Where it matters that a value reached the disk, a second
 * JsonConfigManager reads the application data directory afresh. Menus block their caller while
 * open, so timers started beforehand operate them.
 */
#include "support/TestMain.h"

#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotToolbar.h"
#include "annotation/StylePopover.h"
#include "support/SpokenNames.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <memory>

using Settings = QList<QPair<QString, QVariant>>;
// Lets the list travel in a QVariant, which QTest needs for a data column of this type; without it
// addColumn and QFETCH would not compile for Settings.
Q_DECLARE_METATYPE(Settings)

namespace {

// The order counts: visibleButtons() reports names in this order and buttonSets() compares whole
// lists, so the expected lists have to follow it. It is not the order in the bar's layout, since
// closeButton stands here before the recording buttons.
const QStringList kAllButtons = {
    "modeSwitchButton", "modeSeparator", "arrowButton", "penButton", "rectButton", "circleButton",
    "lineButton", "polylineButton", "textButton", "numberButton", "mosaicButton", "undoButton",
    "cropButton", "scrollingCaptureButton", "ocrButton", "translateButton", "extractTableButton",
    "extractFormulaButton", "analyzeButton", "aiDialogButton", "qrCodeButton", "aiMenuContainer",
    "watermarkButton", "copyButton", "saveButton", "pinButton", "closeButton", "recordingScopeButton",
    "recordingFormatButton", "startRecordingButton"};

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Asks isVisibleTo(&bar) instead of isVisible(), so the answer is right although the bar itself is
// never shown. A name that finds no widget is left out just like a hidden one. The search is for
// QWidget because the list also holds a separator and a container.
QStringList visibleButtons(ScreenshotToolbar &bar)
{
    QStringList shown;
    for (const QString &name : kAllButtons) {
        auto *w = bar.findChild<QWidget *>(name);
        if (w && w->isVisibleTo(&bar))
            shown << name;
    }
    return shown;
}

// Returns null when no push button has that name. Callers use the result unchecked, so renaming a
// button in the bar crashes these tests instead of failing a comparison.
QPushButton *button(ScreenshotToolbar &bar, const char *name)
{
    return bar.findChild<QPushButton *>(QLatin1String(name));
}

// `b` is the button that changed and `held` the buttons down after the event: a move passes
// NoButton with LeftButton held, a release passes LeftButton with none held. The local position is
// worked out from the global one at each call, so it stays right after the widget has moved.
// Delivery is synchronous, so the effect can be checked on the next line.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &globalPos, Qt::MouseButton b, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(w->mapFromGlobal(globalPos)), QPointF(globalPos), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Clears every key this test writes so that each test starts from the defaults.
void resetConfig()
{
    for (const char *section : {"toolbar", "screenshot", "recorder", "translation"})
        config()->setValue(QLatin1String(section), QVariantMap());
    // These two must follow the loop, which empties the whole "screenshot" section.
    // arrowThicknessIsSeparate() relies on the 3 as the starting thickness.
    config()->setValue(QStringLiteral("screenshot/lastTextColor"), QStringLiteral("#FF0000"));
    config()->setValue(QStringLiteral("screenshot/lastThickness"), 3);
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order of declaration.
// A slot ending in _data supplies the rows for the slot of the same name, and init() runs before
// each row as well as before each plain test.
class TestScreenshotToolbar : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetConfig();
        // The counter is static and outlives the bars, so a value left by one test would otherwise
        // show up in the next.
        ScreenshotToolbar::s_numberCounter = 0;
    }

    void buttonSets_data();
    void buttonSets();
    void modeRules();
    void placement_data();
    void placement();
    void dragSnapsBackOnlyNearItsPlace();
    void watermarkSignalOnlyFromUser();
    void clicksBecomeSignals();
    void styleMemoryWithoutToolTouchesOnlyLastValues();
    void arrowThicknessIsSeparate();
    void storedValuesAreCorrected();
    void mosaicModeAndNumberCounter();
    void perToolStylesSurviveRestart();
    void popoverPlacement();
    void aiFunctions();
    void aiMenu();
    void everyButtonHasASpokenName();
};

// A row names whether recording is available, the mode asked for (0 screenshot, 1 recording), the
// keys stored beforehand and the widgets that should then be visible. buttonSets() fetches the
// columns by these exact names.
void TestScreenshotToolbar::buttonSets_data()
{
    QTest::addColumn<bool>("recordingAvailable");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("expected");

    // What an untouched configuration shows. translateButton, extractTableButton,
    // extractFormulaButton, analyzeButton and aiDialogButton are missing because they appear only
    // when their keys are switched on.
    const QStringList defaultScreenshot = {
        "arrowButton", "penButton", "rectButton", "circleButton", "lineButton", "polylineButton", "textButton",
        "numberButton", "mosaicButton", "undoButton", "cropButton", "scrollingCaptureButton", "ocrButton",
        "qrCodeButton", "aiMenuContainer", "watermarkButton", "copyButton", "saveButton", "pinButton", "closeButton"};
    QTest::newRow("selector, fresh") << true << 0 << Settings{}
                                     << QStringList{"modeSwitchButton", "modeSeparator"} + defaultScreenshot;
    QTest::newRow("editor, fresh") << false << 0 << Settings{} << defaultScreenshot;
    // show_translate is on, yet translateButton is not expected: the toolbar/show_ keys do not
    // bring screenshot buttons into recording mode.
    QTest::newRow("selector, recording")
        << true << 1 << Settings{{"toolbar/show_translate", true}}
        << QStringList{"modeSwitchButton", "modeSeparator", "closeButton", "recordingScopeButton",
                       "recordingFormatButton", "startRecordingButton"};
    QTest::newRow("editor asked for recording stays in screenshot") << false << 1 << Settings{} << defaultScreenshot;

    Settings allOff;
    for (const char *key : {"pen", "line", "polyline", "arrow", "circle", "rect", "mosaic", "text", "number", "undo",
                            "crop", "scrollingCapture", "ocr", "qrCode", "ai", "translate", "extractTable",
                            "extractFormula", "analyze", "aiDialog", "watermark", "sticky"})
        allOff << qMakePair(QStringLiteral("toolbar/show_%1").arg(QLatin1String(key)), QVariant(false));
    // Copy, save and close have no key in the loop above and must remain, so that the user can
    // always finish or leave. Key and widget names differ in places: "sticky" governs pinButton
    // and "ai" governs aiMenuContainer.
    QTest::newRow("all keys off") << false << 0 << allOff << QStringList{"copyButton", "saveButton", "closeButton"};

    // Mixes both directions in one row: the five optional buttons appear at their own places among
    // the others, while pen, the AI container, pin and watermark drop out without disturbing the
    // rest.
    QTest::newRow("optional buttons on, some off")
        << false << 0
        << Settings{{"toolbar/show_translate", true}, {"toolbar/show_extractTable", true},
                    {"toolbar/show_extractFormula", true}, {"toolbar/show_analyze", true},
                    {"toolbar/show_aiDialog", true}, {"toolbar/show_pen", false}, {"toolbar/show_ai", false},
                    {"toolbar/show_sticky", false}, {"toolbar/show_watermark", false}}
        << QStringList{"arrowButton", "rectButton", "circleButton", "lineButton", "polylineButton", "textButton",
                       "numberButton", "mosaicButton", "undoButton", "cropButton", "scrollingCaptureButton",
                       "ocrButton", "translateButton", "extractTableButton", "extractFormulaButton",
                       "analyzeButton", "aiDialogButton", "qrCodeButton", "copyButton", "saveButton", "closeButton"};
}

void TestScreenshotToolbar::buttonSets()
{
    QFETCH(bool, recordingAvailable);
    QFETCH(int, mode);
    QFETCH(Settings, settings);
    QFETCH(QStringList, expected);
    // Stored before the bar exists, so the bar cannot have picked up older values when it was
    // built.
    for (const auto &s : settings)
        config()->setValue(s.first, s.second);

    ScreenshotToolbar bar;
    bar.setRecordingModeAvailable(recordingAvailable);
    // Comes after the availability call because a request for recording is refused while recording
    // is unavailable, which is what the row with false and 1 expects.
    bar.setCaptureMode(ScreenshotToolbar::CaptureMode(mode));
    QCOMPARE(visibleButtons(bar), expected);
}

// Follows one bar through a chain of mode changes, so the steps depend on their order: the signal
// count carries over, and the recording buttons are tried only after the bar is back in recording
// mode.
void TestScreenshotToolbar::modeRules()
{
    ScreenshotToolbar bar;
    QSignalSpy modeSpy(&bar, &ScreenshotToolbar::captureModeChanged);
    auto *layout = qobject_cast<QHBoxLayout *>(bar.layout());
    // Walks the layout from its end and lets the first visible widget decide. Spacers have no
    // widget and hidden buttons still hold a layout item, so both are skipped. A bar with nothing
    // visible gives false.
    auto lastVisibleIsClose = [&] {
        for (int i = layout->count() - 1; i >= 0; --i) {
            QWidget *w = layout->itemAt(i)->widget();
            if (w && w->isVisibleTo(&bar))
                return w->objectName() == QLatin1String("closeButton");
        }
        return false;
    };
    QVERIFY(lastVisibleIsClose());

    button(bar, "modeSwitchButton")->click();
    QCOMPARE(bar.captureMode(), ScreenshotToolbar::Recording);
    QCOMPARE(modeSpy.count(), 1);
    QVERIFY(lastVisibleIsClose());

    // Made unavailable while recording: back to screenshot, silently.
    bar.setRecordingModeAvailable(false);
    QCOMPARE(bar.captureMode(), ScreenshotToolbar::Screenshot);
    // Still 1, from the click above: the user's switch is announced, the forced return is not.
    QCOMPARE(modeSpy.count(), 1);
    QVERIFY(lastVisibleIsClose());
    // Asking for recording while it is unavailable is ignored, so the mode stays as it was.
    bar.setCaptureMode(ScreenshotToolbar::Recording);
    QCOMPARE(bar.captureMode(), ScreenshotToolbar::Screenshot);

    bar.setRecordingModeAvailable(true);
    bar.setCaptureMode(ScreenshotToolbar::Recording);
    QSignalSpy scopeSpy(&bar, &ScreenshotToolbar::recordingScopeChanged);
    button(bar, "recordingScopeButton")->click();
    QCOMPARE(button(bar, "recordingScopeButton")->text(), QStringLiteral("全屏"));
    // The signal carries the new scope. takeFirst() needs at least one recorded signal, so a click
    // that sent none would stop the program here and not just fail a comparison.
    QCOMPARE(scopeSpy.takeFirst().at(0).value<ScreenshotToolbar::RecordingScope>(), ScreenshotToolbar::FullScreen);

    // Format toggle: MKV -> GIF -> MP4 with system audio.
    config()->setValue(QStringLiteral("recorder/outputFormat"), 1);
    // The 1 was stored after the bar was built and the click leads to 2, so the step has to start
    // from the stored value and not from one the bar remembered. The next click wraps from 2 to 0.
    button(bar, "recordingFormatButton")->click();
    QCOMPARE(config()->value(QStringLiteral("recorder/outputFormat")).toInt(), 2);
    QCOMPARE(button(bar, "recordingFormatButton")->text(), QStringLiteral("GIF"));
    button(bar, "recordingFormatButton")->click();
    QCOMPARE(config()->value(QStringLiteral("recorder/outputFormat")).toInt(), 0);
    QCOMPARE(config()->value(QStringLiteral("recorder/audioSource")).toInt(), 1);
    QCOMPARE(button(bar, "recordingFormatButton")->text(), QStringLiteral("视频"));
}

// The flags combine two bits: 1 means the bar sits above the selection, 2 means it was pushed to
// the screen's left edge, and 3 means both. Lying over the selection sets neither.
void TestScreenshotToolbar::placement_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QRect>("screen");
    // Expected position as offsets from named edges; the bar's size is only known at run time.
    QTest::addColumn<QString>("xRule");
    QTest::addColumn<QString>("yRule");
    QTest::addColumn<int>("placementFlags");

    const QRect screen(0, 0, 1920, 1080);
    // QRect::bottom() is top + height - 1, here 300 + 400 - 1 = 699, so the bar's top is expected
    // at 703. Its left is 1299 minus its width.
    QTest::newRow("room below") << QRect(600, 300, 700, 400) << screen << "right-aligned" << "below" << 0;
    // The selection ends at 1069 and the screen at 1079, so a bar starting at 1073 would not fit.
    // It goes above instead, with its lower side at 300 - 4 = 296.
    QTest::newRow("bottom edge: above") << QRect(600, 300, 700, 770) << screen << "right-aligned" << "above" << 1;
    // Ten pixels are free above and ten below. The bar falls back to 8 pixels from the screen's
    // bottom, at 1079 - 8 - height, and so covers part of the selection.
    QTest::newRow("no room above or below: over the selection")
        << QRect(600, 10, 700, 1060) << screen << "right-aligned" << "screen-bottom" << 0;
    // The selection's right side is 49, so right-aligning a wider bar would give a negative x; it
    // is held at 0.
    QTest::newRow("narrow at left edge") << QRect(0, 300, 50, 200) << screen << "screen-left" << "below" << 2;
    QTest::newRow("narrow at left edge, above") << QRect(0, 300, 50, 770) << screen << "screen-left" << "above" << 3;
    // The selection's right side is 1500 + 420 - 1 = 1919, the same as the screen's. Right
    // alignment then needs no correction and no flag.
    QTest::newRow("right edge") << QRect(1500, 300, 420, 200) << screen << "right-aligned" << "below" << 0;
    // The left limit is this screen's 1920, not 0. Right-aligning at 1959 would otherwise put most
    // of the bar on the neighbouring screen.
    QTest::newRow("second screen, left edge")
        << QRect(1920, 100, 40, 40) << QRect(1920, 0, 1280, 1024) << "screen-left" << "below" << 2;
}

// Rebuilds the expected position from the row's rule names and the bar's size hint, which varies
// with fonts and style and so cannot be written into the table.
void TestScreenshotToolbar::placement()
{
    QFETCH(QRect, selection);
    QFETCH(QRect, screen);
    QFETCH(QString, xRule);
    QFETCH(QString, yRule);
    QFETCH(int, placementFlags);

    ScreenshotToolbar bar;
    bar.updatePosition(selection, screen);
    const QSize size = bar.sizeHint();
    const int x = xRule == QLatin1String("screen-left") ? screen.left() : selection.right() - size.width();
    int y = 0;
    if (yRule == QLatin1String("below"))
        y = selection.bottom() + 4;
    else if (yRule == QLatin1String("above"))
        y = selection.top() - 4 - size.height();
    else
        y = screen.bottom() - 8 - size.height();
    QCOMPARE(bar.pos(), QPoint(x, y));
    QCOMPARE(bar.placement(), placementFlags);
    // Holds for each row whichever rule applied: the bar must never stick out of its screen
    // sideways.
    QVERIFY(bar.pos().x() + size.width() <= screen.right());
    QVERIFY(bar.pos().x() >= screen.left());
}

void TestScreenshotToolbar::dragSnapsBackOnlyNearItsPlace()
{
    ScreenshotToolbar bar;
    const QRect selection(600, 300, 700, 400);
    const QRect screen(0, 0, 1920, 1080);
    bar.updatePosition(selection, screen);
    bar.resize(bar.sizeHint());
    const QPoint automatic = bar.pos();

    // A press on a button is no drag.
    QWidget *child = button(bar, "arrowButton");
    // The events go to the bar itself, at a point that lies over a child. The bar therefore has to
    // look up what is under the press. The move covers 100 pixels, far past the snapping distance,
    // so a drag started by mistake would show.
    sendMouse(&bar, QEvent::MouseButtonPress, child->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&bar, QEvent::MouseMove, child->mapToGlobal(QPoint(105, 5)), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(bar.pos(), automatic);

    // One whole drag in global coordinates. The grab point is taken from where the bar is now, so
    // the helper also works after an earlier drag.
    auto dragBy = [&](const QPoint &delta) {
        const QPoint grab = bar.mapToGlobal(QPoint(1, 1)); // inside the margin, no child there
        sendMouse(&bar, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&bar, QEvent::MouseMove, grab + delta, Qt::NoButton, Qt::LeftButton);
        sendMouse(&bar, QEvent::MouseButtonRelease, grab + delta, Qt::LeftButton, Qt::NoButton);
    };

    // One pixel under the limit: on release the bar returns to its place and keeps following the
    // selection. Since it is back at `automatic`, the next drag starts from there and the two
    // distances do not add up.
    dragBy(QPoint(19, 0));
    QVERIFY(!bar.isManuallyPositioned());
    QCOMPARE(bar.pos(), automatic);

    // Exactly 20 pixels already counts as placed by hand.
    dragBy(QPoint(20, 0));
    QVERIFY(bar.isManuallyPositioned());
    QCOMPARE(bar.pos(), automatic + QPoint(20, 0));
    // A new selection would normally move the bar; once placed by hand it stays where the user
    // left it.
    bar.updatePosition(QRect(100, 100, 300, 300), screen);
    QCOMPARE(bar.pos(), automatic + QPoint(20, 0));
}

void TestScreenshotToolbar::watermarkSignalOnlyFromUser()
{
    ScreenshotToolbar bar;
    QSignalSpy spy(&bar, &ScreenshotToolbar::watermarkToggled);
    bar.setWatermarkChecked(true);
    QVERIFY(button(bar, "watermarkButton")->isChecked());
    // Setting the state from code must stay silent, or an owner that mirrors its own state into
    // the bar would get it back as a user action.
    QCOMPARE(spy.count(), 0);
    button(bar, "watermarkButton")->click();
    QCOMPARE(spy.count(), 1);
    // The button was checked from code, so the user's click unchecks it and the signal carries
    // false.
    QCOMPARE(spy.at(0).at(0).toBool(), false);
}

void TestScreenshotToolbar::clicksBecomeSignals()
{
    config()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("English"));
    ScreenshotToolbar bar;
    // QMetaMethod lets one table hold signals with different parameters, as QSignalSpy can be
    // built from it at run time. The pen row comes last on purpose: it leaves tool 1 current,
    // which is checked after the translate click below.
    const QList<QPair<const char *, QMetaMethod>> table = {
        {"saveButton", QMetaMethod::fromSignal(&ScreenshotToolbar::saveClicked)},
        {"copyButton", QMetaMethod::fromSignal(&ScreenshotToolbar::copyClicked)},
        {"pinButton", QMetaMethod::fromSignal(&ScreenshotToolbar::stickyNoteClicked)},
        {"closeButton", QMetaMethod::fromSignal(&ScreenshotToolbar::closeClicked)},
        {"undoButton", QMetaMethod::fromSignal(&ScreenshotToolbar::undoClicked)},
        {"cropButton", QMetaMethod::fromSignal(&ScreenshotToolbar::cropBordersClicked)},
        {"ocrButton", QMetaMethod::fromSignal(&ScreenshotToolbar::ocrClicked)},
        {"qrCodeButton", QMetaMethod::fromSignal(&ScreenshotToolbar::qrCodeClicked)},
        {"extractTableButton", QMetaMethod::fromSignal(&ScreenshotToolbar::extractTableClicked)},
        {"extractFormulaButton", QMetaMethod::fromSignal(&ScreenshotToolbar::extractFormulaClicked)},
        {"analyzeButton", QMetaMethod::fromSignal(&ScreenshotToolbar::analyzeContentClicked)},
        {"aiDialogButton", QMetaMethod::fromSignal(&ScreenshotToolbar::aiDialogClicked)},
        {"scrollingCaptureButton", QMetaMethod::fromSignal(&ScreenshotToolbar::scrollingCaptureClicked)},
        {"startRecordingButton", QMetaMethod::fromSignal(&ScreenshotToolbar::recordStartClicked)},
        {"translateButton", QMetaMethod::fromSignal(&ScreenshotToolbar::translateClickedWithLanguage)},
        {"penButton", QMetaMethod::fromSignal(&ScreenshotToolbar::toolChanged)},
    };
    for (const auto &row : table) {
        QSignalSpy spy(&bar, row.second);
        // click() also works on a hidden button as long as it is enabled, so translateButton and
        // startRecordingButton can be tested without their settings or mode. The message names the
        // button that failed.
        button(bar, row.first)->click();
        QVERIFY2(spy.count() == 1, row.first);
    }
    // The scrolling button's right click offers the automatic and the manual capture.
    for (const QString &entry : {QStringLiteral("自动滚动截图"), QStringLiteral("手动滚动截图")}) {
        QSignalSpy automatic(&bar, &ScreenshotToolbar::scrollingCaptureClicked);
        QSignalSpy manual(&bar, &ScreenshotToolbar::manualScrollingCaptureClicked);
        // Has to be queued before the request below, because that call returns only when the menu
        // has closed. The timer fires inside the menu's own event loop.
        QTimer::singleShot(50, [entry] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                for (QAction *action : menu->actions())
                    if (action->text() == entry)
                        action->trigger();
            // Triggering an action from code does not close the menu. Without this the request
            // below would never return, even when no entry matched.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        emit button(bar, "scrollingCaptureButton")->customContextMenuRequested(QPoint(5, 5));
        // The sum shows that exactly one of the two signals was sent; the next line shows that it
        // was the right one.
        QCOMPARE(automatic.count() + manual.count(), 1);
        QCOMPARE(manual.count(), entry == QStringLiteral("手动滚动截图") ? 1 : 0);
    }

    QSignalSpy translate(&bar, &ScreenshotToolbar::translateClickedWithLanguage);
    button(bar, "translateButton")->click();
    QCOMPARE(translate.at(0).at(0).toString(), QStringLiteral("English"));
    // Still the pen from the table: translating is an action and does not change the current tool.
    QCOMPARE(bar.currentTool(), 1);

    // Tool tips carry the configured hotkeys, read when the bar is built.
    QCOMPARE(button(bar, "ocrButton")->toolTip(), QStringLiteral("文字识别 (Ctrl+O)"));
    QCOMPARE(button(bar, "pinButton")->toolTip(), QStringLiteral("贴图 (F1)"));
}

void TestScreenshotToolbar::styleMemoryWithoutToolTouchesOnlyLastValues()
{
    ScreenshotToolbar bar;
    QSignalSpy colorSpy(&bar, &ScreenshotToolbar::colorChanged);
    QSignalSpy opacitySpy(&bar, &ScreenshotToolbar::opacityChanged);
    // Slots are called by name through the meta-object. Within one thread the call is direct, so
    // the results can be read at once. A misspelt name is not a compile error; it only fails at
    // run time.
    QMetaObject::invokeMethod(&bar, "onColorSelected", Q_ARG(QColor, QColor(0, 128, 255)));
    QMetaObject::invokeMethod(&bar, "onThicknessSelected", Q_ARG(int, 7));
    QMetaObject::invokeMethod(&bar, "onOpacitySelected", Q_ARG(int, 50));
    QCOMPARE(colorSpy.count(), 1);
    QCOMPARE(opacitySpy.count(), 1);
    // QColor's name is lower-case hex: 0, 128, 255 becomes 00, 80, ff.
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastTextColor")).toString(), QStringLiteral("#0080ff"));
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastThickness")).toInt(), 7);
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastOpacity")).toInt(), 50);
    // With no tool chosen there is nothing to attach a style to, so none of the nine tools may
    // gain a key of its own. This counts on init() having emptied the section.
    for (int id = 1; id <= 9; ++id)
        for (const char *f : {"color", "thickness", "opacity"})
            QVERIFY(!config()->value(QStringLiteral("screenshot/tool_%1_%2").arg(id).arg(QLatin1String(f))).isValid());
}

// The arrow keeps its own last thickness, apart from the one shared by other tools. Tool 3 is the
// arrow, 1 the pen and 5 the rectangle.
void TestScreenshotToolbar::arrowThicknessIsSeparate()
{
    ScreenshotToolbar bar;
    button(bar, "arrowButton")->click();
    QMetaObject::invokeMethod(&bar, "onThicknessSelected", Q_ARG(int, 8));
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastArrowThickness")).toInt(), 8);
    // Still the 3 from resetConfig(): a thickness chosen for the arrow must not leak into the
    // other tools.
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastThickness")).toInt(), 3);
    QCOMPARE(config()->value(QStringLiteral("screenshot/tool_3_thickness")).toInt(), 8);

    button(bar, "penButton")->click();
    QCOMPARE(bar.currentThickness(), 3); // the pen's own remembered thickness
    // Setting it from code is remembered like a user's choice, both as the last value and under
    // the current tool's own key.
    bar.setCurrentThickness(5);
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastThickness")).toInt(), 5);
    QCOMPARE(config()->value(QStringLiteral("screenshot/tool_1_thickness")).toInt(), 5);
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastArrowThickness")).toInt(), 8);

    // The editor's wheel on another tool leaves the current thickness and the last values alone.
    bar.setToolThickness(5, 11);
    QCOMPARE(bar.currentThickness(), 5);
    // Only tool 5's own style takes the 11; the pen, which is current, keeps its 5.
    QCOMPARE(bar.toolStyle(5).thickness, 11);
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastThickness")).toInt(), 5);
}

// Values the bar does not support are replaced when it is built: opacity 75 and tool 4's 30 become
// 100, arrow style 2 becomes 1, mosaic mode 2 and number style -1 become 0.
void TestScreenshotToolbar::storedValuesAreCorrected()
{
    config()->setValue(QStringLiteral("screenshot/lastOpacity"), 75);
    config()->setValue(QStringLiteral("screenshot/lastArrowStyle"), 2);
    config()->setValue(QStringLiteral("screenshot/lastMosaicMode"), 2);
    config()->setValue(QStringLiteral("screenshot/lastNumberStyle"), -1);
    config()->setValue(QStringLiteral("screenshot/tool_4_opacity"), 30);
    {
        ScreenshotToolbar bar;
        QCOMPARE(bar.currentOpacity(), 100);
        QCOMPARE(bar.currentArrowStyle(), 1);
        QCOMPARE(bar.currentMosaicMode(), 0);
        QCOMPARE(bar.currentNumberStyle(), 0);
        QCOMPARE(bar.toolStyle(4).opacity, 100);
    }
    // The lower side of the same checks: mosaic mode -1 also becomes 0, while arrow style 0 is
    // valid and must be kept, not turned into 1. A second bar is needed because the first has
    // already loaded its values.
    config()->setValue(QStringLiteral("screenshot/lastMosaicMode"), -1);
    config()->setValue(QStringLiteral("screenshot/lastArrowStyle"), 0);
    ScreenshotToolbar bar;
    QCOMPARE(bar.currentMosaicMode(), 0);
    QCOMPARE(bar.currentArrowStyle(), 0);
}

void TestScreenshotToolbar::mosaicModeAndNumberCounter()
{
    ScreenshotToolbar bar;
    QSignalSpy mosaicSpy(&bar, &ScreenshotToolbar::mosaicModeChanged);
    // init() emptied the section, so the bar starts in mode 0 and choosing 0 again changes
    // nothing.
    QMetaObject::invokeMethod(&bar, "onMosaicModeSelected", Q_ARG(int, 0)); // already held
    QMetaObject::invokeMethod(&bar, "onMosaicModeSelected", Q_ARG(int, 5)); // no such mode
    QCOMPARE(mosaicSpy.count(), 0);
    QMetaObject::invokeMethod(&bar, "onMosaicModeSelected", Q_ARG(int, 1));
    QCOMPARE(mosaicSpy.count(), 1);
    QCOMPARE(config()->value(QStringLiteral("screenshot/lastMosaicMode")).toInt(), 1);

    QSignalSpy numberSpy(&bar, &ScreenshotToolbar::numberToolClicked);
    ScreenshotToolbar::s_numberCounter = 4; // four markers placed by the editor
    QPushButton *number = button(bar, "numberButton");
    // Makes the pen current, so the next click on the number button counts as switching to the
    // tool and not as a second click on it.
    button(bar, "penButton")->click();
    number->click(); // another tool was current: no reset
    QCOMPARE(ScreenshotToolbar::s_numberCounter, 4);
    QCOMPARE(bar.currentTool(), 8);
    number->click(); // again: reset
    QCOMPARE(ScreenshotToolbar::s_numberCounter, 0);
    // The tooltip shows the counter plus one, so after the reset to 0 the next marker is 1.
    QCOMPARE(number->toolTip(), QStringLiteral("序号标注 [下一个: 1] (再次点击重置)"));
    // Both clicks are announced, the one that selects the tool and the one that resets the
    // counter.
    QCOMPARE(numberSpy.count(), 2);
}

// Switches back and forth between pen (1) and rectangle (5) so that each has to bring back its own
// style, then checks the same values on disk and in a new bar.
void TestScreenshotToolbar::perToolStylesSurviveRestart()
{
    {
        ScreenshotToolbar bar;
        button(bar, "penButton")->click();
        QMetaObject::invokeMethod(&bar, "onOpacitySelected", Q_ARG(int, 50));
        QMetaObject::invokeMethod(&bar, "onColorSelected", Q_ARG(QColor, QColor(0, 200, 0)));
        button(bar, "rectButton")->click();
        QMetaObject::invokeMethod(&bar, "onOpacitySelected", Q_ARG(int, 100));
        QMetaObject::invokeMethod(&bar, "onThicknessSelected", Q_ARG(int, 6));
        button(bar, "penButton")->click();
        QCOMPARE(bar.currentOpacity(), 50);
        QCOMPARE(bar.currentColor(), QColor(0, 200, 0));
        button(bar, "rectButton")->click();
        QCOMPARE(bar.currentOpacity(), 100);
        QCOMPARE(bar.currentThickness(), 6);
    }
    // The bar only sets values; they reach the file with the next save by anyone.
    QVERIFY(config()->save());
    // A separate manager reads the file itself; asking the shared instance would only show what is
    // in memory.
    JsonConfigManager reloaded(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCOMPARE(reloaded.value(QStringLiteral("screenshot/tool_1_opacity")).toInt(), 50);
    QCOMPARE(reloaded.value(QStringLiteral("screenshot/tool_1_color")).toString(), QStringLiteral("#00c800"));
    QCOMPARE(reloaded.value(QStringLiteral("screenshot/tool_5_opacity")).toInt(), 100);
    QCOMPARE(reloaded.value(QStringLiteral("screenshot/tool_5_thickness")).toInt(), 6);

    ScreenshotToolbar next;
    // Choosing the tool from code must load its style and also check its button, just as a click
    // does. This bar reads the shared instance, not `reloaded`.
    next.setCurrentTool(1);
    QCOMPARE(next.currentOpacity(), 50);
    QCOMPARE(next.currentColor(), QColor(0, 200, 0));
    QVERIFY(button(next, "penButton")->isChecked());
    next.setCurrentTool(5);
    QCOMPARE(next.currentOpacity(), 100);
    QCOMPARE(next.currentThickness(), 6);
}

// Needs real window geometry, so the bar is shown and the numbers are taken relative to whatever
// screen the test runs on.
void TestScreenshotToolbar::popoverPlacement()
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    ScreenshotToolbar bar;
    // Hides the mode switch, so the arrow button comes first in the bar and sits close to the
    // screen's left edge, where the popover has to be held back.
    bar.setRecordingModeAvailable(false);
    // A selection at the screen's left edge, close to its top, with the bar below it.
    bar.updatePosition(QRect(avail.left(), avail.top() + 10, 30, 30), avail);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QPushButton *arrow = button(bar, "arrowButton");
    arrow->click();
    StylePopover *popover = nullptr;
    // The popover is a window of its own, so it is looked up by type among the top-level widgets.
    // Here that happens after the click that opens it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<StylePopover *>(w))
            popover = candidate;
    QVERIFY(popover);
    QVERIFY(popover->isVisible());
    QVERIFY(popover->arrowStyleRow()->isVisibleTo(popover));
    QVERIFY(popover->opacityRow()->isVisibleTo(popover));
    QVERIFY(!popover->mosaicModeRow()->isVisibleTo(popover));

    const QPoint p = arrow->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popover->height(), 28);
    // Centred on the arrow button the popover would come too close to the edge, so it is held 5
    // pixels inside.
    QCOMPARE(popover->x(), avail.left() + 5);
    // anchorX is the button's centre measured from the popover's left side. It is not the
    // popover's own middle once that has been shifted, and it has to follow the button.
    QCOMPARE(popover->anchorX(), p.x() + arrow->width() / 2 - popover->x());
    QCOMPARE(popover->y(), p.y() + arrow->height() + 5);
    QVERIFY(!popover->showAbove());

    // Mosaic: only its mode row.
    button(bar, "mosaicButton")->click();
    QVERIFY(popover->mosaicModeRow()->isVisibleTo(popover));
    QVERIFY(!popover->opacityRow()->isVisibleTo(popover));

    // Bar above a selection that reaches the bottom: the popover goes above the button.
    bar.updatePosition(QRect(avail.left() + 300, avail.top() + 200, 300, avail.height() - 210), avail);
    QCOMPARE(bar.placement() & 1, 1);
    QVERIFY(popover->isVisible()); // placed again at the checked button
    const QPoint m = button(bar, "mosaicButton")->mapToGlobal(QPoint(0, 0));
    // 33 is the popover's height of 28 plus the gap of 5.
    QCOMPARE(popover->y(), m.y() - 33);
    QVERIFY(popover->showAbove());

    // Above a selection that starts near the screen's top: no room above the button, so below.
    bar.updatePosition(QRect(avail.left() + 300, avail.top() + 40, 300, avail.height() - 45), avail);
    QCOMPARE(bar.placement() & 1, 1);
    const QPoint t = button(bar, "mosaicButton")->mapToGlobal(QPoint(0, 0));
    // Guards the setup: if a taller or shorter bar left room above the button, the checks below
    // would test the wrong case, and this line says so first.
    QVERIFY(t.y() - 33 < avail.top());
    QCOMPARE(popover->y(), t.y() + button(bar, "mosaicButton")->height() + 5);
    QVERIFY(!popover->showAbove());

    bar.hideStylePopover();
    QVERIFY(!popover->isVisible());
}

// The numbers 1 to 5 are the values stored as the default AI function, so their meaning must not
// shift between versions of the table.
void TestScreenshotToolbar::aiFunctions()
{
    ScreenshotToolbar bar;
    const QList<QPair<int, QMetaMethod>> table = {
        {1, QMetaMethod::fromSignal(&ScreenshotToolbar::translateClickedWithLanguage)},
        {2, QMetaMethod::fromSignal(&ScreenshotToolbar::extractTableClicked)},
        {3, QMetaMethod::fromSignal(&ScreenshotToolbar::extractFormulaClicked)},
        {4, QMetaMethod::fromSignal(&ScreenshotToolbar::analyzeContentClicked)},
        {5, QMetaMethod::fromSignal(&ScreenshotToolbar::aiDialogClicked)},
    };
    for (const auto &row : table) {
        QSignalSpy spy(&bar, row.second);
        bar.executeAIFunction(row.first);
        QCOMPARE(spy.count(), 1);
    }

    bar.setDefaultAIFunction(2);
    QCOMPARE(button(bar, "aiMainButton")->toolTip(), QStringLiteral("提取表格"));
    // No save() is called here, unlike in perToolStylesSurviveRestart(): setting the default has
    // to write the file by itself.
    JsonConfigManager reloaded(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCOMPARE(reloaded.value(QStringLiteral("screenshot/defaultAIFunction")).toInt(), 2);

    config()->setValue(QStringLiteral("screenshot/defaultAIFunction"), 9);
    ScreenshotToolbar unknown;
    // An unknown number such as 9 shows translation's tooltip, but the click below must not start
    // a translation.
    QCOMPARE(button(unknown, "aiMainButton")->toolTip(), QStringLiteral("翻译 (Ctrl+T)"));
    QSignalSpy any(&unknown, &ScreenshotToolbar::translateClickedWithLanguage);
    button(unknown, "aiMainButton")->click();
    QCOMPARE(any.count(), 0);
}

namespace {

// Opens the AI menu from its arrow and hands the open menu to `act`, then closes it.
QMenu *withAIMenu(ScreenshotToolbar &bar, const std::function<void(QMenu *)> &act)
{
    // The click at the end blocks while the menu is open, so the timer looks every 10 milliseconds
    // from within the menu's event loop. It is a local object and stops with this function, which
    // also keeps the captured references valid. The result is null if the menu was never seen
    // open; use it only for that test, as the menu is rebuilt at each opening.
    QTimer poll;
    QMenu *opened = nullptr;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu *menu = bar.aiMenu();
        if (!menu || !menu->isVisible())
            return;
        // Stopped before `act` runs, so that a timeout arriving during `act` cannot run it a
        // second time.
        poll.stop();
        opened = menu;
        act(menu);
        menu->close();
    });
    poll.start(10);
    button(bar, "AIMenuButton")->click(); // returns when the menu closes
    return opened;
}

// Compares the full text, including the emoji and the hotkey, and searches one level only; for a
// submenu, pass the menu() of its entry. Null means no match, and most callers here use the result
// unchecked, so a changed label ends in a crash.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

// Opens the menu four times on one bar, and each opening relies on what the one before it stored.
void TestScreenshotToolbar::aiMenu()
{
    config()->setValue(QStringLiteral("screenshot/defaultAIFunction"), 0);
    config()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("Klingon"));
    config()->setValue(QStringLiteral("hotkeys/extractTable"), QStringLiteral("Ctrl+Shift+E"));
    ScreenshotToolbar bar;
    bar.show();
    // The stored 0 is read as 1, translation.
    QCOMPARE(bar.defaultAIFunction(), 1);

    // A language outside the list checks none; the default "translation" is checked.
    QMenu *first = withAIMenu(bar, [](QMenu *menu) {
        QMenu *languages = entry(menu, QStringLiteral("🌐翻译 (Ctrl+T)"))->menu();
        QCOMPARE(languages->actions().size(), 10);
        for (QAction *a : languages->actions())
            QVERIFY(!a->isChecked());
        QVERIFY(entry(menu, QStringLiteral("📊表格(Ctrl+Shift+E)")));
        QMenu *defaults = entry(menu, QStringLiteral("⚙ 设为默认操作"))->menu();
        QVERIFY(entry(defaults, QStringLiteral("翻译(Ctrl+T)"))->isChecked());
    });
    QVERIFY(first);

    // Rebuilt at the next opening with the hotkey as it is now; choosing a default stores it
    // and runs it at once.
    config()->setValue(QStringLiteral("hotkeys/extractTable"), QStringLiteral("Ctrl+Alt+E"));
    QSignalSpy table(&bar, &ScreenshotToolbar::extractTableClicked);
    withAIMenu(bar, [](QMenu *menu) {
        QMenu *defaults = entry(menu, QStringLiteral("⚙ 设为默认操作"))->menu();
        entry(defaults, QStringLiteral("表格(Ctrl+Alt+E)"))->trigger();
    });
    QCOMPARE(table.count(), 1);
    QCOMPARE(button(bar, "aiMainButton")->toolTip(), QStringLiteral("提取表格"));
    {
        // Choosing a default in the menu also has to reach the file without a separate save.
        JsonConfigManager reloaded(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(reloaded.value(QStringLiteral("screenshot/defaultAIFunction")).toInt(), 2);
    }

    // A language: stored, handed to the AI settings and sent once.
    QSignalSpy translate(&bar, &ScreenshotToolbar::translateClickedWithLanguage);
    withAIMenu(bar, [](QMenu *menu) {
        QMenu *defaults = entry(menu, QStringLiteral("⚙ 设为默认操作"))->menu();
        // The check mark has moved to the function chosen at the previous opening.
        QVERIFY(entry(defaults, QStringLiteral("表格(Ctrl+Alt+E)"))->isChecked());
        entry(entry(menu, QStringLiteral("🌐翻译 (Ctrl+T)"))->menu(), QStringLiteral("Deutsch"))->trigger();
    });
    QCOMPARE(translate.count(), 1);
    QCOMPARE(translate.first().at(0).toString(), QStringLiteral("Deutsch"));
    QCOMPARE(config()->value(QStringLiteral("translation/targetLanguage")).toString(), QStringLiteral("Deutsch"));
    // AIServiceConfig holds the target language too, so the menu's choice has to arrive there as
    // well as in the stored key.
    QCOMPARE(AIServiceConfig::instance()->translationTargetLanguage(), QStringLiteral("Deutsch"));

    // A function entry runs once and changes no default.
    QSignalSpy analyze(&bar, &ScreenshotToolbar::analyzeContentClicked);
    withAIMenu(bar, [](QMenu *menu) {
        QVERIFY(entry(entry(menu, QStringLiteral("🌐翻译 (Ctrl+T)"))->menu(), QStringLiteral("Deutsch"))->isChecked());
        entry(menu, QStringLiteral("💡解读(Ctrl+I)"))->trigger();
    });
    QCOMPARE(analyze.count(), 1);
    // Still the one from choosing the language: running another function must not translate again.
    QCOMPARE(translate.count(), 1);
    QCOMPARE(bar.defaultAIFunction(), 2);
}

// A screen reader names each button by its words, not by its icon, its "▼" or its tooltip.
void TestScreenshotToolbar::everyButtonHasASpokenName()
{
    ScreenshotToolbar bar;
    // Makes the recording controls part of the bar's offer, so their names are looked at too.
    bar.setRecordingModeAvailable(true);
    QStringList unnamed = skarbo::test::unnamedControls(&bar);
    // On failure the message lists the controls without a name, one to a line.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    // The tooltip's words without the shortcut.
    QCOMPARE(skarbo::test::spokenName(button(bar, "copyButton")), QStringLiteral("复制"));
    QCOMPARE(skarbo::test::spokenName(button(bar, "ocrButton")), QStringLiteral("文字识别"));
    QCOMPARE(skarbo::test::spokenName(bar.findChild<QPushButton *>(QStringLiteral("AIMenuButton"))),
             QStringLiteral("选择其他功能"));

    // Checked on its own, because it is a window apart from the bar and the search through the
    // bar's children would not reach it.
    StylePopover popover;
    unnamed = skarbo::test::unnamedControls(&popover);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// The test class is declared in this source file, so its moc output has to be included below;
// without it the class's meta-object would be missing when linking.
SKARBO_TEST_MAIN(TestScreenshotToolbar)
#include "tst_screenshottoolbar.moc"
