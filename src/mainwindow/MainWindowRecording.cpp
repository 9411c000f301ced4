// Starting a recording from the main window: the record key and button, the full-screen road
// with its countdown, the region road through a recording selector, the toolbar's region
// recording, and the cancellations before a recorder runs.
#include "mainwindow/MainWindow.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "recording/CameraCapture.h"
#include "recording/CountdownWindow.h"
#include "recording/RecorderControlWindow.h"
#include "recording/RecordingBorderWindow.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingHotkeyHintWindow.h"
#include "recording/RecordingStatusOverlay.h"
#include "recording/ScreenRecorder.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

QVariant configValue(const char *key, const QVariant &fallback)
{
    return JsonConfigManager::instance()->value(QLatin1String(key), fallback);
}

QString hotkeyText(const char *key, const char *fallback)
{
    return configValue(key, QLatin1String(fallback)).toString();
}

} // namespace

// The performance warning of a full-screen recording without a hardware encoder, asked before
// the countdown so that the box never stands in the recording.
void MainWindow::warnAboutRecordingPerformance(const QRect &area)
{
    if (!ScreenRecorder::performanceWarningDue(area))
        return;
    m_recordingPromptOpen = true;
    ScreenRecorder::showPerformanceWarning(area, nullptr);
    m_recordingPromptOpen = false;
}

void MainWindow::onRecordScreen()
{
    // The record key while the performance warning waits for its answer starts nothing more.
    if (m_recordingPromptOpen)
        return;
    if (m_countdownWindow) {
        m_countdownWindow->close();
        m_countdownWindow = nullptr;
        updateButtonStates();
        return;
    }
    // A full-screen start still waiting for its countdown (the encoder's detection, the
    // camera) is called off as a countdown is.
    if (cancelPendingFullScreenStart())
        return;
    if (m_appState == SelectingRegion && m_regionSelector) {
        m_regionSelector->clickStartRecordingButton();
        return;
    }
    if (m_appState == Recording) {
        stopCurrentRecording();
        return;
    }
    if (!canPerformAction(QStringLiteral("Record"), {Idle}))
        return;
    if (m_regionSelector) {
        tearDownSelector(m_regionSelector);
        m_regionSelector = nullptr;
    }
    if (m_currentRecordingWindow) {
        m_currentRecordingWindow->close();
        m_currentRecordingWindow = nullptr;
    }
    RecordingSettings settings;
    settings.quality = configValue("recorder/videoQuality", 1).toInt();
    settings.audioSource = configValue("recorder/audioSource", 1).toInt();
    settings.outputFormat = configValue("recorder/outputFormat", 0).toInt();
    settings.frameRate = configValue("recorder/frameRate", 15).toInt();
    const int recordMode = configValue("recorder/recordMode", 0).toInt();
    if (settings.frameRate < 1 || settings.frameRate > 120) {
        qWarning().noquote() << "[MainWindow] 无效的帧率设置:" << settings.frameRate << "，使用默认值15fps";
        settings.frameRate = 15;
        JsonConfigManager::instance()->setValue(QStringLiteral("recorder/frameRate"), 15);
        JsonConfigManager::instance()->save();
    }
    prepareRecording(settings, recordMode);
}

// Starts the chosen camera before the countdown so that the picture-in-picture shows at once,
// then `then` with it once it gave its first frame or 2.5 s passed (null when it did not start).
// Nothing waits meanwhile: the camera is looked at every 50 ms while the interface runs. The
// camera goes with `pending` when the start is called off.
void MainWindow::warmUpCamera(QObject *pending, std::function<void(CameraCapture *)> then)
{
    auto *camera = new CameraCapture(pending);
    const QString deviceId = configValue("recorder/cameraDeviceId", QString()).toString();
    bool started = false;
    if (!deviceId.isEmpty()) {
        started = camera->startCaptureByDeviceId(deviceId);
    } else {
        QSettings legacy(QStringLiteral("Skarbo"), QStringLiteral("ScreenRecorder"));
        started = camera->startCapture(legacy.value(QStringLiteral("cameraIndex"), 0).toInt());
    }
    if (!started) {
        qWarning() << "[MainWindow] ❌ Camera failed to start";
        delete camera;
        then(nullptr);
        return;
    }
    auto *poll = new QTimer(pending);
    auto waited = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, pending, [this, camera, poll, waited, then] {
        if (camera->currentFrame().isNull() && (*waited += 50) < 2500)
            return;
        poll->stop();
        poll->deleteLater();
        if (camera->currentFrame().isNull()) {
            qWarning() << "[MainWindow] ⚠️ Camera started but no frame after" << *waited << "ms";
            qWarning() << "[MainWindow] Will retry during recording start...";
        }
        camera->setParent(this);
        then(camera);
    });
    poll->start(50);
}

