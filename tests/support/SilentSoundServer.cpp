#include "tests/support/SilentSoundServer.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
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
    const QByteArray path = QFile::encodeName(socketPath(m_dir));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (!m_dir.isValid() || size_t(path.size()) >= sizeof(address.sun_path))
        return;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    // The kernel completes a client's connect() from the backlog, so nothing
    // here has to run for a client to find the server and wait for it.
    if (::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) < 0
        || ::listen(m_socket, 64) < 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

SilentSoundServer::~SilentSoundServer()
{
    for (int connection : m_connections)
        ::close(connection);
    if (m_socket >= 0)
        ::close(m_socket);
}

QString SilentSoundServer::address() const
{
    return QStringLiteral("unix:") + socketPath(m_dir);
}

int SilentSoundServer::connectionCount()
{
    int connection;
    while (m_socket >= 0 && (connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        ++m_count;
        if (m_manner == Manner::HangsUp)
            ::close(connection);
        else
            m_connections.push_back(connection);
    }
    return m_count;
}
