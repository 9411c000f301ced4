#pragma once

#include <QNetworkReply>

#include <functional>

class StreamLineBuffer;

// Has the network layer stop taking `reply`'s data from its connection while `bytes` of it
// wait unread (QNetworkReply::setReadBufferSize). Qt starts a request that sends a body only
// in a later turn of the event loop, and a size given before that start never reaches the
// connection: the size is given again once the request has started.
void limitReplyReadBuffer(QNetworkReply *reply, qint64 bytes);

// Reads a streamed reply. At every arrival of its data the bytes go into `buffer` (for a
// reply with an error status, into its error body), so that the buffer's caps are checked as
// the data comes, however busy the event loop is: a reply that passes a cap calls `overflowed`
// at once, which ends the request. The complete lines wait in the buffer for `handleLines`,
// which runs in a turn of the event loop after the arrival, so that a fast stream does not
// keep the window's input waiting behind the handling of its lines. The network layer holds
// at most StreamLineBuffer::kReplyReadBufferBytes of the reply unread.
//
// Both callbacks run with `receiver` as context, and only while `reply` is still `current`.
void readStreamReply(QNetworkReply *reply, QNetworkReply *const &current, StreamLineBuffer &buffer,
                     QObject *receiver, const std::function<void()> &handleLines,
                     const std::function<void()> &overflowed);

// For a reply that is read whole when it has finished: its body is taken as it comes (the
// network layer holds at most StreamLineBuffer::kReplyReadBufferBytes of it unread), and a
// reply that passes StreamLineBuffer::kMaxReplyBytes calls `tooLong` at once (with `receiver`
// as context), which ends the request. replyBody() gives the body when the reply has finished.
void collectReplyBody(QNetworkReply *reply, QObject *receiver, const std::function<void()> &tooLong);
// What collectReplyBody() took of `reply`, followed by what is still unread.
QByteArray replyBody(QNetworkReply *reply);
