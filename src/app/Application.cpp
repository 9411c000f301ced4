#include "app/Application.h"

#include "app/CrashHandler.h"
#include "app/Logging.h"
#include "app/OpeningImage.h"
#include "app/ProgramModule.h"
#include "app/RuntimeCheck.h"
#include "app/Startup.h"
#include "config/JsonConfigManager.h"
#include "ocr/TextRecognitionService.h"
#include "platform/ExitCleanup.h"
#include "platform/FrameMemory.h"
#include "ui/language/LanguageManager.h"
#include "viewer/ImageViewerWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QDebug>
#include <QIcon>
#include <QImageReader>
#include <QLockFile>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

const char *const kAppIcon = ":/icons/resources/icons/app.ico";
constexpr int kImageAllocationLimitMb = 1024;

bool g_orderlyShutdown = false;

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
    QCoreApplication::setApplicationVersion(QStringLiteral(SKARBO_VERSION));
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
    AppLife::registerExitShutdown(false, nullptr);
    AppLife::setWindowIcon();
    // Text recognition, with the models' download, is in the rest of the program.
    TextRecognitionService::setLoader([] { ProgramModule::load(); });
    return true;
}

// The memory of a shown window's backing store, given its pages in one call before the first
// paint. A maximised window's store is 8 MiB at 1920 x 1080, all of it fresh from the system:
// left to fault in page by page under the first paint's fill, it holds the picture back by
// tens of milliseconds on some virtual machines (more under load).
void warmBackingStore(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    if (!store)
        return;
    store->resize(window->size());
    if (auto *image = dynamic_cast<QImage *>(store->paintDevice()))
        FrameMemory::populate(image->bits(), size_t(image->sizeInBytes()));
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
    warmBackingStore(viewer);
    QApplication::setQuitOnLastWindowClosed(true);
    const int result = app.exec();
    AppLife::beginShutdown();
    closeLogging();
    return result;
}

} // namespace

namespace AppLife {

void setWindowIcon()
{
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kAppIcon)));
}

void registerExitShutdown(bool trayMode, QLockFile *lock)
{
    ExitCleanup::add([trayMode, lock] {
        if (g_orderlyShutdown)
            return;
        g_orderlyShutdown = true;
        qWarning() << "[Main] Exiting outside the event loop, closing down";
        if (trayMode)
            JsonConfigManager::instance()->save();
        closeLogging();
        if (lock)
            lock->unlock();
    });
}

void beginShutdown()
{
    g_orderlyShutdown = true;
}

} // namespace AppLife

namespace {

QList<QByteArray> argumentList(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

// The life of the application object; it ends with the object's destruction, which waits
// for the tasks of the thread pool (writes of the history among them).
int runApplication(int argc, char *argv[])
{
    FrameMemory::keepFrameBuffersWarm();
    QApplication app(argc, argv);
    qInstallMessageHandler(earlyMessageHandler);
    // Qt refuses to decode images above 128 MB by default, which is less than a 6000 x 6000
    // photo needs; allow large images to be opened, viewed and pinned.
    QImageReader::setAllocationLimit(kImageAllocationLimitMb);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());

    // Read after the application object took the toolkit's own options out of the list.
    const StartOptions options = scanArguments(argumentList(argc, argv));
    if (!options.imagePath.isEmpty()) {
        setIdentity();
        return runImageViewer(app, options);
    }

    if (!runtimeLibrariesAccepted())
        return 0;
    setIdentity();
    LanguageManager::instance()->loadSavedLanguage();
    if (!ProgramModule::load())
        return 1;
    return ProgramModule::runTray(options.autostart);
}

} // namespace

int skarboMain(int argc, char *argv[])
{
    // Answered on the terminal before anything else: no display, no lock, no log.
    const StartOptions options = scanArguments(argumentList(argc, argv));
    if (options.help || options.version) {
        const QByteArray text = options.help ? usageText() : versionText();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    installCrashHandler();
    const int exitCode = runApplication(argc, argv);
    // The settings, the history and the log are closed. A model load that a quit during the
    // OCR warm-up left behind cannot be stopped: the process ends without waiting for it, and
    // without destroying the static objects that the load may still use.
    if (ProgramModule::loadStillRunning()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