bool MainWindow::cancelPendingFullScreenStart()
{
    if (!m_pendingFullScreenStart)
        return false;
    qInfo() << "[MainWindow] Full-screen recording called off before its countdown";
    m_pendingFullScreenStart->deleteLater();
    m_pendingFullScreenStart = nullptr;
    updateButtonStates();
    return true;
}

void MainWindow::prepareFullScreenRecording(const RecordingSettings &settings, const QRect &area, QPointer<QScreen> screen)
{
    cancelPendingFullScreenStart();
    auto *pending = new QObject(this);
    m_pendingFullScreenStart = pending;
    // Whether the performance warning is due depends on the encoder: a first recording on a
    // fresh profile waits for its detection, which runs off the GUI thread.
    ScreenRecorder::whenEncoderKnown(pending, [this, pending, settings, area, screen] {
        warnAboutRecordingPerformance(area);
        if (m_pendingFullScreenStart != pending)
            return;
        if (!screen) {
            cancelPendingFullScreenStart();
            return;
        }
        auto countdown = [this, pending, settings, area, screen](CameraCapture *camera) {
            // Called off meanwhile, its screen gone, or another capture begun while it waited.
            if (m_pendingFullScreenStart != pending || !screen || m_appState != Idle) {
                delete camera;
                if (m_pendingFullScreenStart == pending)
                    cancelPendingFullScreenStart();
                return;
            }
            m_pendingFullScreenStart = nullptr;
            pending->deleteLater();
            showFullScreenCountdown(settings, area, screen, camera);
        };
        if (configValue("recorder/pipEnabled", false).toBool())
            warmUpCamera(pending, countdown);
        else
            countdown(nullptr);
    });
}

void MainWindow::prepareRecording(const RecordingSettings &settings, int recordMode)
{
    if (!ScreenRecorder::ensureFfmpegAvailable(this))
        return;
    m_annotationTool = 0;

    if (recordMode == 1) {
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            qWarning() << "[MainWindow] 无法获取光标所在屏幕，使用主屏幕";
            screen = QGuiApplication::primaryScreen();
        }
        if (!screen) {
            qWarning() << "[MainWindow] 无法获取屏幕信息";
            return;
        }
        prepareFullScreenRecording(settings, screen->geometry(), screen);
        return;
    }

    safeTransition(SelectingRegion, QStringLiteral("User selecting recording region"));
    if (m_escHotkey)
        m_escHotkey->unregisterHotkey();
    m_screenshotTool->startRegionSelection(1);
    RegionSelector *selector = m_screenshotTool->regionSelector();
    if (!selector) {
        qWarning() << "[MainWindow] Failed to create region selector for recording";
        safeTransition(Idle, QStringLiteral("Region selector creation failed"));
        return;
    }
    m_regionSelector = selector;
    QPointer<RegionSelector> guarded = selector;
    connect(selector, &RegionSelector::startRecordingRequested, this,
            [this, settings](QRect rect) { startRegionRecording(rect, settings); });
    connect(selector, &RegionSelector::selectionCancelled, this, [this, guarded] { onRegionSelectionCancelled(guarded); });
    connect(selector, &QObject::destroyed, this, &MainWindow::onRegionSelectorDestroyed);
    selector->startSelection();
}

