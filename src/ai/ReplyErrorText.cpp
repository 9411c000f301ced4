/*
 * Turns a failed reply into one translated sentence by trying the causes in a fixed order. The
 * HTTP status is asked before the error code, because Qt reports an error for an error status as
 * well and the status says more.
 */
#include "ai/ReplyErrorText.h"

#include "ai/CredentialRedirect.h"

#include <QNetworkRequest>

namespace {

// Without an HTTP answer the attribute is missing and this gives 0, which is no error status, so
// describe() goes on to the network error.
int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

QString ReplyErrorText::statusReason(int status)
{
    switch (status) {
    case 400: return tr("请求无效");
    case 401: return tr("认证失败");
    case 403: return tr("访问被拒绝");
    case 404: return tr("地址不存在");
    case 408: return tr("请求超时");
    case 413: return tr("请求内容过大");
    case 429: return tr("请求过于频繁");
    case 500: return tr("服务器内部错误");
    case 502: return tr("网关错误");
    case 503: return tr("服务暂时不可用");
    case 504: return tr("网关超时");
    default: break;
    }
    // Codes without their own text go by class: 507 gets the server wording, 422 the refusal.
    return status >= 500 ? tr("服务器出错") : tr("请求被拒绝");
}

QString ReplyErrorText::describe(int status, QNetworkReply::NetworkError error)
{
    if (CredentialRedirect::wasRefused(error))
        return CredentialRedirect::refusedMessage();
    if (isErrorStatus(status))
        return tr("服务器返回 HTTP %1（%2）").arg(status).arg(statusReason(status));
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("连接被拒绝，请检查服务地址和端口");
    case QNetworkReply::RemoteHostClosedError:
        return tr("服务器关闭了连接");
    case QNetworkReply::HostNotFoundError:
        return tr("找不到服务器，请检查服务地址");
    case QNetworkReply::TimeoutError:
        return tr("连接服务器超时");
    case QNetworkReply::OperationCanceledError:
        // What the transfer time-out reports: every cancel of ours is cut off before it aborts.
        return tr("服务器在规定时间内没有响应");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("SSL 连接失败，请检查网络环境");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return tr("网络连接中断");
    case QNetworkReply::TooManyRedirectsError:
        return tr("重定向次数过多，请检查服务地址");
    case QNetworkReply::ProtocolUnknownError:
        return tr("不支持的地址协议，请检查服务地址");
    default:
        break;
    }
    // Relies on Qt numbering its proxy errors as one block.
    if (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        return tr("无法通过代理服务器连接");
    // The range tested here also holds ProtocolUnknownError, which therefore needs its own case in
    // the switch above.
    if (isUnreadableReply(status, error))
        return tr("无法读取服务器的回复");
    return tr("网络连接失败（错误 %1）").arg(int(error));
}

QString ReplyErrorText::describe(const QNetworkReply *reply)
{
    return describe(statusOf(reply), reply->error());
}

bool ReplyErrorText::isBrokenReply(const QNetworkReply *reply, QNetworkReply::NetworkError error)
{
    return isBrokenReply(statusOf(reply), error);
}
