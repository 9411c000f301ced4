/*
 * Combines an environment override with a stored setting to answer whether capture tracing is on.
 */
#include "capture/CaptureTrace.h"

#include "config/JsonConfigManager.h"

#include <QByteArray>
#include <QString>

namespace {
enum class EnvSwitch { Unset, On, Off };

EnvSwitch readEnvironment()
{
    const QString value = QString::fromLocal8Bit(qgetenv("SKARBO_SCREENSHOT_TRACE")).trimmed().toLower();
    if (value.isEmpty())
        return EnvSwitch::Unset;
    if (value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("yes")
        || value == QLatin1String("on"))
        return EnvSwitch::On;
    return EnvSwitch::Off;
}
} // namespace

bool isScreenshotTraceEnabled()
{
    // The function-local static keeps the first reading for the whole process, while the
    // configuration fallback is looked up again on every call.
    static const EnvSwitch env = readEnvironment();
    if (env != EnvSwitch::Unset)
        return env == EnvSwitch::On;
    return JsonConfigManager::instance()->value(QStringLiteral("debug/screenshotTrace"), false).toBool();
}
