/*
 * Tries out the settings as entered with one small request and tells the result in a message box.
 * testBaidu() and testLlm() check the input, mark the button busy and post; watch() then turns the
 * reply into one Answer for onBaiduAnswer() or onLlmAnswer(), which free the button and choose the
 * text. A reply stays in m_pendingReplies until it is answered or cancelled, and taking it out is
 * what limits it to one answer. The flavour selects the wording and also how the reply of a chat
 * service is judged.
 */
#include "ai/ServiceConnectionTester.h"

#include "ai/BaiduRequest.h"
#include "ai/CredentialRedirect.h"
#include "ai/LLMServiceWidget.h"
#include "ai/ReplyErrorText.h"
#include "ai/StreamLineBuffer.h"
#include "ai/StreamReading.h"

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

// Accepts null because the button may have been deleted while its request was running.
void setBusy(QPushButton *button, bool busy)
{
    if (!button)
        return;
    button->setEnabled(!busy);
    button->setText(busy ? ServiceConnectionTester::tr("测试中...") : ServiceConnectionTester::tr("测试连接"));
}

// The service's own words in an error reply ({"error":{"message":…}}, {"error":"…"}, "message" or
// "detail"), when short; never the raw body, which may be a page of HTML or compressed bytes.
QString serviceMessage(const QByteArray &body)
{
    // A body that is not JSON gives an empty object here, so all lookups below fail quietly and
    // the result is an empty string.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue error = object.value(QStringLiteral("error"));
    // "error" may be an object or a plain string; for other kinds toString() gives an empty string
    // and the next field is tried.
    QString message = error.isObject() ? error.toObject().value(QStringLiteral("message")).toString() : error.toString();
    if (message.isEmpty())
        message = object.value(QStringLiteral("message")).toString();
    if (message.isEmpty())
        message = object.value(QStringLiteral("detail")).toString();
    message = message.simplified();
    // A longer text is dropped whole, not cut: 200 characters pass, 201 give an empty string.
    return message.size() <= 200 ? message : QString();
}

QString tooLongText()
{
    return ServiceConnectionTester::tr("无法解析 API 响应，请检查配置。") + QLatin1Char('\n') + StreamLineBuffer::replyTooLongMessage();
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

// Cuts the replies off while m_pendingReplies still exists, so that none of the handlers runs
// during destruction.
ServiceConnectionTester::~ServiceConnectionTester()
{
    cancelPending();
}

QString ServiceConnectionTester::llmTag() const
{
    return m_flavour == Flavour::Page ? QStringLiteral("[AIServiceSettingsWidget]") : QStringLiteral("[AIConfig]");
}

// Blocks in an event loop of its own until the user closes the box, unlike showResult(). Used for
// input that is refused before a request is sent.
void ServiceConnectionTester::refuse(const QString &text)
{
    QMessageBox::warning(m_window, tr("测试失败"), text);
}

// Returns at once; the box stays open beside the window and deletes itself when closed.
void ServiceConnectionTester::showResult(bool success, const QString &text)
{
    auto *box = new QMessageBox(success ? QMessageBox::Information : QMessageBox::Warning,
                                success ? tr("测试成功") : tr("测试失败"), text, QMessageBox::Ok, m_window);
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda captures nothing of this object, so it may run after the tester has gone.
    if (success && m_flavour == Flavour::Page)
        connect(box, &QObject::destroyed, [] { qDebug() << "[AIService] 🗑️ Non-modal MessageBox destroyed (test success)"; });
    box->show();
    box->raise();
    box->activateWindow();
}

// Drops the running requests without an answer. abort() emits its signals at once, so each reply
// is disconnected first; otherwise the handlers would run and change m_pendingReplies while this
// loop walks through it.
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

// Follows a reply to its end and calls `answered` at most once. The end can come from a body that
// grew too long, from a broken transfer or from finished(), and more than one of these may report
// the same reply.
void ServiceConnectionTester::watch(QNetworkReply *reply, const std::function<void(const Answer &)> &answered)
{
    m_pendingReplies.append(reply);
    const auto end = [this, reply, answered](bool tooLong) {
        // The first report takes the reply out of the list and answers; later ones find nothing to
        // remove. An abort on time-out, for example, emits errorOccurred and then finished:
        // finished answers, and the check queued by the error does nothing.
        if (!m_pendingReplies.removeOne(reply))
            return; // answered already, or cancelled
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Read before the abort below, which would put a cancellation in place of the reply's own
        // result.
        answer.error = reply->error();
        answer.tooLong = tooLong;
        // A body that is too long is left empty, so the handlers have to ask for tooLong before
        // they look at the body.
        if (!tooLong)
            answer.body = replyBody(reply);
        // Our connections only: the reply's own carry the abort to the network layer.
        reply->disconnect(this);
        // True when the reply ends early, as too long or broken; after finished() there is nothing
        // left to abort.
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
        answered(answer);
    };
    collectReplyBody(reply, this, [end] { end(true); });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, end](QNetworkReply::NetworkError error) {
        // With a 401, for example, the answer waits for finished(), so that the service's own
        // message can be read from the body.
        if (!ReplyErrorText::isBrokenReply(reply, error))
            return; // an error status: its body follows
        // Nothing more of it comes, and the network library may leave it running for long
        // (a body that failed to inflate). Its finished, when it follows at once, answers first.
        const QPointer<QNetworkReply> guarded = reply;
        // The reply may be deleted before this timer fires, hence the guard.
        QTimer::singleShot(0, this, [guarded, end] {
            if (guarded)
                end(false);
        });
    });
    connect(reply, &QNetworkReply::finished, this, [end] { end(false); });
}

