// The eighteen global hotkeys of the main window and their registration from the settings.

#include "mainwindow/MainWindow.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenGrab.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "recording/ScreenRecorder.h"

#include <QAction>
#include <QDebug>
#include <QKeySequence>
#include <QTimer>

#include <utility>

namespace {

// An empty result means that the hotkey is switched off, which the registration below treats as a
// valid choice and not as a failure.
QString configuredKey(const char *key, const char *defaultText)
{
    return JsonConfigManager::instance()
        ->value(QString::fromLatin1(key), QString::fromUtf8(defaultText))
        .toString();
}

// Parsed in the platform's native form, so the settings have to hold text in the form that
// QKeySequence::NativeText writes.
QKeySequence keySequenceFromText(const QString &text)
{
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

// Unregisters, then registers `text` unless it is empty. False only when a non-empty key failed.
bool reRegister(GlobalHotkey *hotkey, const QString &text)
{
    // Releasing comes first so that a change from F1 to F2 frees F1, and so that an empty text
    // leaves the hotkey without any key.
    hotkey->unregisterHotkey();
    if (text.isEmpty())
        return true;
    return hotkey->setShortcut(keySequenceFromText(text));
}

} // namespace

// Creates the objects and wires them up but takes no key yet; that is done by the registering
// methods below. They use these pointers unchecked, so this has to run before them. The window
// must be the parent, since the loop at the end finds the hotkeys as its direct children.
void MainWindow::createHotkeys()
{
    m_screenshotHotkey = new GlobalHotkey(this);
    m_recordHotkey = new GlobalHotkey(this);
    m_pauseResumeHotkey = new GlobalHotkey(this);
    m_emergencyResetHotkey = new GlobalHotkey(this);
    m_lineToolHotkey = new GlobalHotkey(this);
    m_arrowToolHotkey = new GlobalHotkey(this);
    m_circleToolHotkey = new GlobalHotkey(this);
    m_rectangleToolHotkey = new GlobalHotkey(this);
    m_exitAnnotationHotkey = new GlobalHotkey(this);
    m_escHotkey = new GlobalHotkey(this);
    m_ocrHotkey = new GlobalHotkey(this);
    m_extractTableHotkey = new GlobalHotkey(this);
    m_extractFormulaHotkey = new GlobalHotkey(this);
    m_translateHotkey = new GlobalHotkey(this);
    m_analyzeHotkey = new GlobalHotkey(this);
    m_aiDialogHotkey = new GlobalHotkey(this);
    m_clipboardPasteHotkey = new GlobalHotkey(this);
    m_clipboardSaveToFolderHotkey = new GlobalHotkey(this);
    connectHotkeys();

    connect(m_screenshotHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onScreenshotHotkey);
    // Pressed into another program's open menu: the screens are frozen now, menu and all, and
    // the capture that follows once the menu lets go of the keyboard shows them.
    connect(m_screenshotHotkey, &GlobalHotkey::pressedWhileKeyboardHeld, this, [this] {
        // During a capture or a recording the press freezes nothing.
        if (m_appState == Idle)
            holdScreensForNextCapture();
    });
    connect(m_recordHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onRecordScreen);
    connect(m_clipboardPasteHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::pasteClipboardImageToStickyNote);
    // A key another program took while a key field listened is waited for; the user is told
    // as of a key refused at start.
    for (GlobalHotkey *hotkey : findChildren<GlobalHotkey *>(QString(), Qt::FindDirectChildrenOnly))
        connect(hotkey, &GlobalHotkey::keyLost, this, [this, hotkey] { reportHotkeyConflicts({hotkey}); });
}

// Must run just once, as createHotkeys() does it: a second call would add every connection again,
// and each key press would then act twice.
void MainWindow::connectHotkeys()
{
    connect(m_pauseResumeHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onPauseResumeHotkey);
    connect(m_emergencyResetHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::emergencyReset);
    // The numbers 2 to 5 go unchanged to the recorder's setAnnotationTool(), so they must stay in
    // step with the tool numbers it uses.
    connect(m_lineToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(2); });
    connect(m_arrowToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(3); });
    connect(m_circleToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(4); });
    connect(m_rectangleToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(5); });
    connect(m_exitAnnotationHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::exitAnnotationMode);
    connect(m_escHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onHiddenEscPressed);
    // The action travels as an int and is cast back to PendingAIAction in onAIHotkey().
    connect(m_ocrHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAIHotkey(int(PendingAIAction::Ocr)); });
    connect(m_extractTableHotkey, &GlobalHotkey::hotkeyPressed, this,
            [this] { onAIHotkey(int(PendingAIAction::ExtractTable)); });
    connect(m_extractFormulaHotkey, &GlobalHotkey::hotkeyPressed, this,
            [this] { onAIHotkey(int(PendingAIAction::ExtractFormula)); });
    connect(m_translateHotkey, &GlobalHotkey::hotkeyPressed, this,
            [this] { onAIHotkey(int(PendingAIAction::Translate)); });
    connect(m_analyzeHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAIHotkey(int(PendingAIAction::Analyze)); });
    connect(m_aiDialogHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAIHotkey(int(PendingAIAction::AIDialog)); });
    connect(m_clipboardSaveToFolderHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onClipboardSaveToFolder);
}