void MainWindow::showFullScreenCountdown(const RecordingSettings &settings, const QRect &area, QPointer<QScreen> screen,
                                         CameraCapture *camera)
{
    auto *countdown = new CountdownWindow(3);
    m_countdownWindow = countdown;
    updateButtonStates();
    // The recorder gets ready during the countdown (it takes over the camera), so that the
    // recording starts as the countdown goes; it becomes the current recorder then.
    QPointer<ScreenRecorder> recorder = newFullScreenRecorder(area, settings, screen, camera);
    auto finished = std::make_shared<bool>(false);
    QPointer<QScreen> target = screen;
    connect(countdown, &CountdownWindow::countdownFinished, this, [this, finished, area, target, recorder] {
        *finished = true;
        m_countdownWindow = nullptr;
        if (!recorder)
            return;
        // The recording's time starts here and its first frame is taken now, while the
        // windows around the recording are still being built.
        recorder->markStart();
        startFullScreenRecording(area, target, recorder);
    });
    connect(countdown, &QObject::destroyed, this, [this, finished, recorder] {
        m_countdownWindow = nullptr;
        // A cancelled countdown leaves the prepared recorder (and its camera) to nobody.
        if (!*finished && recorder)
            recorder->deleteLater();
        updateButtonStates();
    });
    // Placed before it shows: without a compositor it paints the desktop it covers.
    centreOn(countdown, area);
    countdown->show();
    countdown->startCountdown();
    QTimer::singleShot(0, recorder.data(), [recorder] { recorder->prepareRecording(); });
}

void MainWindow::configureRecorder(ScreenRecorder *recorder, const QRect &area, QScreen *screen,
                                   const RecordingSettings &settings)
{
    recorder->setRecordingArea(area);
    // A selection on monitors of different ratios may begin inside a logical pixel: the
    // selector knows its device pixels.
    if (const RegionSelector *selector = m_screenshotTool ? m_screenshotTool->regionSelector() : nullptr)
        recorder->setRecordingDevicePixels(selector->mixedFrameDevicePixelsOf(area));
    recorder->setTargetScreen(screen);
    const QPointer<ScreenRecorder> guarded = recorder;
    connect(recorder, &ScreenRecorder::recordedAreaLost, this, [this, guarded] { onRecordedAreaLost(guarded); });
    recorder->setFrameRate(settings.frameRate);
    recorder->setVideoQuality(settings.quality);
    recorder->setAudioSource(settings.audioSource);
    recorder->setOutputFormat(settings.outputFormat);
}

void MainWindow::applyRecordingVolumes(ScreenRecorder *recorder, const RecordingSettings &settings)
{
    if (settings.audioSource == 3)
        recorder->setVolumes(configValue("recorder/systemVolume", 100).toInt(),
                             configValue("recorder/microphoneVolume", 150).toInt());
}

// What the recorder tells of ffmpeg's failures goes to the tray.
void MainWindow::reportEncoderProblems(ScreenRecorder *recorder, const QString &title)
{
    connect(recorder, &ScreenRecorder::encoderFailed, this, [this, title](const QString &message) {
        if (m_trayIcon)
            m_trayIcon->showMessage(title, message, QSystemTrayIcon::Warning, 5000);
    });
}

void MainWindow::onRecordedAreaLost(QPointer<ScreenRecorder> recorder)
{
    if (!recorder)
        return;
    const RecorderState state = recorder->state();
    if (state == RecorderState::Recording || state == RecorderState::Paused || recorder->isStarting()) {
        // Stopped as by the record key: what was recorded is kept and offered for saving, with
        // the reason told first (the recorder's end note).
        if (recorder == m_recorder && m_appState == Recording) {
            qWarning() << "[MainWindow] The recorded area left every monitor, stopping the recording";
            stopCurrentRecording();
        }
        return;
    }
    if (state != RecorderState::Idle)
        return;
    // Still counting down: nothing is recorded yet, the start is called off.
    qWarning() << "[MainWindow] The area to record left every monitor during the countdown, recording cancelled";
    if (recorder == m_recorder) {
        cancelPendingRegionRecording();
    } else if (m_countdownWindow) {
        // The full-screen road: the closed countdown releases its prepared recorder.
        m_countdownWindow->close();
        m_countdownWindow = nullptr;
        updateButtonStates();
    }
    tellScreensChanged(tr("录制区域已不在任何显示器上，录制已取消。"));
}

