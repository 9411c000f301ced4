#pragma once

#include "platform/InstanceChannel.h"

#include <QLocalSocket>

namespace skarbo::test {

// The running program is in its event loop once its single-instance server answers.
inline bool instanceServerAnswers()
{
    QLocalSocket socket;
    socket.connectToServer(InstanceChannel::serverName());
    const bool ok = socket.waitForConnected(200);
    socket.abort();
    return ok;
}

} // namespace skarbo::test
