#include "app/Application.h"

#include "app/Logging.h"
#include "app/OpeningImage.h"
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
#include "viewer/ImageViewerWindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QIcon>
#include <QImageReader>
#include <QLockFile>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>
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

// The check of the run-time libraries; false when the user chose to download missing ones, which
// ends the program.
bool runtimeLibrariesAccepted()
{
    QStringList missingLibraries;
    if (checkRuntimeDependencies(requiredRuntimeLibraries(), missingLibraries))
        return true;
    std::fputs("[Main] WARNING: Missing required DLL(s):\n", stderr);
    for (const QString &name : qAsConst(missingLibraries))
        std::fprintf(stderr, "  - %s\n", name.toLocal8Bit().constData());
    return !showRuntimeMissingDialog(missingLibraries);
}

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.13.10"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
}

// What the viewer's first frame does without: the run-time check, the interface language, the
// log and the window icon. False when the program is to end.
bool finishViewerStartUp()
{
    if (!runtimeLibrariesAccepted())
        return false;
    LanguageManager::instance()->loadSavedLanguage();
    setupLogging();
    qInstallMessageHandler(messageHandler);
    registerExitShutdown(false);
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kAppIcon)));
    MainWindow::installComponentDownloadHooks();
    return true;
}

// `skarbo IMAGE`: the picture is decoded from the start, beside the rest (a large JPEG first at
// about the screen's size), and the window comes up while it decodes and shows it before
// anything else of the program is set up.
int runImageViewer(QApplication &app, const StartOptions &options)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() * screen->devicePixelRatio() : QSize();
    // Read through the operating system's name of the file, which need not be valid UTF-8.
    OpeningImage opening(options.imageNativePath, room);
    const auto failed = [&options] {
        qCritical() << "[Main] Failed to load image:" << options.imagePath;
    };
    // No window for a file that is no image at all.
    if (!opening.readable()) {
        if (!finishViewerStartUp())
            return 0;
        failed();
        closeLogging();
        return 1;
    }
    auto *viewer = ImageViewerWindow::openQuickly(
        opening.first(), opening.whole(), options.imagePath, options.imageNativePath,
        [&opening] {
            opening.decodeWhole();
            if (!finishViewerStartUp())
                QCoreApplication::exit(0);
        },
        [&] {
            if (!finishViewerStartUp()) {
                QCoreApplication::exit(0);
                return;
            }
            failed();
            QCoreApplication::exit(1);
        });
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
    if (!options.imagePath.isEmpty()) {
        setIdentity();
        return runImageViewer(app, options);
    }

    if (!runtimeLibrariesAccepted())
        return 0;
    setIdentity();
    LanguageManager::instance()->loadSavedLanguage();
    return runTray(app, options.autostart);
}
