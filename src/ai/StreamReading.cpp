#include "ai/StreamReading.h"

#include "ai/StreamLineBuffer.h"

#include <QTimer>

void readInTurns(QNetworkReply *reply, QObject *receiver, const std::function<void()> &read)
{
    reply->setReadBufferSize(StreamLineBuffer::kReplyReadBufferBytes);
    auto *turn = new QTimer(reply);
    turn->setSingleShot(true);
    turn->setInterval(0);
    QObject::connect(turn, &QTimer::timeout, receiver, read);
    QObject::connect(reply, &QNetworkReply::readyRead, turn, [turn] {
        if (!turn->isActive())
            turn->start();
    });
}
