#pragma once

#include <QNetworkReply>

#include <functional>

// Has `read` take a streamed reply's data in turns of the event loop rather than at every
// arrival. The network layer posts each arrival to the GUI thread; a reader that takes the
// data at once always leaves room in the reply's buffer, so a fast stream posts without end
// and the window's input waits behind it. Read on a zero timer instead, the reply's buffer
// fills up to its limit (StreamLineBuffer::kReplyReadBufferBytes), the network layer pauses,
// and input comes in between two reads.
//
// `read` is called with `receiver` as context; the caller checks that the reply is still its
// current one (the timer goes with the reply, but may fire after a cancel).
void readInTurns(QNetworkReply *reply, QObject *receiver, const std::function<void()> &read);
