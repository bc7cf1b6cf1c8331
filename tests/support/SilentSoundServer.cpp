/*
 * Accepts connections on a listening Unix socket without sending anything. Accepting happens in
 * connectionCount() alone, so until a test calls it a client waits in the backlog, neither counted
 * nor hung up on.
 */
#include "tests/support/SilentSoundServer.h"

#include <QFile>

#include <sys/socket.h>
#include <unistd.h>

namespace {

QString socketPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("native"));
}

} // namespace

SilentSoundServer::SilentSoundServer(Manner manner)
    : m_manner(manner)
    , m_dir(QStringLiteral("/tmp/spektrolino-silent-XXXXXX")) // a socket path must be short
{
    if (m_dir.isValid())
        m_socket = std::make_unique<ListeningSocket>(QFile::encodeName(socketPath(m_dir)), SOCK_NONBLOCK);
}

SilentSoundServer::~SilentSoundServer()
{
    for (int connection : m_connections)
        ::close(connection);
}

QString SilentSoundServer::address() const
{
    return QStringLiteral("unix:") + socketPath(m_dir);
}

int SilentSoundServer::connectionCount()
{
    int connection;
    // The listener is non-blocking, so accept4() fails once no connection waits, and that ends the
    // loop.
    while (isListening() && (connection = ::accept4(m_socket->fd(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        ++m_count;
        if (m_manner == Manner::HangsUp)
            ::close(connection);
        else
            m_connections.push_back(connection);
    }
    return m_count;
}
