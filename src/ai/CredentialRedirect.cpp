/*
 * Restricts a request's redirects to its own origin, which must happen before the request is sent.
 */
#include "ai/CredentialRedirect.h"

#include <QNetworkRequest>

void CredentialRedirect::keepWithinOrigin(QNetworkRequest &request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
}

QString CredentialRedirect::refusedMessage()
{
    return tr("服务地址重定向到了其他主机，已停止请求");
}
