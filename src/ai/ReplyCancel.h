#pragma once

#include <QNetworkReply>

// Cancels the running reply held in `reply` (if any) without a word to `receiver`, which
// made the reply's connections: the holder is cleared first, then the reply is cut off from
// the receiver, aborted and deleted later. True when there was one.
//
// Only the receiver's connections go: the reply's own ones carry the abort to the network
// layer, which then closes the connection (a reply cut off from everything would go on
// downloading unseen).
inline bool cancelReply(QNetworkReply *&reply, QObject *receiver)
{
    QNetworkReply *running = reply;
    if (!running)
        return false;
    reply = nullptr;
    running->disconnect(receiver);
    running->abort();
    running->deleteLater();
    return true;
}
