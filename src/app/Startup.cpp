/*
 * Turns the raw command line into StartOptions, and holds the texts for help and version.
 * Arguments stay bytes until an image is found, so file names that do not decode cleanly can still
 * be opened.
 */
#include "app/Startup.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

const QList<QByteArray> &viewerImageSuffixes()
{
    // Lower case and without the dot, as scanArguments compares them. The usage text names the
    // same formats and has to change with this list.
    static const QList<QByteArray> suffixes{"png", "jpg", "jpeg", "bmp", "webp", "svg", "ico", "gif", "apng"};
    return suffixes;
}

StartOptions scanArguments(const QList<QByteArray> &arguments)
{
    const QList<QByteArray> &imageSuffixes = viewerImageSuffixes();
    StartOptions options;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QByteArray &arg = arguments.at(i);
        if (arg == "--autostart") {
            options.autostart = true;
            continue;
        }
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole argument. Cutting the
        // folder off first stops a dot in a folder name from counting as a suffix.
        const QByteArray fileName = arg.mid(arg.lastIndexOf('/') + 1);
        const int dot = fileName.lastIndexOf('.');
        // "Photo.PNG" gives "png" and passes if the file exists. Unknown options such as "--foo"
        // have no dot and are skipped here.
        if (dot < 0 || !imageSuffixes.contains(fileName.mid(dot + 1).toLower())
            || !RegularFile::existsAndIsNotFolder(arg))
            continue;
        QByteArray absolute = arg;
        if (!absolute.startsWith('/'))
            absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
        // The native path keeps the exact bytes; only the decoded one is cleaned of "." and ".."
        // parts.
        options.imageNativePath = absolute;
        options.imagePath = QDir::cleanPath(QFile::decodeName(absolute));
        // The first image ends the scan: an option before it counts, one after it does not.
        break;
    }
    return options;
}

QByteArray usageText()
{
    return QByteArrayLiteral(
        "Usage: skarbo [--autostart]\n"
        "       skarbo IMAGE\n"
        "       skarbo --help | --version\n"
        "\n"
        "Skarbo takes screenshots and records the screen from the system tray.\n"
        "\n"
        "Without an image it starts in the tray, or shows the tray program already running.\n"
        "  IMAGE        open only the image viewer on this file (png, jpg, jpeg, bmp, webp,\n"
        "               svg, ico, gif or apng)\n"
        "  --autostart  the start at login: wait 10 seconds before starting in the tray\n"
        "  --help       show this help and exit\n"
        "  --version    show the version and exit\n"
        "\n"
        "Arguments after IMAGE are ignored, and so are arguments it does not know.\n"
        "\n"
        "The interface starts in Chinese. To change it, right-click the tray icon and pick\n"
        "a language under \"🌐 语言 / Language\"; the choice is kept for the next start.\n"
        "Without a tray, set \"language\" in the \"general\" section of\n"
        "~/.local/share/Skarbo Team/Skarbo/config.json to en, ja, ko, fr, es, ru or pt.\n");
}

QByteArray versionText()
{
    return QByteArrayLiteral("Skarbo " SKARBO_VERSION "\n");
}