// What the key does depends on the state. While a capture is running it pins a finished selection
// or, without one, cancels the capture; in every other case it asks for a new region capture.
// Pressing it twice with nothing selected thus starts a capture and ends it again.
void MainWindow::onScreenshotHotkey()
{
    qInfo() << "[MainWindow] Screenshot hotkey pressed";
    RegionSelector *selector = m_screenshotTool->regionSelector();
    if (m_appState == CapturingScreenshot && selector) {
        if (selector->hasValidSelection()) {
            qDebug() << "[MainWindow] Screenshot key on a finished selection: pinning it";
            selector->requestStickyNote();
            return;
        }
        // The selector is only hidden here; the controller deletes it when the next selection
        // starts.
        selector->stopDetection();
        // The grabs are given up before the selector is hidden, so that keyboard and mouse reach
        // the other windows again although the selector itself lives on.
        selector->releaseKeyboard();
        selector->releaseMouse();
        selector->hide();
        safeTransition(Idle, QStringLiteral("Screenshot cancelled by F1 hotkey"));
        // The key is a global one: left registered after the capture, it would still be taken from
        // other programs.
        m_escHotkey->unregisterHotkey();
        // The hidden selector lives on until the next selection replaces it; the capture keys
        // must not wait for that.
        restoreCaptureHotkeys();
        return;
    }
    onRegionCapture();
}

// With the edit window visible the action runs at once on what is being edited. Otherwise it is
// stored with the screenshot tool, and a region capture is started to provide the image.
void MainWindow::onAIHotkey(int action)
{
    qDebug() << "[MainWindow] AI hotkey pressed, action:" << action;
    if (m_screenshotTool->isEditWindowVisible()) {
        // There is no default branch, so a compiler can warn when a new action is added to the
        // enumeration but not handled here.
        switch (PendingAIAction(action)) {
        case PendingAIAction::Ocr: m_screenshotTool->triggerOcr(); break;
        case PendingAIAction::ExtractTable: m_screenshotTool->triggerExtractTable(); break;
        case PendingAIAction::ExtractFormula: m_screenshotTool->triggerExtractFormula(); break;
        case PendingAIAction::Translate: m_screenshotTool->triggerTranslate(); break;
        case PendingAIAction::Analyze: m_screenshotTool->triggerAnalyze(); break;
        case PendingAIAction::AIDialog: m_screenshotTool->triggerAIDialog(); break;
        case PendingAIAction::None: break;
        }
        // Also reached for None, so no new capture starts while the edit window is visible.
        return;
    }
    // Stored before the guard: a refused request leaves the action waiting in the controller.
    m_screenshotTool->setPendingAIAction(action);
    onRegionCapture();
}

// Takes effect only during a recording. Both conditions are needed, since the recorder is used
// right after them.
void MainWindow::onAnnotationToolHotkey(int tool)
{
    if (m_appState != Recording || !m_recorder) {
        qDebug() << "[MainWindow] Annotation tool key ignored outside a recording";
        return;
    }
    m_recorder->setAnnotationTool(tool);
    // Recorded only after the tool was passed on, so a key ignored outside a recording doesn't
    // change the remembered tool.
    m_annotationTool = tool;
}


