#include "platform/sound/plugin/PulseConnection.h"

namespace {

bool isFinal(pa_context_state_t state)
{
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

struct SinkCounting
{
    const PulseConnection *connection;
    int count = 0;
};

void countSink(pa_context *, const pa_sink_info *sink, int last, void *counting)
{
    auto *state = static_cast<SinkCounting *>(counting);
    if (last)
        state->connection->signal();
    else if (sink)
        ++state->count;
}

} // namespace

PulseConnection::~PulseConnection()
{
    close();
}

bool PulseConnection::open(const char *applicationName)
{
    if (m_loop)
        return isReady();
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), applicationName);
    if (!m_context) {
        close();
        return false;
    }
    pa_context_set_state_callback(m_context, &PulseConnection::onContextState, this);
    // Connecting before the thread runs needs no lock.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0) {
        close();
        return false;
    }
    m_running = true;
    bool ready = false;
    {
        Lock lock(*this);
        pa_context_state_t state;
        while ((state = pa_context_get_state(m_context)) != PA_CONTEXT_READY && !isFinal(state))
            wait();
        ready = state == PA_CONTEXT_READY;
    }
    if (!ready)
        close();
    return ready;
}

bool PulseConnection::isReady() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void PulseConnection::onContextState(pa_context *, void *connection)
{
    static_cast<PulseConnection *>(connection)->signal();
}

void PulseConnection::stopLoop()
{
    if (m_loop && m_running) {
        pa_threaded_mainloop_stop(m_loop);
        m_running = false;
    }
}

void PulseConnection::close()
{
    stopLoop();
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

void PulseConnection::finish(pa_operation *operation) const
{
    if (!operation)
        return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING && isReady())
        wait();
    pa_operation_unref(operation);
}

int PulseConnection::sinkCount() const
{
    if (!isReady())
        return 0;
    SinkCounting counting{this};
    finish(pa_context_get_sink_info_list(m_context, &countSink, &counting));
    return counting.count;
}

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