// Asks for an access token with the entered key pair, which shows whether the pair is accepted.
// The keys go out as typed, while the address is trimmed and a blank one is replaced by the
// default.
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
    // The button is all that is kept of the group after this call, as a guarded pointer because it
    // may be deleted before the answer arrives.
    const QPointer<QPushButton> button = group.button;
    watch(reply, [this, button, kind](const Answer &answer) { onBaiduAnswer(answer, button, kind); });
}

void ServiceConnectionTester::onBaiduAnswer(const Answer &answer, QPointer<QPushButton> button, BaiduKind kind)
{
    setBusy(button, false);
    // Comes first because a reply stopped for its length need not carry a network error, and its
    // empty body would then pass for an unreadable one.
    if (answer.tooLong) {
        showResult(false, tooLongText());
    } else if (answer.error != QNetworkReply::NoError) {
        showResult(false, tr("连接失败：\n%1").arg(ReplyErrorText::describe(answer.status, answer.error)));
    } else {
        // Reached without a network error only: a 401 has already ended in the branch above. The
        // presence of "access_token" decides; the token itself is not kept.
        const QJsonObject object = QJsonDocument::fromJson(answer.body).object();
        if (object.contains(QStringLiteral("access_token")))
            showResult(true, kind == BaiduKind::Ocr ? tr("百度 OCR API 连接成功！\n配置有效，可以正常使用。")
                                                    : tr("百度表格识别 API 连接成功！\n配置有效，可以正常使用。"));
        else if (object.contains(QStringLiteral("error")))
            showResult(false, tr("百度 API 返回错误：\n%1").arg(object.value(QStringLiteral("error_description")).toString()));
        else
            showResult(false, tr("无法解析 API 响应，请检查配置。"));
    }
}