// Calls `visit` once for each of the eleven rows before it returns. Registering and reporting
// share this one table, so a balloon names the keys in the order of registration. The settings are
// read anew on every call, so the text shows the key configured now. The six annotation keys and
// the Esc key aren't listed and therefore never get an entry.
void MainWindow::forEachReportedHotkey(
    const std::function<void(GlobalHotkey *hotkey, const QString &key, const QString &entry)> &visit) const
{
    // The hotkeys whose failures the user is told of, in the order they are registered, with
    // the entry that names each (%1 the key's text).
    const struct
    {
        GlobalHotkey *hotkey;
        const char *configKey; // null: the key is fixed
        const char *defaultText;
        // Must contain %1, which is replaced by the key's text, or the user would not see which
        // key is meant.
        QString entry;
    } table[] = {
        {m_screenshotHotkey, "hotkeys/screenshot", "F1", tr("截图 (%1)")},
        {m_recordHotkey, "hotkeys/record", "F3", tr("录制 (%1)")},
        {m_ocrHotkey, "hotkeys/ocr", "Ctrl+O", QStringLiteral("OCR (%1)")},
        {m_extractTableHotkey, "hotkeys/extractTable", "Ctrl+E", tr("提取表格 (%1)")},
        {m_extractFormulaHotkey, "hotkeys/extractFormula", "Ctrl+M", tr("提取公式 (%1)")},
        {m_translateHotkey, "hotkeys/translate", "Ctrl+T", tr("翻译 (%1)")},
        {m_analyzeHotkey, "hotkeys/analyze", "Ctrl+I", tr("解读 (%1)")},
        {m_aiDialogHotkey, "hotkeys/aiDialog", "Ctrl+D", tr("AI对话 (%1)")},
        {m_clipboardPasteHotkey, "hotkeys/clipboardPaste", "Ctrl+Shift+V", tr("剪贴板贴图 (%1)")},
        {m_clipboardSaveToFolderHotkey, "hotkeys/clipboardSaveToFolder", "Ctrl+Alt+S", tr("剪贴板保存到文件夹 (%1)")},
        {m_emergencyResetHotkey, nullptr, "Shift+Esc", tr("紧急重置 (%1)")},
    };
    for (const auto &row : table) {
        // A row without a config key uses its fixed text. For the OCR row an unchanged setting
        // gives the key "Ctrl+O" and the entry "OCR (Ctrl+O)".
        const QString key = row.configKey ? configuredKey(row.configKey, row.defaultText) : QString::fromLatin1(row.defaultText);
        visit(row.hotkey, key, row.entry.arg(key));
    }
}

// Can be called again whenever the settings change, because every hotkey it handles is released
// before it is registered anew. One failure doesn't stop the rest: they are gathered and reported
// together at the end.
void MainWindow::applyHotkeySettings()
{
    QList<GlobalHotkey *> failures;
    QStringList failureEntries;
    forEachReportedHotkey([&](GlobalHotkey *hotkey, const QString &key, const QString &entry) {
        if (hotkey == m_emergencyResetHotkey)
            return; // fixed, registered once by the constructor
        bool registered = true;
        // The screenshot can be bound to a key or to a mouse button through the filter. Both
        // bindings are dropped first, so a change from "winLeft" to the keyboard leaves no mouse
        // binding behind. A mode that matches none of the three names counts as the keyboard, and
        // an empty key there leaves the hotkey off without counting as a failure. The mouse modes
        // don't report failure at all.
        if (hotkey == m_screenshotHotkey) {
            m_screenshotHotkey->unregisterHotkey();
            GlobalHotkeyFilter::instance()->clearWinMouseHotkey();
            const QString mode = configuredKey("hotkeys/screenshotMode", "keyboard");
            if (mode == QLatin1String("winLeft"))
                GlobalHotkeyFilter::instance()->setWinMouseHotkey(1, m_screenshotHotkey);
            else if (mode == QLatin1String("winMiddle"))
                GlobalHotkeyFilter::instance()->setWinMouseHotkey(4, m_screenshotHotkey);
            else if (mode == QLatin1String("winRight"))
                GlobalHotkeyFilter::instance()->setWinMouseHotkey(2, m_screenshotHotkey);
            else if (!key.isEmpty())
                registered = m_screenshotHotkey->setShortcut(keySequenceFromText(key));
        } else {
            registered = reRegister(hotkey, key);
        }
        if (!registered) {
            failures << hotkey;
            failureEntries << entry;
        }
    });

    // The annotation keys are held only during a recording, so only then do changed settings have
    // to be applied to them at once.
    if (m_appState == Recording)
        registerAnnotationHotkeys();

    // The menu text names the record key and has to follow a change of it. The action may not
    // exist, hence the check.
    if (m_stopRecordingAction)
        m_stopRecordingAction->setText(stopRecordingText());

    if (failures.isEmpty()) {
        qDebug() << "[MainWindow] All hotkeys registered";
        return;
    }
    qWarning() << "[MainWindow] ⚠️ Some hotkeys failed to register:" << failureEntries;
    reportHotkeyConflicts(failures);
}

// Collects the hotkeys for one later balloon. A hotkey already waiting to be reported isn't added
// again, so a lost key that then also fails to register is named once.
void MainWindow::reportHotkeyConflicts(const QList<GlobalHotkey *> &hotkeys)
{
    for (GlobalHotkey *hotkey : hotkeys) {
        if (!m_hotkeyConflicts.contains(hotkey))
            m_hotkeyConflicts << hotkey;
    }
    // One balloon 2 s later for every failure until then: a key field left with the settings'
    // OK button, followed by the settings applied, tells of a taken key once.
    if (!m_hotkeyConflictTimer) {
        // Made on first need and then reused; as a child of the window it is deleted along with
        // it.
        m_hotkeyConflictTimer = new QTimer(this);
        m_hotkeyConflictTimer->setSingleShot(true);
        m_hotkeyConflictTimer->setInterval(2000);
        connect(m_hotkeyConflictTimer, &QTimer::timeout, this, &MainWindow::showHotkeyConflicts);
    }
    // A running timer isn't restarted, so further failures can't push the balloon back. Failures
    // at 0 s and 1.5 s are both told at 2 s, while one at 2.5 s starts a new wait and is told at
    // 4.5 s.
    if (!m_hotkeyConflictTimer->isActive())
        m_hotkeyConflictTimer->start();
}

