/*
 * Funnels ending signals, aboutToQuit and exit() into a single run of one callback. The signal
 * handler writes a byte to one socket; the notifier on the other wakes the event loop, where
 * signalArrived() runs the callback and asks the loop to end. The exit hook takes no argument, so
 * it finds the object through a file-wide pointer.
 */
#include "platform/runtime/SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array endingSignals = {SIGTERM, SIGHUP, SIGINT};

// The write end is all a signal handler touches.
int signalSockets[2] = {-1, -1};
SessionEnd *active = nullptr;
bool atExitRegistered = false;

void onSignal(int)
{
    // write() may change errno, and the handler can interrupt code that is about to read it.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> rescue, QObject *parent)
    : QObject(parent)
    , m_rescue(std::move(rescue))
{
    active = this;
    // An atexit() registration cannot be taken back, so later objects share the first one that
    // succeeds.
    if (!atExitRegistered)
        atExitRegistered = std::atexit(&SessionEnd::atExit) == 0;
    // Both ends are non-blocking: the handler must not stall on a full buffer, and the drain loop
    // in signalArrived() must stop at an empty one.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endingSignals)
        ::sigaction(signal, &action, nullptr);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::rescueOnce);
}

SessionEnd::~SessionEnd()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The default actions return before the sockets close, so a signal arriving later does not
    // make onSignal() write to a closed or reused descriptor.
    for (const int signal : endingSignals)
        ::sigaction(signal, &action, nullptr);
    delete m_notifier;
    for (int &socket : signalSockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
    if (active == this)
        active = nullptr;
}

void SessionEnd::rescueOnce()
{
    if (m_rescued || !m_rescue)
        return;
    // Set before the call, so a rescue that itself leads to exit() is not started again by
    // atExit().
    m_rescued = true;
    m_rescue();
}

void SessionEnd::signalArrived()
{
    char bytes[16];
    // Several signals may have left a byte each: 20 of them take reads of 16 and 4, and the next
    // read finds nothing and ends the loop.
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    rescueOnce();
    QCoreApplication::exit(0);
}

// Qt's answer to a broken display connection is exit(): the event loop never
// returns, but the program's objects are still alive.
void SessionEnd::atExit()
{
    if (active)
        active->rescueOnce();
}
