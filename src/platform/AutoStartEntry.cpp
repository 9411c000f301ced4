#include "platform/AutoStartEntry.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

namespace {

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

class XdgAutoStartEntry : public AutoStartEntry
{
public:
    QString location() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/autostart/Skarbo.desktop");
    }

    bool isEnabled() const override { return QFileInfo::exists(location()); }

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

QByteArray AutoStartEntry::desktopEntry(const QString &executable)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Skarbo\nExec=%1\n")
        .arg(execLine(executable))
        .toUtf8();
}
