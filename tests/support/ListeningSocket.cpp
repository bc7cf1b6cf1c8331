/*
 * Makes a Unix stream socket, binds it and listens on it, all in the constructor; a failed step
 * leaves isListening() false.
 */
#include "tests/support/ListeningSocket.h"

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ListeningSocket::ListeningSocket(const QByteArray &address, int flags)
    : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0))
{
    sockaddr_un name = {};
    name.sun_family = AF_UNIX;
    if (m_fd < 0 || std::size_t(address.size()) >= sizeof name.sun_path)
        return;
    std::memcpy(name.sun_path, address.constData(), std::size_t(address.size()));
    // The length ends at the last address byte, because an abstract name includes every byte it
    // covers and zero padding would make a different name.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(address.size()));
    m_listening = ::bind(m_fd, reinterpret_cast<const sockaddr *>(&name), length) == 0 && ::listen(m_fd, 64) == 0;
}

ListeningSocket::~ListeningSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
