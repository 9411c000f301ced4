#pragma once

#include "config/AIServiceConfig.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QNetworkReply>
#include <QString>

#include <functional>

class LLMServiceWidget;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QWidget;

// The connection tests of an AI settings window: a Baidu credential pair asks Baidu's token
// endpoint for a token, an LLM service row sends one minimal chat request. A test uses what is
// typed at that moment, writes no setting, and shows its result in a non-modal box owned by the
// window, so several tests may run at once. The tester is a child of its window: when the
// window goes, the pending replies are cut off and aborted, and no box follows.
class ServiceConnectionTester : public QObject
{
    Q_OBJECT
public:
    // The stand-alone dialog and the settings page word and judge the LLM answer differently.
    enum class Flavour { Dialog, Page };
    enum class BaiduKind { Ocr, Table };
    struct BaiduGroup
    {
        QLineEdit *apiKey = nullptr;
        QLineEdit *secretKey = nullptr;
        QLineEdit *tokenUrl = nullptr;
        QPushButton *button = nullptr;
    };

    ServiceConnectionTester(QWidget *window, Flavour flavour);
    ~ServiceConnectionTester() override;

    void testBaidu(const BaiduGroup &group, BaiduKind kind);
    // `row` is null when the window has no row for `serviceId`.
    void testLlm(LLMServiceWidget *row, const QString &serviceId);
    // Cuts every pending reply off, aborts it and deletes it later.
    void cancelPending();

    QList<QNetworkReply *> pendingReplies() const { return m_pendingReplies; }
    // How long an LLM test waits for its answer (15 s).
    void setLlmTimeoutMs(int ms) { m_llmTimeoutMs = ms; }

private:
    // What a test learns of its reply.
    struct Answer
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        bool tooLong = false; // it sent more than a reply may (StreamLineBuffer::kMaxReplyBytes)
    };
    // Keeps `reply` among the pending replies and takes its body as it comes, up to the cap.
    // `answered` runs once: when the reply finished, when it broke (without waiting for the
    // network library to finish it), or as soon as it passed the cap; the reply is then out of
    // the pending replies, ended and deleted later.
    void watch(QNetworkReply *reply, const std::function<void(const Answer &)> &answered);
    void onBaiduAnswer(const Answer &answer, QPointer<QPushButton> button, BaiduKind kind);
    void onLlmAnswer(const Answer &answer, QPointer<LLMServiceWidget> row, const LLMServiceConfig &tested);
    void showResult(bool success, const QString &text);
    void refuse(const QString &text);
    QString llmTag() const;

    QWidget *m_window;
    Flavour m_flavour;
    QNetworkAccessManager *m_networkManager;
    QList<QNetworkReply *> m_pendingReplies;
    int m_llmTimeoutMs = 15000;
};