// Sends a minimal chat request with what the row shows now, saved or not. Input errors are told
// before the button is marked busy, so these early returns have nothing to undo.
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
    // One copy serves for the request and for the result text, so edits made while the test runs
    // do not mix into the report.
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

    // A base ending in "/v1" and one ending in "/v1/" both lead to "/v1/chat/completions".
    const QString address =
        config.baseUrl + (config.baseUrl.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + QStringLiteral("chat/completions");
    const QUrl url(address, QUrl::TolerantMode);
    qDebug().noquote() << llmTag() << "Request URL:" << url.toString(QUrl::RemoveUserInfo);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(config.apiKey).toUtf8());
    CredentialRedirect::keepWithinOrigin(request);
    // Streaming is off so that the reply is a single JSON object, which onLlmAnswer() can parse
    // whole; ten tokens keep the answer short.
    const QJsonObject body{
        {QStringLiteral("model"), config.model},
        {QStringLiteral("stream"), false},
        {QStringLiteral("max_tokens"), 10},
        {QStringLiteral("messages"),
         QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")}, {QStringLiteral("content"), QStringLiteral("You are a helpful assistant.")}},
                    QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), QStringLiteral("Hello")}}}}};
    QNetworkReply *reply = m_networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    watch(reply, [this, row, config](const Answer &answer) { onLlmAnswer(answer, row, config); });

    const QPointer<QNetworkReply> guardedReply = reply;
    // An answer does not stop this timer. It fires anyway and then finds the reply deleted or no
    // longer running. The limit counts from the sending, whether or not data is still arriving.
    QTimer::singleShot(m_llmTimeoutMs, this, [this, guardedReply, row] {
        if (!guardedReply || !guardedReply->isRunning())
            return;
        // Aborting answers the reply at once: its answer, that the service did not answer in
        // time, shows first.
        guardedReply->abort();
        if (row)
            setBusy(row->testButton(), false);
        showResult(false, tr("连接超时，请检查网络和API配置。"));
    });
}

// The page flavour goes by the error and the status alone, without reading the body; the other one
// looks into the JSON for "choices" or "error".
void ServiceConnectionTester::onLlmAnswer(const Answer &answer, QPointer<LLMServiceWidget> row, const LLMServiceConfig &tested)
{
    // The row may be gone by now; the result is still shown, since its text comes from `tested`.
    if (row)
        setBusy(row->testButton(), false);
    qDebug().noquote() << llmTag() << "Response received";
    qDebug().noquote() << llmTag() << "HTTP Status:" << answer.status;
    // Includes HTTP error statuses, which Qt reports as errors too. The page's last branch is thus
    // left with codes such as 204.
    const bool failed = answer.error != QNetworkReply::NoError;
    if (answer.tooLong) {
        showResult(false, tooLongText());
    } else if (m_flavour == Flavour::Page) {
        if (failed) {
            showResult(false, tr("网络错误: %1\n\n请检查网络连接和API配置。").arg(ReplyErrorText::describe(answer.status, answer.error)));
        } else if (answer.status == 200) {
            qDebug().noquote() << "[AIService] 📋 Creating non-modal MessageBox for test success:" << tested.name;
            // All four values go into one arg() call, which replaces the markers in a single pass:
            // a "%2" inside the service name stays as it is.
            showResult(true, tr("服务 \"%1\" 连接测试成功！\n\nAPI Key: %2\nBase URL: %3\nModel: %4")
                                 .arg(tested.name, maskedKey(tested.apiKey), tested.baseUrl, tested.model));
            qDebug() << "[AIService] ✓ Non-modal MessageBox shown successfully";
        } else {
            showResult(false, tr("HTTP状态码: %1\n\n请检查API配置是否正确。").arg(answer.status));
        }
    } else if (failed) {
        QString text = tr("连接失败：\n%1").arg(ReplyErrorText::describe(answer.status, answer.error));
        // Adds the service's own explanation below the general one, when the body holds a short
        // one.
        const QString own = serviceMessage(answer.body);
        if (!own.isEmpty())
            text += QStringLiteral("\n\n") + own;
        showResult(false, text);
    } else {
        const QJsonObject object = QJsonDocument::fromJson(answer.body).object();
        // Asked before "choices", so a body with both counts as failed.
        if (object.contains(QStringLiteral("error")))
            showResult(false, tr("API 返回错误：\n%1")
                                  .arg(object.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString()));
        else if (object.contains(QStringLiteral("choices")))
            showResult(true, tr("「%1」连接成功！\n配置有效，可以正常使用。").arg(tested.name));
        else
            showResult(false, tr("无法解析 API 响应，请检查配置。"));
    }
}
