#include "platform/AutoStartEntry.h"

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

namespace {

// Far above any entry this program writes (a few hundred bytes) or a user extends.
constexpr qint64 kLargestEntry = 1 << 20;

// An argument in double quotes; inside them ", `, $ and \ take a backslash.
QString quoteArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// The key file's escapes of a string value, which readers undo before they unquote.
QString escapeStringValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\t': escaped += QStringLiteral("\\t"); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// `content` with a TryExec line after the Exec line of its [Desktop Entry] group, when that
// Exec is the one written for `executable` and the group has no TryExec; else unchanged.
QByteArray withTryExec(const QByteArray &content, const QString &executable)
{
    const QByteArray exec = "Exec=" + AutoStartEntry::execLine(executable).toUtf8();
    QList<QByteArray> lines = content.split('\n');
    bool inEntry = false;
    int execAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        const int equals = line.indexOf('=');
        const QByteArray key = line.left(equals).trimmed();
        if (key == "TryExec")
            return content;
        if (key == "Exec") {
            if ("Exec=" + line.mid(equals + 1).trimmed() != exec)
                return content;
            execAt = i;
        }
    }
    if (execAt < 0)
        return content;
    lines.insert(execAt + 1, "TryExec=" + AutoStartEntry::tryExecValue(executable).toUtf8());
    return lines.join('\n');
}

class XdgAutoStartEntry : public AutoStartEntry
{
public:
    QString location() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/autostart/Skarbo.desktop");
    }

    bool isEnabled() const override { return QFileInfo::exists(location()); }

    bool addMissingTryExec(const QString &executable) override
    {
        const QString path = location();
        const QByteArray nativePath = QFile::encodeName(path);
        if (!RegularFile::existsAndIsNotFolder(nativePath))
            return true;
        // Only a regular file (after links) is read, and it is opened without waiting, should
        // something else have taken its place meanwhile: reading a FIFO or a device would hold
        // this up for ever, and the quit with it.
        if (!RegularFile::isRegularFile(nativePath)) {
            qWarning() << "[AutoStart] The autostart entry is not a regular file (a FIFO, a device or a socket),"
                          " left as it is:" << path;
            return true;
        }
        bool read = false;
        const QByteArray content = RegularFile::read(nativePath, &read, kLargestEntry);
        if (!read) {
            qWarning() << "[AutoStart] The autostart entry cannot be read or is too large for a desktop entry,"
                          " left as it is:" << path;
            return true;
        }
        const QByteArray updated = withTryExec(content, executable);
        if (updated == content)
            return true;
        // Written where it is, so that a link the user made to the entry stays a link.
        return AtomicFile::write(QFileInfo(path).canonicalFilePath(), updated).ok();
    }

    bool setEnabled(bool enabled, const QString &executable) override
    {
        const QString path = location();
        if (!enabled)
            return !QFileInfo::exists(path) || QFile::remove(path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        return AtomicFile::write(path, desktopEntry(executable)).ok();
    }
};

std::atomic<AutoStartEntry *> g_override{nullptr};

} // namespace

AutoStartEntry *AutoStartEntry::instance()
{
    static XdgAutoStartEntry xdg;
    AutoStartEntry *entry = g_override.load();
    return entry ? entry : &xdg;
}

void AutoStartEntry::setInstance(AutoStartEntry *entry)
{
    g_override.store(entry);
}

QString AutoStartEntry::execLine(const QString &executable)
{
    // "%" would start a field code; "%%" is a literal one.
    QString quoted = quoteArgument(executable);
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escapeStringValue(quoted) + QStringLiteral(" --autostart");
}

QString AutoStartEntry::tryExecValue(const QString &executable)
{
    return escapeStringValue(executable);
}

QByteArray AutoStartEntry::desktopEntry(const QString &executable)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Skarbo\nExec=%1\nTryExec=%2\n")
        .arg(execLine(executable), tryExecValue(executable))
        .toUtf8();
}
