#include "app/Startup.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

StartOptions scanArguments(const QList<QByteArray> &arguments)
{
    static const QList<QByteArray> imageSuffixes{"png", "jpg", "jpeg", "bmp", "webp", "svg", "ico", "gif", "apng"};
    StartOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QByteArray &arg = arguments.at(i);
        if (arg == "--autostart") {
            options.autostart = true;
            continue;
        }
        const QByteArray fileName = arg.mid(arg.lastIndexOf('/') + 1);
        const int dot = fileName.lastIndexOf('.');
        if (dot < 0 || !imageSuffixes.contains(fileName.mid(dot + 1).toLower())
            || !RegularFile::existsAndIsNotFolder(arg))
            continue;
        QByteArray absolute = arg;
        if (!absolute.startsWith('/'))
            absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
        options.imageNativePath = absolute;
        options.imagePath = QDir::cleanPath(QFile::decodeName(absolute));
        break;
    }
    return options;
}
