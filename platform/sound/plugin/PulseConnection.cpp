/*
 * Drives a PulseAudio context on a threaded main loop and turns its asynchronous answers into
 * bounded waits. open() starts the context and its thread; onContextState then passes the outcome
 * to the listener and wakes waiters. Waits go through waitUntil, which sleeps on the loop and asks
 * its condition again after a signal. m_running decides whether Lock takes the loop's lock and
 * whether waiting is possible at all, and close() leaves the object ready for another open().
 */
#include "platform/sound/plugin/PulseConnection.h"

namespace {

struct SinkCounting
{
    pa_threaded_mainloop *loop;
    int count = 0;
};

void countSink(pa_context *, const pa_sink_info *sink, int last, void *counting)
{
    auto *state = static_cast<SinkCounting *>(counting);
    // last is 0 for a sink, and non-zero for the closing call, negative on an error. The waiter
    // cannot go on until the loop's thread releases the lock, and by then the operation is no
    // longer running.
    if (last)
        pa_threaded_mainloop_signal(state->loop, 0);
    else if (sink)
        ++state->count;
}

} // namespace

PulseConnection::PulseConnection(Listener &listener)
    : m_listener(listener)
{
}

PulseConnection::~PulseConnection()
{
    close();
}

bool PulseConnection::open(const char *applicationName)
{
    if (m_loop)
        return true;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), applicationName);
    if (!m_context) {
        close();
        return false;
    }
    pa_context_set_state_callback(m_context, &PulseConnection::onContextState, this);
    // Connecting before the thread runs needs no lock; the handshake itself
    // goes on in the thread.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0) {
        close();
        return false;
    }
    m_running = true;
    return true;
}

bool PulseConnection::isReady() const
{
    return m_context && !m_givenUp && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseConnection::isAlive() const
{
    return m_context && !m_givenUp && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
}

void PulseConnection::giveUp()
{
    if (!isAlive())
        return;
    // The context may still report ready until endNow runs; the flag makes isReady() and isAlive()
    // false at once, and a second giveUp() does nothing.
    m_givenUp = true;
    // Not from here: this may run inside a callback of the context itself.
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_loop), &PulseConnection::endNow, this);
}

void PulseConnection::endNow(pa_mainloop_api *, void *connection)
{
    // Closing the socket makes the server drop every stream of ours, also
    // one it makes only now for a request we stopped waiting for.
    pa_context *context = static_cast<PulseConnection *>(connection)->m_context;
    if (context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        pa_context_disconnect(context);
}

void PulseConnection::onContextState(pa_context *context, void *connection)
{
    auto *self = static_cast<PulseConnection *>(connection);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        self->m_listener.connectionReady();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->m_listener.connectionLost();
        break;
    default:
        break;
    }
    self->signal();
}

void PulseConnection::stopLoop()
{
    if (m_loop && m_running) {
        // This joins the thread, so the caller must not hold the lock, or the thread could never
        // finish.
        pa_threaded_mainloop_stop(m_loop);
        m_running = false;
    }
}

void PulseConnection::close()
{
    stopLoop();
    if (m_context) {
        // With the callback gone, the disconnect below does not reach the listener as a lost
        // connection.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
    m_givenUp = false;
}

void PulseConnection::onAlarm(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *connection)
{
    static_cast<PulseConnection *>(connection)->signal();
}

bool PulseConnection::waitUntil(const std::function<bool()> &done, QDeadlineTimer deadline) const
{
    if (done())
        return true;
    if (!m_running || deadline.hasExpired())
        return false;
    // The loop wakes this wait at the end, if nothing else does first; its
    // clock decides when the end has come, so the wait cannot outlast it.
    const pa_usec_t end = pa_rtclock_now() + pa_usec_t(deadline.remainingTimeNSecs() / 1000) + 1;
    // Without the alarm a silent server could leave the wait below asleep. The microsecond added
    // above makes up for the division rounding down: 1500 ns left give 1 + 1 = 2 µs.
    pa_time_event *alarm = pa_context_rttime_new(m_context, end, &PulseConnection::onAlarm,
                                                 const_cast<PulseConnection *>(this));
    if (!alarm)
        return false;
    bool isDone = false;
    // Waiting releases the lock for the loop's thread and takes it back before returning; any
    // signal may end it, so done() is asked again.
    while (!(isDone = done()) && pa_rtclock_now() < end)
        pa_threaded_mainloop_wait(m_loop);
    pa_threaded_mainloop_get_api(m_loop)->time_free(alarm);
    return isDone;
}

bool PulseConnection::finish(pa_operation *operation, QDeadlineTimer deadline) const
{
    if (!operation)
        return false;
    waitUntil([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING || !isReady(); }, deadline);
    const pa_operation_state_t state = pa_operation_get_state(operation);
    // A late answer must not reach the caller's state, which goes now.
    if (state == PA_OPERATION_RUNNING)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return state == PA_OPERATION_DONE;
}

int PulseConnection::sinkCount(QDeadlineTimer deadline) const
{
    // One deadline covers both waits: of 1000 ms, 700 spent connecting leave 300 for the listing.
    // This wait also ends when the connection is lost, hence the second isReady().
    if (!waitUntil([this] { return isReady() || !isAlive(); }, deadline) || !isReady())
        return 0;
    SinkCounting counting{m_loop};
    if (!finish(pa_context_get_sink_info_list(m_context, &countSink, &counting), deadline))
        return 0;
    return counting.count;
}

// The loop is noted once, so the destructor unlocks just what was locked here; without a running
// thread there is nothing to lock out.
PulseConnection::Lock::Lock(const PulseConnection &connection)
    : m_loop(connection.m_running ? connection.m_loop : nullptr)
{
    if (m_loop)
        pa_threaded_mainloop_lock(m_loop);
}

PulseConnection::Lock::~Lock()
{
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
}
