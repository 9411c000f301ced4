#pragma once

#include "ai/QuotaInfo.h"
#include "ai/StreamLineBuffer.h"
#include "ocr/OcrTextLine.h"

#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPixmap>
#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;

// Client of the maker's AI web service: text, table and formula recognition, streamed
// translation and analysis, the chat window's dialog streams, quota reporting and device
// registration. One request is in flight at a time; every result arrives as a signal.
class SkarboAIService : public QObject
{
    Q_OBJECT
public:
    enum RequestType {
        None = 0,
        Ocr = 1,
        Table = 2,
        Formula = 3,
        Translate = 4,
        Analyze = 5,
        LlmDialog = 6,
        VisionDialog = 7,
        BlockTranslation = 8
    };
    Q_ENUM(RequestType)

    static SkarboAIService *instance();
    ~SkarboAIService() override;

    // The service's base address (path "/ai"): the build's setting, or the environment
    // variable SKARBO_AI_BASE_URL when it is set; empty when this build has none.
    static QString configuredBaseUrl();
    QString baseUrl() const { return m_baseUrl; }

    void recognizeText(const QPixmap &image);
    void extractTable(const QPixmap &image);
    void extractFormula(const QPixmap &image);
    // The image as Base64 JPEG text (at most 1920 x 1920, quality 85); empty when unusable.
    QString encodeImageBase64(const QPixmap &image) const;

    void translate(const QString &text, const QString &targetLanguage, bool keepFormat);
    void translateBlocks(const QList<OcrTextLine> &lines, const QString &targetLanguage);
    void analyzeContent(const QString &text);
    void startLlmDialog(const QString &prompt, const QString &imageBase64, const QString &messagesJson);
    void startVisionDialog(const QString &prompt, const QString &imageBase64, const QString &messagesJson,
                           bool useQwen, bool enableThinking);

    // Aborts the request in flight; none of its result signals follows, only requestAborted.
    void cancelRequest();
    // Identifies the operation started last, so that a caller can tell its own request apart.
    quint64 currentRequestId() const { return m_requestId; }
    // Drops every receiver of the shared result signals (not the dialog and registration ones).
    void disconnectResultSignals();
    // Health probe; a reachable service starts the device registration. Neither runs without
    // an address.
    void warmupConnection();
    // Registers or re-verifies this device with a signed description; one at a time.
    void registerDevice();

    bool wasQuotaNoticeShownToday(const QString &service) const;
    void markQuotaNoticeShownToday(const QString &service);

    QuotaInfo quotaInfo() const { return m_quotaInfo; }
    RequestType requestType() const { return static_cast<RequestType>(m_requestType); }
    bool isRegistrationInProgress() const { return m_registrationInProgress; }
    // A request of the operations is in flight (registration and health probe aside).
    bool isBusy() const { return m_currentReply != nullptr; }

