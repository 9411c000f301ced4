#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QString>

// What the user is told when a reply failed: an HTTP error status as its code with a short
// reason, a failure of the connection or of reading the reply in plain words. Never the network
// library's own sentence, which is English and names the address (with its query, which may
// carry a key), and never the reply's body.
class ReplyErrorText
{
    Q_DECLARE_TR_FUNCTIONS(ReplyErrorText)
public:
    static QString describe(int status, QNetworkReply::NetworkError error);
    static QString describe(const QNetworkReply *reply);
    // "服务暂时不可用" for 503 and the like; a general word for codes without their own.
    static QString statusReason(int status);

    // The reply carries an HTTP error status: its body follows and may name the cause.
    static bool isErrorStatus(int status) { return status >= 400; }
    // The network library gave up on the reply before it was whole: the connection failed, the
    // transfer time-out struck (reported as a cancellation), or the data could not be read (a
    // compressed body that does not inflate, or inflates far beyond its size). Nothing more of
    // it is usable; the library may even leave such a reply running until its time-out.
    static bool isBrokenReply(int status, QNetworkReply::NetworkError error)
    {
        return error != QNetworkReply::NoError && !isErrorStatus(status);
    }
    static bool isBrokenReply(const QNetworkReply *reply, QNetworkReply::NetworkError error);
    // Among the broken replies, one whose data could not be read: a compressed body that does
    // not inflate (or inflates far beyond its size), a broken chunk.
    static bool isUnreadableReply(int status, QNetworkReply::NetworkError error)
    {
        return isBrokenReply(status, error) && error >= QNetworkReply::ContentAccessDenied &&
               error <= QNetworkReply::ProtocolFailure;
    }
};
