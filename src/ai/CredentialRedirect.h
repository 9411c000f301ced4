#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QString>

class QNetworkRequest;

// Requests that carry a key, a secret, a token or the device id follow a redirect only within
// their origin (scheme, host and port). Qt's default policy follows one to any host and sends
// the request's headers and query along; with this policy a redirect elsewhere ends the reply
// with QNetworkReply::InsecureRedirectError before any connection to the other host is made.
class CredentialRedirect
{
    Q_DECLARE_TR_FUNCTIONS(CredentialRedirect)
public:
    static void keepWithinOrigin(QNetworkRequest &request);
    static bool wasRefused(QNetworkReply::NetworkError error) { return error == QNetworkReply::InsecureRedirectError; }
    // What the user is told when a redirect to another origin stopped the request.
    static QString refusedMessage();
};
