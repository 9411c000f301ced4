#pragma once

#include "ai/StreamLineBuffer.h"
#include "config/AIServiceConfig.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

// Client of the user's own OpenAI-compatible chat-completions services: translation (a
// dictionary entry for a single word) and content analysis, streamed as server-sent events.
// One request is in flight at a time.
class TranslatorService : public QObject
{
    Q_OBJECT
public:
    static TranslatorService *instance();
    ~TranslatorService() override;

    // `sourceLanguage` and the last argument are accepted and not read.
    void translate(const QString &text, const QString &targetLanguage, const QString &sourceLanguage = QString(),
                   int = 0);
    void analyzeContent(const QString &text);

    // Some configured service is enabled and has an API key and a base address.
    static bool hasAvailableService();
    // Drops every receiver of the result signals; a running request goes on.
    void disconnectResultSignals();
    bool isBusy() const { return m_currentReply != nullptr; }
    // Identifies the request started last, so that its caller can tell it apart from a later one.
    quint64 currentRequestId() const { return m_requestId; }
    // Abandons the request in flight; of the signals, only requestAborted follows.
    void cancelRequest() { cancelCurrentRequest(); }

    // Pieces of the request, public for tests.
    static QString chatCompletionsUrl(const QString &baseUrl);
    static int maxTokensFor(const QString &prompt);
    static bool isSingleWord(const QString &text);
    static QString languageNameFor(const QString &targetLanguage);
    static QString buildTranslationPrompt(const QString &text, const QString &targetLanguage);
    static QString buildAnalysisPrompt(const QString &text);
    // The answer of one complete (not streamed) chat-completion reply; on failure `error` is set.
    static QString parseTranslationResponse(const QByteArray &body, QString *error);
    // The user message of a failed reply from its status, network error and body.
    static QString describeReplyError(int status, QNetworkReply::NetworkError error, const QByteArray &body);

signals:
    void translationProgress(const QString &message);
    void translationChunkReceived(const QString &chunk);
    void translationFinished(const QString &originalText, const QString &translatedText);
    void translationError(const QString &errorMessage);
    // A request still running was abandoned, by cancelRequest() or by the start of another
    // one; none of its result signals follows. Not dropped by disconnectResultSignals().
    void requestAborted(quint64 requestId);

private slots:
    void onReplyFinished();
    void onReplyError(QNetworkReply::NetworkError error);

private:
    TranslatorService();

    void cancelCurrentRequest();
    void callTranslationAPI(const QString &prompt);
    void callAnalysisAPI(const QString &prompt);
    void sendChatRequest(const QString &prompt, const LLMServiceConfig &service, const QString &systemMessage);
    // Handles the complete lines that the current reply has sent so far (see readStreamReply).
    void onStreamDataReceived();
    void handleStreamLine(const QByteArray &line);
    // A reply that sent more than a stream may: it is abandoned and reported.
    void failOverflowedReply();
    // A reply that broke off (see ReplyErrorText::isBrokenReply): it is reported and ended.
    void failBrokenReply();

    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_currentReply = nullptr;
    QString m_currentText;
    QElapsedTimer m_timer;
    QString m_accumulated;
    bool m_streaming = false;
    bool m_errorReported = false;   // an error event already ended this request
    bool m_sawEvent = false;        // some "data: " line arrived
    QByteArray m_nonEventText;      // the reply's lines without events, in case it is no stream
    StreamLineBuffer m_lineBuffer;
    quint64 m_requestId = 0;
};
