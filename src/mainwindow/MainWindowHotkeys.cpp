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

namespace {

QString configuredKey(const char *key, const char *defaultText)
{
    return JsonConfigManager::instance()
        ->value(QString::fromLatin1(key), QString::fromUtf8(defaultText))
        .toString();
}

QKeySequence keySequenceFromText(const QString &text)
{
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

// Unregisters, then registers `text` unless it is empty. False only when a non-empty key failed.
bool reRegister(GlobalHotkey *hotkey, const QString &text)
{
    hotkey->unregisterHotkey();
    if (text.isEmpty())
        return true;
    return hotkey->setShortcut(keySequenceFromText(text));
}

} // namespace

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
        if (m_appState == Idle)
            holdScreensForNextCapture();
    });
    connect(m_recordHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onRecordScreen);
    connect(m_clipboardPasteHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::pasteClipboardImageToStickyNote);
}

void MainWindow::connectHotkeys()
{
    connect(m_pauseResumeHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onPauseResumeHotkey);
    connect(m_emergencyResetHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::emergencyReset);
    connect(m_lineToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(2); });
    connect(m_arrowToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(3); });
    connect(m_circleToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(4); });
    connect(m_rectangleToolHotkey, &GlobalHotkey::hotkeyPressed, this, [this] { onAnnotationToolHotkey(5); });
    connect(m_exitAnnotationHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::exitAnnotationMode);
    connect(m_escHotkey, &GlobalHotkey::hotkeyPressed, this, &MainWindow::onHiddenEscPressed);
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
        selector->releaseKeyboard();
        selector->releaseMouse();
        selector->hide();
        safeTransition(Idle, QStringLiteral("Screenshot cancelled by F1 hotkey"));
        m_escHotkey->unregisterHotkey();
        // The hidden selector lives on until the next selection replaces it; the capture keys
        // must not wait for that.
        restoreCaptureHotkeys();
        return;
    }
    onRegionCapture();
}

void MainWindow::onAIHotkey(int action)
{
    qDebug() << "[MainWindow] AI hotkey pressed, action:" << action;
    if (m_screenshotTool->isEditWindowVisible()) {
        switch (PendingAIAction(action)) {
        case PendingAIAction::Ocr: m_screenshotTool->triggerOcr(); break;
        case PendingAIAction::ExtractTable: m_screenshotTool->triggerExtractTable(); break;
        case PendingAIAction::ExtractFormula: m_screenshotTool->triggerExtractFormula(); break;
        case PendingAIAction::Translate: m_screenshotTool->triggerTranslate(); break;
        case PendingAIAction::Analyze: m_screenshotTool->triggerAnalyze(); break;
        case PendingAIAction::AIDialog: m_screenshotTool->triggerAIDialog(); break;
        case PendingAIAction::None: break;
        }
        return;
    }
    // Stored before the guard: a refused request leaves the action waiting in the controller.
    m_screenshotTool->setPendingAIAction(action);
    onRegionCapture();
}

void MainWindow::onAnnotationToolHotkey(int tool)
{
    if (m_appState != Recording || !m_recorder) {
        qDebug() << "[MainWindow] Annotation tool key ignored outside a recording";
        return;
    }
    m_recorder->setAnnotationTool(tool);
    m_annotationTool = tool;
}


