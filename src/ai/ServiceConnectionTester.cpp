#include "ai/ServiceConnectionTester.h"

#include "ai/BaiduRequest.h"
#include "ai/CredentialRedirect.h"
#include "ai/LLMServiceWidget.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTimer>

namespace {

void setBusy(QPushButton *button, bool busy)
{
    if (!button)
        return;
    button->setEnabled(!busy);
    button->setText(busy ? ServiceConnectionTester::tr("测试中...") : ServiceConnectionTester::tr("测试连接"));
}

// One asterisk for each of the key's first eight characters, then "...".
QString maskedKey(const QString &key)
{
    return QString(qMin<int>(key.size(), 8), QLatin1Char('*')) + QStringLiteral("...");
}

} // namespace

ServiceConnectionTester::ServiceConnectionTester(QWidget *window, Flavour flavour)
    : QObject(window)
    , m_window(window)
    , m_flavour(flavour)
    , m_networkManager(new QNetworkAccessManager(this))
{
}

ServiceConnectionTester::~ServiceConnectionTester()
{
    cancelPending();
}

QString ServiceConnectionTester::llmTag() const
{
    return m_flavour == Flavour::Page ? QStringLiteral("[AIServiceSettingsWidget]") : QStringLiteral("[AIConfig]");
}

void ServiceConnectionTester::refuse(const QString &text)
{
    QMessageBox::warning(m_window, tr("测试失败"), text);
}

void ServiceConnectionTester::showResult(bool success, const QString &text)
{
    auto *box = new QMessageBox(success ? QMessageBox::Information : QMessageBox::Warning,
                                success ? tr("测试成功") : tr("测试失败"), text, QMessageBox::Ok, m_window);
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (success && m_flavour == Flavour::Page)
        connect(box, &QObject::destroyed, [] { qDebug() << "[AIService] 🗑️ Non-modal MessageBox destroyed (test success)"; });
    box->show();
    box->raise();
    box->activateWindow();
}

void ServiceConnectionTester::cancelPending()
{
    for (QNetworkReply *reply : std::as_const(m_pendingReplies)) {
        if (!reply)
            continue;
        // Our connections only: the reply's own carry the abort to the network layer.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_pendingReplies.clear();
    if (m_flavour == Flavour::Page)
        qDebug() << "[AIServiceSettingsWidget] Cancelled all pending network requests";
}

void ServiceConnectionTester::testBaidu(const BaiduGroup &group, BaiduKind kind)
{
    const QString apiKey = group.apiKey->text();
    const QString secretKey = group.secretKey->text();
    if (apiKey.isEmpty() || secretKey.isEmpty()) {
        refuse(tr("请先输入百度 API Key 和 Secret Key！"));
        return;
    }
    setBusy(group.button, true);
    QString tokenAddress = group.tokenUrl->text().trimmed();
    if (tokenAddress.isEmpty())
        tokenAddress = AIServiceConfig::baiduApiBase() + QStringLiteral("/oauth/2.0/token");
    // The key pair travels as percent-encoded query values: a "&" or "#" in a key stays inside it.
    QNetworkRequest request(BaiduRequest::withQuery(tokenAddress, {{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                                                                   {QStringLiteral("client_id"), apiKey},
                                                                   {QStringLiteral("client_secret"), secretKey}}));
    // What Qt sends anyway for a POST without a body; named so that it does not warn.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    CredentialRedirect::keepWithinOrigin(request);
    QNetworkReply *reply = m_networkManager->post(request, QByteArray());
    m_pendingReplies.append(reply);
    const QPointer<QPushButton> button = group.button;
    connect(reply, &QNetworkReply::finished, this, [this, reply, button, kind] { onBaiduFinished(reply, button, kind); });
}

void ServiceConnectionTester::onBaiduFinished(QNetworkReply *reply, QPointer<QPushButton> button, BaiduKind kind)
{
    m_pendingReplies.removeAll(reply);
    setBusy(button, false);
    if (reply->error() != QNetworkReply::NoError) {
        showResult(false, tr("连接失败：\n%1").arg(BaiduRequest::networkErrorText(reply)));
    } else {
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        if (object.contains(QStringLiteral("access_token")))
            showResult(true, kind == BaiduKind::Ocr ? tr("百度 OCR API 连接成功！\n配置有效，可以正常使用。")
                                                    : tr("百度表格识别 API 连接成功！\n配置有效，可以正常使用。"));
        else if (object.contains(QStringLiteral("error")))
            showResult(false, tr("百度 API 返回错误：\n%1").arg(object.value(QStringLiteral("error_description")).toString()));
        else
            showResult(false, tr("无法解析 API 响应，请检查配置。"));
    }
    reply->deleteLater();
}

void ServiceConnectionTester::testLlm(LLMServiceWidget *rowWidget, const QString &serviceId)
{
    const bool page = m_flavour == Flavour::Page;
    if (!rowWidget) {
        if (page)
            refuse(tr("未找到对应的服务配置"));
        else
            qWarning().noquote() << "[AIConfig] Widget not found for service:" << serviceId;
        return;
    }
    const QPointer<LLMServiceWidget> row = rowWidget;
    const LLMServiceConfig config = row->getConfig();
    if (config.apiKey.isEmpty()) {
        refuse(page ? tr("请先填写 API Key") : tr("请先输入 API Key！"));
        return;
    }
    if (config.baseUrl.isEmpty()) {
        refuse(page ? tr("请先填写 Base URL") : tr("请先输入 Base URL！"));
        return;
    }
    if (!row) {
        qWarning().noquote() << llmTag() << "Widget was deleted during validation";
        return;
    }
    setBusy(row->testButton(), true);
    qDebug().noquote() << llmTag() << "Testing LLM service:" << config.name;
    qDebug().noquote() << llmTag() << "Base URL:" << config.baseUrl;
    qDebug().noquote() << llmTag() << "Model:" << config.model;

    const QString address =
        config.baseUrl + (config.baseUrl.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + QStringLiteral("chat/completions");
    const QUrl url(address, QUrl::TolerantMode);
    qDebug().noquote() << llmTag() << "Request URL:" << url.toString(QUrl::RemoveUserInfo);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(config.apiKey).toUtf8());
    CredentialRedirect::keepWithinOrigin(request);
    const QJsonObject body{
        {QStringLiteral("model"), config.model},
        {QStringLiteral("stream"), false},
        {QStringLiteral("max_tokens"), 10},
        {QStringLiteral("messages"),
         QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")}, {QStringLiteral("content"), QStringLiteral("You are a helpful assistant.")}},
                    QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), QStringLiteral("Hello")}}}}};
    QNetworkReply *reply = m_networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    m_pendingReplies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, row, config] { onLlmFinished(reply, row, config); });

    const QPointer<QNetworkReply> guardedReply = reply;
    QTimer::singleShot(m_llmTimeoutMs, this, [this, guardedReply, row] {
        if (!guardedReply || !guardedReply->isRunning())
            return;
        // Aborting finishes the reply at once: its answer shows the cancelled request first.
        guardedReply->abort();
        if (row)
            setBusy(row->testButton(), false);
        showResult(false, tr("连接超时，请检查网络和API配置。"));
    });
}

