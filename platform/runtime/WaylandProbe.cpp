/*
 * Finds out whether a compositor answers by sending one request over its Unix socket and waiting
 * for bytes in return. answers() fixes a single end time, and connecting and listening both wait
 * against it through waitFor(), so they share the time given. The chain of conditions stops at the
 * first step that fails, and the socket closes on return.
 */
#include "platform/runtime/WaylandProbe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// Closes the socket on every way out.
class Socket
{
public:
    Socket()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

QByteArray socketPath(const QByteArray &display, const QByteArray &runtimeDirectory)
{
    if (display.startsWith('/'))
        return display;
    // A relative name means nothing without the directory; connectBefore() refuses the empty path.
    if (runtimeDirectory.isEmpty())
        return {};
    return runtimeDirectory + '/' + display;
}

// Waits until the socket is ready for events, or the deadline has passed.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        // Rounded up, so 0.3 ms left polls for 1 ms instead of giving up early. It is worked out
        // anew each round, so a wait cut short by a signal does not start over with the full time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry = {fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // poll() also reports errors and hang-ups unasked; without the wanted event they count as
        // failure.
        if (ready > 0)
            return (entry.revents & events) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool connectBefore(int fd, const QByteArray &path, Clock::time_point deadline)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The bound is strict and the address zero-filled, so a zero byte always follows the path:
    // where sun_path has 108 bytes, 107 is the longest path accepted.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return true;
    if (errno != EAGAIN && errno != EINPROGRESS)
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    // Being writable does not say that the attempt succeeded; a pending failure is read from
    // SO_ERROR, where 0 means none.
    return waitFor(fd, POLLOUT, deadline) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// wl_display.sync: the compositor answers it with the callback's done event.
// Words in the host's byte order: object 1 (the display), then size << 16 |
// opcode 0, then the new callback's id.
bool askForSync(int fd)
{
    // Three words of 4 bytes make 12, so the second word is 12 * 65536 + 0 = 786432. The callback
    // gets id 2 because 1 is the display.
    const std::array<std::uint32_t, 3> request = {1, 12u << 16, 2};
    // MSG_NOSIGNAL makes a closed peer an error return; SIGPIPE would by default end the process.
    return ::send(fd, request.data(), sizeof request, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof request);
}

bool hearsBack(int fd, Clock::time_point deadline)
{
    char answer[12];
    while (waitFor(fd, POLLIN, deadline)) {
        const ssize_t got = ::recv(fd, answer, sizeof answer, 0);
        // One byte is enough: the content is not looked at, so an error event counts as an answer
        // too.
        if (got > 0)
            return true;
        // 0 means the other side has closed the connection. EAGAIN and EINTR go back to waiting,
        // still against the same deadline.
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
    }
    return false;
}

} // namespace

bool WaylandProbe::answers(const QByteArray &display, const QByteArray &runtimeDirectory,
                           std::chrono::milliseconds deadline)
{
    const Clock::time_point end = Clock::now() + deadline;
    const Socket socket;
    return socket.fd() >= 0 && connectBefore(socket.fd(), socketPath(display, runtimeDirectory), end)
           && askForSync(socket.fd()) && hearsBack(socket.fd(), end);
}