    // The user message of a known "error_code"; empty for any other code.
    static QString errorMessageForCode(const QString &code);
    // The user message of an error reply: code text, "detail", "error", "message", the
    // fallback, else "服务器错误: HTTP <status>".
    static QString parseErrorMessage(const QByteArray &body, int statusCode, const QString &fallback);
    // Fills each line's translation from a numbered answer ("[n] text"); true when one was filled.
    static bool parseBlockTranslation(const QString &response, QList<OcrTextLine> &lines);
    // The numbered text sent for a block translation: "[n] text" per non-blank line.
    static QString buildBlockText(const QList<OcrTextLine> &lines);

signals:
    void ocrCompleted(const QList<OcrTextLine> &results);
    void ocrTextCompleted(const QString &text);
    void ocrTextWithHtmlCompleted(const QString &text, const QString &html);
    void ocrFullCompleted(const QString &text, const QString &html, int ocrWidth, int ocrHeight);
    void ocrLinesCompleted(const QList<OcrTextLine> &lines);
    void tableExtractCompleted(const QString &tableData);
    void formulaExtractCompleted(const QString &formulaText);
    void ocrFailed(const QString &error);
    void ocrQuotaExceeded(const QString &service);
    void streamChunkReceived(const QString &chunk);
    void llmCompleted(const QString &result);
    void llmFailed(const QString &error);
    void blockTranslationFinished(const QList<OcrTextLine> &translatedLines);
    void blockTranslationFailed(const QString &errorMessage);
    void visionDialogReasoning(const QString &reasoning);
    void visionDialogAnswer(const QString &answer);
    void visionDialogCompleted(const QString &fullReasoning, const QString &fullAnswer);
    void visionDialogFailed(const QString &error);
    void progressUpdate(const QString &message);
    void quotaUpdated(const QuotaInfo &info);
    void quotaExhausted();
    void serviceQuotaExhausted(const QString &service);
    void deviceRegistered(bool isNew);
    void deviceRegistrationFailed(const QString &error);
    // The request in flight was abandoned, by cancelRequest or by the start of another
    // operation; its caller will hear nothing more of it.
    void requestAborted(quint64 requestId);

private slots:
    void onOcrReplyFinished();
    void onTableReplyFinished();
    void onFormulaReplyFinished();
    void onLlmReplyFinished();
    void onVisionDialogFinished();
    void onNetworkError(QNetworkReply::NetworkError error);

private:
    SkarboAIService();

    QNetworkRequest buildRequest(const QUrl &url) const;
    QUrl endpoint(const QString &path) const;
    // What every finished slot does first: status, unread body, quota headers, release.
    struct FinishedReply
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        QString quotaService;
    };
    bool takeFinishedReply(FinishedReply &out);
    void beginOperation(RequestType type, const QString &progressText);
    void startRecognition(RequestType type, const QString &progressText, const QString &path,
                          const QPixmap &image, void (SkarboAIService::*finishedSlot)());
    void reportRecognitionFailure(const FinishedReply &reply, const QString &defaultService);
    // The JSON object of a recognition reply with status 200; a body that is none (a proxy's
    // HTML page, a cut-off reply) is reported as unreadable and gives false.
    bool readRecognitionObject(const QByteArray &body, QJsonObject *object);
    void startStream(RequestType type, const QString &progressText, const QString &path,
                     const QJsonObject &body);
    void startDialog(RequestType type, const QString &progressText, const QString &path,
                     const QJsonObject &body);
    // Has the current reply's lines go to `handleLine` as they come (see readStreamReply).
    void readStream(void (SkarboAIService::*handleLine)(const QByteArray &));
    // Hands each complete line received so far to `handleLine`; stops when a receiver cancels
    // the reply or starts another request.
    void handleStreamLines(void (SkarboAIService::*handleLine)(const QByteArray &));
    void handleStreamLine(const QByteArray &line);
    void handleDialogLine(const QByteArray &line);
    void reportStreamFailure(int type, const QString &message);
    // A reply that sent more than it may, or broke off (the connection failed, or its data
    // could not be read): ended and reported as its operation's failure; nothing else follows
    // for it, neither its finished handling nor requestAborted.
    void failCurrentRequest(const QString &message);
    bool handleDeviceAuthError(const QByteArray &body, int statusCode);
    void updateQuotaFromHeaders(QNetworkReply *reply);
    QString targetLanguageOrConfigured(const QString &targetLanguage) const;
    static QString transportErrorMessage(QNetworkReply::NetworkError error);

    QString m_baseUrl;
    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_currentReply = nullptr;
    StreamLineBuffer m_streamBuffer;
    QString m_plainStreamText;   // lines of a stream reply without any event, kept in case it is no stream
    bool m_streamHadEvent = false;
    QString m_fullResponse;
    int m_requestType = None;
    QString m_reasoningText;
    QString m_answerText;
    QString m_dialogError;       // the content of an "error" line of the running dialog
    bool m_dialogHadError = false;
    QuotaInfo m_quotaInfo;
    QMap<QString, QString> m_quotaNoticeDates;
    QList<OcrTextLine> m_pendingBlocks;
    bool m_registrationInProgress = false;
    quint64 m_requestId = 0;
};
