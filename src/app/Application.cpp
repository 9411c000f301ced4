#include "app/Application.h"

#include "app/Logging.h"
#include "app/RuntimeCheck.h"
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
#include "ocr/OcrDebugLauncher.h"
#include "ocr/OcrEngine.h"
#include "platform/ExitCleanup.h"
#include "platform/FrameMemory.h"
#include "platform/InstanceChannel.h"
#include "platform/UnixSignalWatcher.h"
#include "recording/ScreenRecorder.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeManager.h"
#include "viewer/ImageFile.h"
#include "viewer/ImageViewerWindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QIcon>
#include <QImageReader>
#include <QLockFile>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <future>
#include <memory>

namespace {

const char *const kAppIcon = ":/icons/resources/icons/app.ico";
constexpr int kImageAllocationLimitMb = 1024;

// Set once main's own shutdown has begun; the exit routine then has nothing to do.
bool g_orderlyShutdown = false;
QLockFile *g_instanceLock = nullptr;

// When the process ends through exit() without returning from the event loop (Qt's X11
// layer does so when the display connection breaks, at logout or when the X server dies),
// the configuration is still saved, the log gets its trailer and the lock is released.
void registerExitShutdown(bool trayMode)
{
    ExitCleanup::add([trayMode] {
        if (g_orderlyShutdown)
            return;
        g_orderlyShutdown = true;
        qWarning() << "[Main] Exiting outside the event loop, closing down";
        if (trayMode)
            JsonConfigManager::instance()->save();
        closeLogging();
        if (g_instanceLock)
            g_instanceLock->unlock();
    });
}

// The program's cache (thumbnails of the history) is the user's alone.
void makePrivateFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

int runImageViewer(QApplication &app, const StartOptions &options, std::future<QImage> &decoded)
{
    const QString &imagePath = options.imagePath;
    setupLogging();
    qInstallMessageHandler(messageHandler);
    registerExitShutdown(false);
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kAppIcon)));
    MainWindow::installComponentDownloadHooks();

    const QPixmap pixmap = QPixmap::fromImage(decoded.get());
    if (pixmap.isNull()) {
        qCritical() << "[Main] Failed to load image:" << imagePath;
        closeLogging();
        return 1;
    }
    auto *viewer = new ImageViewerWindow(pixmap, imagePath, nullptr, options.imageNativePath);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    QApplication::setQuitOnLastWindowClosed(true);
    const int result = app.exec();
    g_orderlyShutdown = true;
    closeLogging();
    return result;
}

int runTray(QApplication &app, bool autostart)
{
    if (autostart)
        QThread::sleep(10);

    setupLogging();
    qInstallMessageHandler(messageHandler);

    QLockFile lock(singleInstanceLockPath());
    if (acquireSingleInstance(lock, InstanceChannel::serverName()) != InstanceResult::Acquired)
        return 0;
    g_instanceLock = &lock;
    registerExitShutdown(true);

    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kAppIcon)));
    ThemeManager::instance()->applyThemeGlobally();
    runHistoryMigration(QCoreApplication::applicationDirPath() + QStringLiteral("/ScreenshotHistory"));

    OcrIndexManager::instance()->cleanupOrphanedEntries();
    HistoryDatabase::instance()->initialize();
    // Only one instance of this user writes history images: half-written ones are leftovers.
    ImageWriter::removeStaleTemporaryFiles(HistoryDatabase::resolveImageFolder());
    makePrivateFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));

    QTimer detectorCacheTimer;
    detectorCacheTimer.setInterval(30000);
    QObject::connect(&detectorCacheTimer, &QTimer::timeout, [] { WindowDetector::cleanupExpiredWPFCache(); });
    detectorCacheTimer.start();

    QTimer::singleShot(5000, [] { ScreenRecorder::preDetectAudioDevicesAsync(); });

    QApplication::setQuitOnLastWindowClosed(false);

    // A logout (SIGTERM) or Ctrl+C (SIGINT) ends the event loop like the quit command.
    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &app, [](int signalNumber) {
        qInfo() << "[Main] Termination signal" << signalNumber << "received, shutting down";
        QCoreApplication::quit();
    });

    auto mainWindow = std::make_unique<MainWindow>();
    scheduleDebugSelectorFromEnvironment();
    scheduleDebugOcrFromEnvironment();
    scheduleDebugTableFromEnvironment();
    scheduleDebugAIFromEnvironment();
    const int exitCode = app.exec();

    g_orderlyShutdown = true;
    WindowDetector::cleanupExpiredWPFCache();
    JsonConfigManager::instance()->save();
    OcrEngine::destroyInstance();
    ThemeManager::destroyInstance();
    LanguageManager::destroyInstance();
    closeLogging();
    lock.unlock();
    g_instanceLock = nullptr;
    mainWindow.reset();
    return exitCode;
}

} // namespace

int skarboMain(int argc, char *argv[])
{
    FrameMemory::keepFrameBuffersWarm();
    QApplication app(argc, argv);
    qInstallMessageHandler(earlyMessageHandler);
    // Qt refuses to decode images above 128 MB by default, which is less than a 6000 x 6000
    // photo needs; allow large images to be opened, viewed and pinned.
    QImageReader::setAllocationLimit(kImageAllocationLimitMb);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());

    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const StartOptions options = scanArguments(arguments);
    std::future<QImage> decoded;
    if (!options.imagePath.isEmpty())
        // The image of `skarbo IMAGE` is read and decoded on a thread of its own from the start
        // of the program, beside the rest of the start-up; it is read through the operating
        // system's name of the file, which need not be valid UTF-8.
        decoded = std::async(std::launch::async, ImageFile::read, options.imageNativePath);

    QStringList missingLibraries;
    if (!checkRuntimeDependencies(requiredRuntimeLibraries(), missingLibraries)) {
        std::fputs("[Main] WARNING: Missing required DLL(s):\n", stderr);
        for (const QString &name : qAsConst(missingLibraries))
            std::fprintf(stderr, "  - %s\n", name.toLocal8Bit().constData());
        if (showRuntimeMissingDialog(missingLibraries))
            return 0;
    }

    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.13.10"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));

    LanguageManager::instance()->loadSavedLanguage();

    if (decoded.valid())
        return runImageViewer(app, options, decoded);
    return runTray(app, options.autostart);
}
