#pragma once

#include <QNetworkReply>

// Cancels the running reply held in `reply` (if any) without a word to its receivers: the
// holder is cleared first, then the reply is cut off, aborted and deleted later. True when
// there was one.
inline bool cancelReply(QNetworkReply *&reply)
{
    QNetworkReply *running = reply;
    if (!running)
        return false;
    reply = nullptr;
    running->disconnect();
    running->abort();
    running->deleteLater();
    return true;
}