void MainWindow::tellScreensChanged(const QString &text)
{
    if (m_trayIcon)
        m_trayIcon->showMessage(tr("显示器已变化"), text, QSystemTrayIcon::Warning, 5000);
}

void MainWindow::notifyRecordingStarted(const QString &title)
{
    if (m_trayIcon)
        m_trayIcon->showMessage(title,
                                tr("再按 %1 停止录制\n右键托盘图标也可停止").arg(hotkeyText("hotkeys/record", "F3")),
                                QSystemTrayIcon::Information, 4000);
}

ScreenRecorder *MainWindow::newFullScreenRecorder(const QRect &area, const RecordingSettings &settings,
                                                  QScreen *targetScreen, CameraCapture *camera)
{
    auto *recorder = new ScreenRecorder;
    configureRecorder(recorder, area, targetScreen, settings);
    recorder->setPipEnabled(configValue("recorder/pipEnabled", false).toBool());
    if (camera)
        recorder->setPrewarmedCamera(camera);
    applyRecordingVolumes(recorder, settings);
    recorder->setOutputPath(RecordingFiles::temporaryOutputPath());
    return recorder;
}

void MainWindow::startFullScreenRecording(const QRect &area, QScreen *targetScreen, ScreenRecorder *recorder)
{
    transitionToState(Recording, QStringLiteral("Starting fullscreen recording"));
    hide();
    RecordingObjects objects;
    objects.recorder = recorder;

    auto *overlay = new RecordingStatusOverlay(recorder, area);
    QScreen *geometryScreen = targetScreen ? targetScreen : QGuiApplication::primaryScreen();
    if (geometryScreen)
        overlay->setScreenGeometry(geometryScreen->geometry());
    overlay->showOutsideRecording();
    objects.overlay = overlay;

    if (configValue("recorder/showHotkeyHint", true).toBool()) {
        auto *hint = new RecordingHotkeyHintWindow;
        hint->setHotkeys(hotkeyText("hotkeys/record", "F3"), hotkeyText("hotkeys/pauseResume", "F4"),
                         hotkeyText("hotkeys/lineTool", "Alt+I"), hotkeyText("hotkeys/arrowTool", "Alt+J"),
                         hotkeyText("hotkeys/circleTool", "Alt+O"), hotkeyText("hotkeys/rectangleTool", "Alt+K"),
                         hotkeyText("hotkeys/exitAnnotation", "Alt+Esc"));
        hint->showAtBottomLeft(targetScreen);
        objects.hint = hint;
    }

    // Connected before the control window exists, so that the main window tidies its own
    // windows before the control window's save dialog opens.
    auto shared = std::make_shared<RecordingObjects>();
    connect(recorder, &ScreenRecorder::annotationToolChanged, this, [this](int tool) { m_annotationTool = tool; });
    connect(recorder, &ScreenRecorder::recordingError, this,
            [this, shared](const QString &error) { onFullScreenRecordingError(error, *shared); });
    connect(recorder, &ScreenRecorder::gifConversionStarted, this, [shared] {
        for (const QPointer<QWidget> &w : {shared->overlay, shared->hint, shared->control})
            if (w)
                w->hide();
    });
    connect(recorder, &ScreenRecorder::recordingStopped, this,
            [this, shared](const QString &file) { onFullScreenRecordingStopped(file, *shared); });
    reportEncoderProblems(recorder, tr("录制失败"));

    const bool controlWanted = configValue("recorder/showControlWindowInFullscreen", true).toBool()
                               || hotkeyText("hotkeys/record", "F3").isEmpty();
    if (controlWanted) {
        auto *control = new RecorderControlWindow(recorder, nullptr, nullptr, false);
        control->setAttribute(Qt::WA_DeleteOnClose);
        if (targetScreen) {
            const QRect g = targetScreen->geometry();
            control->move(g.right() - control->width() - 50, g.bottom() - control->height() - 50);
        }
        control->show();
        control->raise();
        objects.control = control;
    }
    m_currentRecordingWindow = objects.control;
    m_recorder = recorder;
    *shared = objects;
    updateTrayRecordingState(true);

    if (recorder->startRecording()) {
        notifyRecordingStarted(tr("全屏录制已开始"));
        return;
    }
    qCritical() << "[MainWindow] ❌ Failed to start recording! Rolling back...";
    transitionToState(Idle, QStringLiteral("Failed to start recording"));
    discardRecording(objects);
    updateTrayRecordingState(false);
}

