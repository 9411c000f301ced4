#pragma once

// Shared pieces of the recognition tests: the tray messages seen in the log, a capture with
// readable text, the visible windows of a kind, the maker's quota reply and the clean-up after a case.

#include "support/LocalHttpServer.h"
#include "support/TextCapture.h"

#include "ai/SkarboAIService.h"
#include "ocr/OcrEngine.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace skarbo::test {

// The tray messages ("title | text") logged since the last clear, once installed.
inline QStringList &trayMessages()
{
    static QStringList messages;
    return messages;
}

inline void recordTrayMessages()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message.startsWith(QLatin1String("[Tray] Message: ")))
            trayMessages() << message.mid(16);
        previous(type, context, message);
    });
}

template <typename T>
QList<T *> visibleWindows()
{
    QList<T *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            found << t;
    }
    return found;
}

inline HttpScriptedReply quotaReply()
{
    return HttpScriptedReply::json(429, R"({"error_code":"QUOTA_EXCEEDED"})");
}

// Closes every visible window but the tray's host, waits until no recognition is running and
// drops the maker's service result connections a case left behind.
inline void closeWindowsAndWaitForRecognition(const QWidget *trayHost)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != trayHost && w->isVisible())
            w->close();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!OcrEngine::instance()->isProcessing(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!SkarboAIService::instance()->isBusy(), 30000);
    SkarboAIService::instance()->disconnectResultSignals();
}

} // namespace skarbo::test
