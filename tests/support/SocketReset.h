#pragma once

#include <QTcpSocket>
#include <sys/socket.h>

namespace testing {

/// Ends `socket`'s connection with a reset (RST) instead of an orderly end,
/// as a peer that crashed or a network that dropped the connection does.
inline void resetConnection(QTcpSocket *socket)
{
    socket->flush();
    // A zero linger turns the close into a reset.
    const linger immediately { 1, 0 };
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately, sizeof immediately);
    socket->abort();
}

} // namespace testing