void MainWindow::centreOn(QWidget *window, const QRect &area)
{
    const QPoint centre = area.center();
    window->move(centre.x() - window->width() / 2, centre.y() - window->height() / 2);
}

QScreen *MainWindow::screenForArea(const QRect &rect)
{
    if (QScreen *screen = QGuiApplication::screenAt(rect.center()))
        return screen;
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect overlap = screen->geometry().intersected(rect);
        const qint64 size = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (!best || size > bestArea) {
            best = screen;
            bestArea = size;
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}

void MainWindow::startRegionRecording(const QRect &rect, const RecordingSettings &settings)
{
    transitionToState(Recording, QStringLiteral("Starting recording"));
    QScreen *screen = screenForArea(rect);
    hide();
    QPointer<RegionSelector> selector = m_regionSelector;
    if (selector) {
        selector->detachControlBarForRecording();
        QTimer::singleShot(10, selector, [selector] {
            if (selector)
                selector->updateToolbarPosition();
        });
    }
    auto *recorder = new ScreenRecorder;
    configureRecorder(recorder, rect, screen, settings);
    applyRecordingVolumes(recorder, settings);
    auto *border = new RecordingBorderWindow(rect);
    border->show();
    m_recordingBorderWindow = border;
    m_recorder = recorder;
    recorder->setOutputPath(RecordingFiles::temporaryOutputPath());
    QPointer<QTimer> refresh = new QTimer(this);

    RecordingObjects objects;
    objects.recorder = recorder;
    objects.border = border;
    objects.selector = selector;
    connect(recorder, &ScreenRecorder::gifConversionStarted, this, [objects] {
        if (objects.border)
            objects.border->hide();
        if (objects.selector)
            objects.selector->hide();
    });

    auto *countdown = new CountdownWindow(3);
    centreOn(countdown, rect);
    countdown->show();
    countdown->startCountdown();
    m_countdownWindow = countdown;
    // Ready when the countdown runs out: the recording then starts at once.
    QTimer::singleShot(0, recorder, [recorder] { recorder->prepareRecording(); });
    auto finished = std::make_shared<bool>(false);
    const QPointer<ScreenRecorder> preparing = recorder;
    connect(countdown, &QObject::destroyed, this, [this, finished, preparing] {
        m_countdownWindow = nullptr;
        // Called off before its end: the recording stays pending, but nothing records meanwhile
        // (the sound captures the preparation started end, and what they wrote goes).
        if (!*finished && preparing)
            preparing->cancelPreparation();
    });
    if (selector)
        selector->setEscEnabled(false);
    connect(countdown, &CountdownWindow::countdownFinished, this, [this, objects, refresh, finished] {
        *finished = true;
        onRegionCountdownFinished(objects, refresh);
    });

    if (selector) {
        QPointer<ScreenRecorder> guardedRecorder = recorder;
        connect(selector, &RegionSelector::pauseResumeRecordingRequested, this,
                [this, guardedRecorder] { onRegionPauseResume(guardedRecorder); });
        connect(selector, &RegionSelector::stopRecordingRequested, this, [this, refresh] {
            stopCurrentRecording();
            if (refresh) {
                refresh->stop();
                refresh->deleteLater();
            }
        });
        connect(selector, &RegionSelector::annotationToolRequested, this, [this, guardedRecorder](int tool) {
            if (!guardedRecorder)
                return;
            guardedRecorder->setAnnotationTool(tool);
            m_annotationTool = tool;
        });
        connect(selector, &RegionSelector::annotationUndoRequested, this, [guardedRecorder] {
            if (guardedRecorder)
                guardedRecorder->undoLastAnnotation();
        });
    }
    connect(recorder, &ScreenRecorder::annotationToolChanged, this, [this](int tool) { m_annotationTool = tool; });
    connect(recorder, &ScreenRecorder::recordingError, this,
            [this, objects](const QString &error) { onRegionRecordingError(error, objects); });
    connect(recorder, &ScreenRecorder::recordingStopped, this,
            [this, objects](const QString &file) { onRegionRecordingStopped(file, objects); });
    reportEncoderProblems(recorder, tr("录制错误"));
}

void MainWindow::onRegionCountdownFinished(const RecordingObjects &objects, QPointer<QTimer> refreshTimer)
{
    m_countdownWindow = nullptr;
    if (objects.selector)
        objects.selector->setEscEnabled(true);
    if (!objects.recorder || !objects.border || !objects.selector) {
        qDebug() << "[MainWindow] Region countdown finished, but the recording's objects are gone";
        return;
    }
    if (objects.recorder->startRecording()) {
        if (auto *border = qobject_cast<RecordingBorderWindow *>(objects.border.data()))
            border->setRecordingActive(true);
        objects.selector->setRecordingState(1, 0);
        if (refreshTimer) {
            const QPointer<RegionSelector> selector = objects.selector;
            const QPointer<ScreenRecorder> recorder = objects.recorder;
            connect(refreshTimer, &QTimer::timeout, this, [selector, recorder] {
                if (!selector || !recorder)
                    return;
                selector->setRecordingState(recorder->state() == RecorderState::Recording ? 1 : 2,
                                            int(recorder->recordingDuration() / 1000));
            });
            refreshTimer->start(500);
        }
        notifyRecordingStarted(tr("区域录制已开始"));
        return;
    }
    qCritical() << "[MainWindow] ❌ Failed to start recording in area! Rolling back...";
    if (objects.border)
        objects.border->close();
    if (objects.selector)
        objects.selector->close();
    if (objects.recorder)
        objects.recorder->deleteLater();
    m_recorder = nullptr;
    m_currentRecordingWindow = nullptr;
    transitionToState(Idle, QStringLiteral("Failed to start recording"));
}

void MainWindow::onToolbarRecordingRequested(const QRect &rect, bool fullscreen)
{
    RecordingSettings settings;
    settings.quality = configValue("recorder/videoQuality", 1).toInt();
    settings.audioSource = configValue("recorder/audioSource", 1).toInt();
    settings.outputFormat = configValue("recorder/outputFormat", 0).toInt();
    settings.frameRate = configValue("recorder/frameRate", 60).toInt();
    if (fullscreen) {
        prepareRecording(settings, 1);
        return;
    }
    if (!ScreenRecorder::ensureFfmpegAvailable(this))
        return;
    if (m_recordingPromptOpen)
        return;
    warnAboutRecordingPerformance(rect);
    QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    safeTransition(Recording, QStringLiteral("Recording started from screenshot toolbar"));
    hide();
    startToolbarRegionRecording(rect, settings, screen);
}

void MainWindow::startToolbarRegionRecording(const QRect &area, const RecordingSettings &settings, QScreen *targetScreen)
{
    auto *recorder = new ScreenRecorder;
    configureRecorder(recorder, area, targetScreen, settings);
    recorder->setPipEnabled(false);
    // The volumes the settings page shows, as on the other roads (the recorder's own
    // microphone default would clip a normal voice).
    applyRecordingVolumes(recorder, settings);
    recorder->setOutputPath(RecordingFiles::temporaryOutputPath());
    auto *border = new RecordingBorderWindow(area);
    border->show();
    auto *control = new RecorderControlWindow(recorder, border, nullptr, false);
    control->setAttribute(Qt::WA_DeleteOnClose);
    QScreen *screen = targetScreen ? targetScreen : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect g = screen->geometry();
        control->move(g.right() - control->width() - 50, g.bottom() - control->height() - 50);
    }
    control->show();
    m_currentRecordingWindow = control;
    m_recorder = recorder;

    RecordingObjects objects;
    objects.recorder = recorder;
    objects.border = border;
    objects.control = control;
    connect(control, &QObject::destroyed, this, [this, objects] { onControlWindowDestroyed(objects); });
    reportEncoderProblems(recorder, tr("录制错误"));
    // No countdown on this road: the recording gets ready at once, and the bar's start, which
    // comes while it does, counts the recording from the user's press of start, with its sound
    // from then on (waiting for the first sound or for the encoder would lose what the user
    // did first). A start that fails once the recording is ready is told through
    // recordingError, after the bar has shown it.
    QTimer::singleShot(0, recorder, [recorder] { recorder->prepareRecording(); });
    connect(recorder, &ScreenRecorder::recordingError, this, [this, objects] {
        QTimer::singleShot(0, this, [this, objects] {
            if (objects.recorder && objects.recorder->state() == RecorderState::Idle && !objects.recorder->isStarting())
                abandonToolbarRecording(objects);
        });
    });
    QPointer<RecorderControlWindow> guardedControl = control;
    QTimer::singleShot(0, control, [this, guardedControl, objects] {
        if (!guardedControl || !objects.recorder)
            return;
        guardedControl->startRecordingIfIdle();
        if (!objects.recorder)
            return;
        const RecorderState state = objects.recorder->state();
        if (state == RecorderState::Recording || state == RecorderState::Paused || objects.recorder->isStarting())
            return;
        abandonToolbarRecording(objects);
    });
}

