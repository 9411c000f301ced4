// The tray program: the start-up of tray mode after the common start, its event loop and its
// ordered shutdown. Built into libskarbo_program.so, which the executable loads for it.
#include "app/Application.h"
#include "app/Logging.h"
#include "app/Startup.h"
#include "ai/AIDebugLauncher.h"
#include "ai/TableDebugLauncher.h"
#include "capture/ImageWriter.h"
#include "capture/SelectorDebugLauncher.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"
#include "history/HistoryDatabase.h"
#include "history/OcrIndexManager.h"
#include "mainwindow/MainWindow.h"
#include "ocr/LocalTextRecognitionService.h"
#include "ocr/OcrDebugLauncher.h"
#include "ocr/OcrEngine.h"
#include "platform/AutoStartEntry.h"
#include "platform/InstanceChannel.h"
#include "platform/PartialFileJournal.h"
#include "platform/UnixSignalWatcher.h"
#include "recording/ScreenRecorder.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeManager.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

// The program's cache (thumbnails of the history) is the user's alone.
void makePrivateFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

int runTray(bool autostart)
{
    if (autostart)
        QThread::sleep(10);

    setupLogging();
    qInstallMessageHandler(messageHandler);

    if (InstanceChannel::folder().isEmpty()) {
        // Without a folder of the user's own there is no lock, and two instances would share the
        // history and the settings: the user is told what to fix instead.
        const QString why = InstanceChannel::unavailableReason();
        qCritical().noquote() << "[Main]" << why;
        QMessageBox::critical(nullptr, QStringLiteral("Skarbo"), why);
        return 1;
    }
    QLockFile lock(singleInstanceLockPath());
    if (acquireSingleInstance(lock, InstanceChannel::serverName()) != InstanceResult::Acquired)
        return 0;
    AppLife::registerExitShutdown(true, &lock);
    // The keyring answers while the rest starts; the AI service keys open when it has.
    JsonConfigManager::instance()->startOpeningCredentials();

    AppLife::setWindowIcon();
    ThemeManager::instance()->applyThemeGlobally();
    runHistoryMigration(QCoreApplication::applicationDirPath() + QStringLiteral("/ScreenshotHistory"));

    OcrIndexManager::instance()->cleanupOrphanedEntries();
    HistoryDatabase::instance()->initialize();
    // Only one instance of this user writes history images: half-written ones are leftovers.
    // Looking for them lists the whole image folder, which grows with the history: beside
    // the start, not before it.
    (void)QtConcurrent::run([folder = HistoryDatabase::resolveImageFolder()] {
        ImageWriter::removeStaleTemporaryFiles(folder);
        // What exports and saves of a run that was killed left beside the user's files.
        PartialFileJournal::sweep();
    });
    makePrivateFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // An autostart entry of an earlier version lacks TryExec, which keeps sessions from trying to
    // start the program once it has been uninstalled.
    (void)QtConcurrent::run([executable = QCoreApplication::applicationFilePath()] {
        AutoStartEntry *entry = AutoStartEntry::instance();
        if (!entry->addMissingTryExec(executable))
            qWarning() << "[AutoStart] ❌ Failed to update autostart entry!" << entry->location();
    });

    QTimer detectorCacheTimer;
    detectorCacheTimer.setInterval(30000);
    QObject::connect(&detectorCacheTimer, &QTimer::timeout, [] { WindowDetector::cleanupExpiredWPFCache(); });
    detectorCacheTimer.start();

    QTimer::singleShot(5000, [] { ScreenRecorder::preDetectAudioDevicesAsync(); });
    // A fresh profile knows no encoder yet: it is found in the background before the first
    // recording asks for it.
    QTimer::singleShot(2000, [] { ScreenRecorder::preDetectEncoderAsync(); });

    QApplication::setQuitOnLastWindowClosed(false);

    // A logout (SIGTERM) or Ctrl+C (SIGINT) ends the event loop like the quit command.
    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, qApp, [](int signalNumber) {
        qInfo() << "[Main] Termination signal" << signalNumber << "received, shutting down";
        QCoreApplication::quit();
    });

    auto mainWindow = std::make_unique<MainWindow>();
    scheduleDebugSelectorFromEnvironment();
    scheduleDebugOcrFromEnvironment();
    scheduleDebugTableFromEnvironment();
    scheduleDebugAIFromEnvironment();
    const int exitCode = QCoreApplication::exec();

    AppLife::beginShutdown();
    WindowDetector::cleanupExpiredWPFCache();
    JsonConfigManager::instance()->save();
    OcrEngine::destroyInstance();
    ThemeManager::destroyInstance();
    LanguageManager::destroyInstance();
    closeLogging();
    lock.unlock();
    mainWindow.reset();
    return exitCode;
}

} // namespace

// The module's services for the windows that the executable's part opens (the image viewer).
extern "C" Q_DECL_EXPORT void skarboProgramLoaded()
{
    static LocalTextRecognitionService recognition;
    TextRecognitionService::provide(&recognition);
    MainWindow::installComponentDownloadHooks();
}

extern "C" Q_DECL_EXPORT int skarboRunTray(bool autostart)
{
    return runTray(autostart);
}

extern "C" Q_DECL_EXPORT bool skarboLoadStillRunning()
{
    return OcrEngine::isWarmupRunning();
}
