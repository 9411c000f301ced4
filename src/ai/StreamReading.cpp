/*
 * Feeds network replies to their readers in two ways. A stream is split into lines as it arrives
 * and handled in a later turn of the event loop, while a reply wanted whole is gathered in a child
 * object of the reply until replyBody() asks for it. Both limit the unread data and check their
 * cap at each arrival.
 */
#include "ai/StreamReading.h"

#include "ai/StreamLineBuffer.h"

#include <QNetworkRequest>
#include <QTimer>

void limitReplyReadBuffer(QNetworkReply *reply, qint64 bytes)
{
    reply->setReadBufferSize(bytes);
    // Queued behind Qt's own start of the request.
    QMetaObject::invokeMethod(
        reply, [reply, bytes] { reply->setReadBufferSize(bytes); }, Qt::QueuedConnection);
}

void readStreamReply(QNetworkReply *reply, QNetworkReply *const &current, StreamLineBuffer &buffer,
                     QObject *receiver, const std::function<void()> &handleLines,
                     const std::function<void()> &overflowed)
{
    limitReplyReadBuffer(reply, StreamLineBuffer::kReplyReadBufferBytes);
    // Points at the caller's own variable, so that the lambdas see later changes of the current
    // reply. That variable and the buffer must live as long as the receiver, whose destruction
    // also ends the connections.
    QNetworkReply *const *holder = &current;
    auto *turn = new QTimer(reply);
    turn->setSingleShot(true);
    turn->setInterval(0);
    QObject::connect(turn, &QTimer::timeout, receiver, [reply, holder, handleLines] {
        if (*holder == reply)
            handleLines();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, receiver, [reply, holder, &buffer, turn, overflowed] {
        if (*holder != reply)
            return;
        // The body of a reply with an error status is kept for its message.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300)
            buffer.appendErrorBody(reply->readAll());
        else
            buffer.append(reply->readAll());
        if (buffer.overflowed())
            overflowed();
        else if (buffer.hasLines() && !turn->isActive())
            turn->start();
    });
}

namespace {

// The part of a reply's body taken so far, a child of the reply.
class CollectedBody : public QObject
{
public:
    explicit CollectedBody(QNetworkReply *reply) : QObject(reply) { setObjectName(name()); }
    static QString name() { return QStringLiteral("skarboCollectedBody"); }
    QByteArray bytes;
};

// The class has no Q_OBJECT macro, so it is looked up by object name; the cast relies on no other
// direct child bearing that name.
CollectedBody *collectedBodyOf(QNetworkReply *reply)
{
    return static_cast<CollectedBody *>(reply->findChild<QObject *>(CollectedBody::name(), Qt::FindDirectChildrenOnly));
}

} // namespace

void collectReplyBody(QNetworkReply *reply, QObject *receiver, const std::function<void()> &tooLong)
{
    limitReplyReadBuffer(reply, StreamLineBuffer::kReplyReadBufferBytes);
    auto *body = new CollectedBody(reply);
    QObject::connect(reply, &QNetworkReply::readyRead, receiver, [reply, body, tooLong] {
        body->bytes += reply->readAll();
        if (body->bytes.size() > StreamLineBuffer::kMaxReplyBytes) {
            body->bytes.clear();
            body->bytes.squeeze();
            tooLong();
        }
    });
}

// The unread part is taken out of the reply without being stored, so a second call would lack it.
QByteArray replyBody(QNetworkReply *reply)
{
    CollectedBody *body = collectedBodyOf(reply);
    return body ? body->bytes + reply->readAll() : reply->readAll();
}
