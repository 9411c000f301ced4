#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPixmap>
#include <QString>

class QNetworkAccessManager;

// The exchange both Baidu OCR clients make for one image: a client-credentials token,
// fetched anew for every recognition, then the image as a form field with that token.
// Exactly one of the subclass's completion signal or `recognitionFailed` ends each
// recognition. GUI thread only; one exchange in flight per object.
class BaiduServiceBase : public QObject
{
    Q_OBJECT
public:
    ~BaiduServiceBase() override;

    void recognize(const QPixmap &image);

    QString apiKey() const { return m_apiKey; }
    QString tokenUrl() const { return m_tokenUrl; }
    QString recognitionUrl() const { return m_recognitionUrl; }

signals:
    void recognitionFailed(QString error);
    void recognitionProgress(QString message);

protected:
    BaiduServiceBase(const QString &apiKey, const QString &secretKey, const QString &tokenUrl,
                     const QString &recognitionUrl, QObject *parent);

    // What the two services say and send differently.
    virtual QString logTag() const = 0;
    virtual QString startMessage() const = 0;
    virtual void announceUpload() {}
    virtual void announceRecognition() {}
    virtual QByteArray formFields() const = 0; // after the image field, each opened by "&"
    // The recognition reply, the reply already released.
    virtual void handleRecognitionReply(int status, const QByteArray &body) = 0;
    virtual QString tooLargeText() const = 0;
    virtual QString invalidImageText() const = 0;

private slots:
    void onTokenReplyFinished();
    void onOcrReplyFinished();
    void onNetworkError(QNetworkReply::NetworkError error);

private:
    void requestAccessToken();
    void requestRecognition(const QByteArray &imageBase64);
    void watch(QNetworkReply *reply, void (BaiduServiceBase::*finishedSlot)());
    // Detaches the current reply and schedules it for deletion.
    void releaseReply();

    QString m_apiKey;
    QString m_secretKey;
    QString m_tokenUrl;
    QString m_recognitionUrl;
    QString m_accessToken;
    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_currentReply = nullptr;
    QPixmap m_image;
    bool m_restarting = false; // recognize() is aborting the exchange in flight
};