void ServiceConnectionTester::onLlmFinished(QNetworkReply *reply, QPointer<LLMServiceWidget> row, const LLMServiceConfig &tested)
{
    m_pendingReplies.removeAll(reply);
    if (row)
        setBusy(row->testButton(), false);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qDebug().noquote() << llmTag() << "Response received";
    qDebug().noquote() << llmTag() << "HTTP Status:" << status;

    if (m_flavour == Flavour::Page) {
        if (reply->error() != QNetworkReply::NoError) {
            showResult(false, tr("网络错误: %1\n\n请检查网络连接和API配置。").arg(CredentialRedirect::errorText(reply)));
        } else if (status == 200) {
            qDebug().noquote() << "[AIService] 📋 Creating non-modal MessageBox for test success:" << tested.name;
            showResult(true, tr("服务 \"%1\" 连接测试成功！\n\nAPI Key: %2\nBase URL: %3\nModel: %4")
                                 .arg(tested.name, maskedKey(tested.apiKey), tested.baseUrl, tested.model));
            qDebug() << "[AIService] ✓ Non-modal MessageBox shown successfully";
        } else {
            showResult(false, tr("HTTP状态码: %1\n\n请检查API配置是否正确。").arg(status));
        }
        reply->deleteLater();
        return;
    }

    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        QString text = tr("连接失败：\n%1").arg(CredentialRedirect::errorText(reply));
        if (!body.isEmpty())
            text += QStringLiteral("\n\n") + QString::fromUtf8(body).left(200);
        showResult(false, text);
    } else {
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        if (object.contains(QStringLiteral("error")))
            showResult(false, tr("API 返回错误：\n%1")
                                  .arg(object.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString()));
        else if (object.contains(QStringLiteral("choices")))
            showResult(true, tr("「%1」连接成功！\n配置有效，可以正常使用。").arg(tested.name));
        else
            showResult(false, tr("无法解析 API 响应，请检查配置。"));
    }
    reply->deleteLater();
}
