#include "ai/AIDebugLauncher.h"

#include "ai/AIDialogWindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

bool parseRequest(const QString &value, QString *action, QRect *area)
{
    const int colon = value.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QStringList parts = value.mid(colon + 1).split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    *action = value.left(colon).trimmed();
    *area = QRect(v[0], v[1], v[2], v[3]);
    return area->isValid();
}

QPixmap grabArea(const QRect &area)
{
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect local = area.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
}

void openWindow(const QString &action, const QRect &area)
{
    const QPixmap capture = grabArea(area);
    if (action == QLatin1String("dialog")) {
        auto *window = new AIDialogWindow(capture, area);
        window->show();
        return;
    }
    qWarning().noquote() << "[AIDebug] Unknown action:" << action;
}

} // namespace

void scheduleDebugAIFromEnvironment()
{
    const QStringList requests = qEnvironmentVariable("SKARBO_DEBUG_AI").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &request : requests) {
        QString action;
        QRect area;
        if (parseRequest(request, &action, &area))
            QTimer::singleShot(2000, [action, area] { openWindow(action, area); });
    }
}