void MainWindow::abandonToolbarRecording(const RecordingObjects &objects)
{
    // Once only, and only for the recording it belongs to.
    if (!objects.recorder || m_recorder != objects.recorder)
        return;
    qCritical() << "[MainWindow] Failed to auto-start region recording from toolbar";
    discardRecording(objects);
    transitionToState(Idle, QStringLiteral("Failed to auto-start region recording"));
}

void MainWindow::onRegionSelectionCancelled(QPointer<RegionSelector> selector)
{
    safeTransition(Idle, QStringLiteral("Region selection cancelled"));
    m_regionSelector = nullptr;
    applyGlobalEscRule();
    if (selector)
        selector->close();
}

void MainWindow::onRegionSelectorDestroyed(QObject *selector)
{
    // The selector of an earlier selection is deleted late, once the next one has opened: its
    // end says nothing about the selector in use.
    if (m_regionSelector && m_regionSelector.data() != selector)
        return;
    if (m_appState == SelectingRegion) {
        safeTransition(Idle, QStringLiteral("Region selector destroyed unexpectedly"));
        applyGlobalEscRule();
    }
    m_regionSelector = nullptr;
}

void MainWindow::cancelPendingRegionRecording()
{
    if (m_countdownWindow) {
        m_countdownWindow->close();
        m_countdownWindow = nullptr;
    }
    if (m_recordingBorderWindow) {
        m_recordingBorderWindow->close();
        m_recordingBorderWindow->deleteLater();
        m_recordingBorderWindow = nullptr;
    }
    if (m_regionSelector) {
        QObject::disconnect(m_regionSelector, nullptr, nullptr, nullptr);
        m_regionSelector->hide();
        m_regionSelector->deleteLater();
        m_regionSelector = nullptr;
    }
    if (m_recorder) {
        m_recorder->deleteLater();
        m_recorder = nullptr;
    }
    transitionToState(Idle, QStringLiteral("Cancelled before recording start"));
    applyHotkeySettings();
    applyGlobalEscRule();
}