void MainWindow::applyHotkeySettings()
{
    const QString screenshotKey = configuredKey("hotkeys/screenshot", "F1");
    const QString recordKey = configuredKey("hotkeys/record", "F3");
    const QString ocrKey = configuredKey("hotkeys/ocr", "Ctrl+O");
    const QString tableKey = configuredKey("hotkeys/extractTable", "Ctrl+E");
    const QString formulaKey = configuredKey("hotkeys/extractFormula", "Ctrl+M");
    const QString translateKey = configuredKey("hotkeys/translate", "Ctrl+T");
    const QString analyzeKey = configuredKey("hotkeys/analyze", "Ctrl+I");
    const QString aiDialogKey = configuredKey("hotkeys/aiDialog", "Ctrl+D");
    const QString pasteKey = configuredKey("hotkeys/clipboardPaste", "Ctrl+Shift+V");
    const QString saveToFolderKey = configuredKey("hotkeys/clipboardSaveToFolder", "Ctrl+Alt+S");

    QStringList failures;

    m_screenshotHotkey->unregisterHotkey();
    GlobalHotkeyFilter::instance()->clearWinMouseHotkey();
    const QString mode = configuredKey("hotkeys/screenshotMode", "keyboard");
    if (mode == QLatin1String("winLeft")) {
        GlobalHotkeyFilter::instance()->setWinMouseHotkey(1, m_screenshotHotkey);
    } else if (mode == QLatin1String("winMiddle")) {
        GlobalHotkeyFilter::instance()->setWinMouseHotkey(4, m_screenshotHotkey);
    } else if (mode == QLatin1String("winRight")) {
        GlobalHotkeyFilter::instance()->setWinMouseHotkey(2, m_screenshotHotkey);
    } else if (!screenshotKey.isEmpty() && !m_screenshotHotkey->setShortcut(keySequenceFromText(screenshotKey))) {
        failures << tr("截图 (%1)").arg(screenshotKey);
    }

    const struct
    {
        GlobalHotkey *hotkey;
        QString key;
        QString entry;
    } others[] = {
        {m_recordHotkey, recordKey, tr("录制 (%1)")},
        {m_ocrHotkey, ocrKey, QStringLiteral("OCR (%1)")},
        {m_extractTableHotkey, tableKey, tr("提取表格 (%1)")},
        {m_extractFormulaHotkey, formulaKey, tr("提取公式 (%1)")},
        {m_translateHotkey, translateKey, tr("翻译 (%1)")},
        {m_analyzeHotkey, analyzeKey, tr("解读 (%1)")},
        {m_aiDialogHotkey, aiDialogKey, tr("AI对话 (%1)")},
        {m_clipboardPasteHotkey, pasteKey, tr("剪贴板贴图 (%1)")},
        {m_clipboardSaveToFolderHotkey, saveToFolderKey, tr("剪贴板保存到文件夹 (%1)")},
    };
    for (const auto &other : others) {
        if (!reRegister(other.hotkey, other.key))
            failures << other.entry.arg(other.key);
    }

    if (m_appState == Recording)
        registerAnnotationHotkeys();

    if (m_stopRecordingAction)
        m_stopRecordingAction->setText(stopRecordingText());

    if (failures.isEmpty()) {
        qDebug() << "[MainWindow] All hotkeys registered";
        return;
    }
    qWarning() << "[MainWindow] ⚠️ Some hotkeys failed to register:" << failures;
    QString message;
    for (const QString &entry : qAsConst(failures))
        message += QStringLiteral("❌ ") + entry + QLatin1Char('\n');
    message += tr("\n💡 可在 设置 → 快捷键设置 中更改");
    const QString title = tr("快捷键冲突");
    QTimer::singleShot(2000, this, [this, title, message] {
        if (m_trayIcon && m_trayIcon->isVisible())
            m_trayIcon->showMessage(title, message, QSystemTrayIcon::Warning, 5000);
    });
}

QString MainWindow::stopRecordingText() const
{
    return tr("⏹ 停止录制 (%1)").arg(configuredKey("hotkeys/record", "F3"));
}

void MainWindow::registerAnnotationHotkeys()
{
    reRegister(m_pauseResumeHotkey, configuredKey("hotkeys/pauseResume", "F4"));
    reRegister(m_lineToolHotkey, configuredKey("hotkeys/lineTool", "Alt+I"));
    reRegister(m_arrowToolHotkey, configuredKey("hotkeys/arrowTool", "Alt+J"));
    reRegister(m_circleToolHotkey, configuredKey("hotkeys/circleTool", "Alt+O"));
    reRegister(m_rectangleToolHotkey, configuredKey("hotkeys/rectangleTool", "Alt+K"));
    reRegister(m_exitAnnotationHotkey, configuredKey("hotkeys/exitAnnotation", "Alt+Esc"));
}

void MainWindow::unregisterAnnotationHotkeys()
{
    for (GlobalHotkey *hotkey : {m_pauseResumeHotkey, m_lineToolHotkey, m_arrowToolHotkey, m_circleToolHotkey,
                                 m_rectangleToolHotkey, m_exitAnnotationHotkey})
        hotkey->unregisterHotkey();
}

void MainWindow::reregisterAIHotkeys()
{
    reRegister(m_ocrHotkey, configuredKey("hotkeys/ocr", "Ctrl+O"));
    reRegister(m_translateHotkey, configuredKey("hotkeys/translate", "Ctrl+T"));
    reRegister(m_extractTableHotkey, configuredKey("hotkeys/extractTable", "Ctrl+E"));
    reRegister(m_extractFormulaHotkey, configuredKey("hotkeys/extractFormula", "Ctrl+M"));
    reRegister(m_analyzeHotkey, configuredKey("hotkeys/analyze", "Ctrl+I"));
    reRegister(m_aiDialogHotkey, configuredKey("hotkeys/aiDialog", "Ctrl+D"));
}