void MainWindow::showHotkeyConflicts()
{
    // The member is emptied before anything else is done, so a failure reported from now on begins
    // a new list. The pointers are guarded ones and turn null if a hotkey is destroyed during the
    // wait.
    const QList<QPointer<GlobalHotkey>> reported = std::exchange(m_hotkeyConflicts, {});
    QStringList entries;
    bool waiting = false;
    // A key taken back since (a key daemon that let go at once) is no longer worth a word.
    forEachReportedHotkey([&](GlobalHotkey *hotkey, const QString &, const QString &entry) {
        // Walking the table and not the reported list gives the entries their fixed order and
        // their texts. A reported hotkey that has no row, such as an annotation key, is passed
        // over.
        if (!reported.contains(hotkey) || hotkey->isRegistered())
            return;
        entries << entry;
        // One waiting key is enough for the hint about automatic recovery, which is added once
        // below the whole list.
        waiting = waiting || hotkey->isWaitingForKey();
    });
    // If every key was recovered in the meantime, there is nothing left to tell.
    if (entries.isEmpty())
        return;
    QString message;
    for (const QString &entry : qAsConst(entries))
        message += QStringLiteral("❌ ") + entry + QLatin1Char('\n');
    if (waiting)
        message += tr("\n⏳ 被其他程序占用的快捷键会在它放开后自动恢复");
    message += tr("\n💡 可在 设置 → 快捷键设置 中更改");
    if (m_trayIcon && m_trayIcon->isVisible())
        m_trayIcon->showMessage(tr("快捷键冲突"), message, QSystemTrayIcon::Warning, 5000);
}

QString MainWindow::stopRecordingText() const
{
    // The config key and its default repeat the record row in forEachReportedHotkey(); with
    // different defaults the menu would name a key that isn't the registered one.
    return tr("⏹ 停止录制 (%1)").arg(configuredKey("hotkeys/record", "F3"));
}

// Takes the six keys that matter during a recording. It can be called while they are already
// registered, as applyHotkeySettings() does, because reRegister() releases each one first. The
// results are not passed on, so a refused key is not added to the conflict balloon from here.
void MainWindow::registerAnnotationHotkeys()
{
    reRegister(m_pauseResumeHotkey, configuredKey("hotkeys/pauseResume", "F4"));
    reRegister(m_lineToolHotkey, configuredKey("hotkeys/lineTool", "Alt+I"));
    reRegister(m_arrowToolHotkey, configuredKey("hotkeys/arrowTool", "Alt+J"));
    reRegister(m_circleToolHotkey, configuredKey("hotkeys/circleTool", "Alt+O"));
    reRegister(m_rectangleToolHotkey, configuredKey("hotkeys/rectangleTool", "Alt+K"));
    reRegister(m_exitAnnotationHotkey, configuredKey("hotkeys/exitAnnotation", "Alt+Esc"));
}

// The counterpart of registerAnnotationHotkeys() and must name the same six hotkeys; one left out
// here would stay taken from other programs after the recording.
void MainWindow::unregisterAnnotationHotkeys()
{
    for (GlobalHotkey *hotkey : {m_pauseResumeHotkey, m_lineToolHotkey, m_arrowToolHotkey, m_circleToolHotkey,
                                 m_rectangleToolHotkey, m_exitAnnotationHotkey})
        hotkey->unregisterHotkey();
}

// Registers the six AI keys again from the current settings, leaving the other hotkeys alone. The
// config keys and defaults repeat those in forEachReportedHotkey(), so a change to one has to be
// made in both places, or the balloon would name a different key from the one registered here.
void MainWindow::reregisterAIHotkeys()
{
    reRegister(m_ocrHotkey, configuredKey("hotkeys/ocr", "Ctrl+O"));
    reRegister(m_translateHotkey, configuredKey("hotkeys/translate", "Ctrl+T"));
    reRegister(m_extractTableHotkey, configuredKey("hotkeys/extractTable", "Ctrl+E"));
    reRegister(m_extractFormulaHotkey, configuredKey("hotkeys/extractFormula", "Ctrl+M"));
    reRegister(m_analyzeHotkey, configuredKey("hotkeys/analyze", "Ctrl+I"));
    reRegister(m_aiDialogHotkey, configuredKey("hotkeys/aiDialog", "Ctrl+D"));
}
