#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace skarbo::test {

// The log lines of every thread since install(), for waits on what the program logged (the
// earlier handler still prints them). Installed once per test process.
class LogLines
{
public:
    static void install()
    {
        static bool installed = false;
        if (installed)
            return;
        installed = true;
        previous() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            {
                QMutexLocker lock(&mutex());
                lines() << text;
            }
            previous()(type, context, text);
        });
    }
    // Whether a line containing `part` was logged.
    static bool contains(const char *part)
    {
        QMutexLocker lock(&mutex());
        return !lines().filter(QLatin1String(part)).isEmpty();
    }
    static void clear()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
    }

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
};

} // namespace skarbo::test
