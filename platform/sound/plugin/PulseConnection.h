#pragma once

#include <QDeadlineTimer>

#include <functional>

#include <pulse/pulseaudio.h>

// One connection to the PulseAudio server (or PipeWire's stand-in for it):
// a context driven by a threaded main loop. Nothing here waits for the
// server unless told how long at most: connecting goes on in the loop's
// thread, which tells the listener how it ended. Calls into the context and
// its streams need the lock while the loop runs. Closing stops the loop's
// thread first, so the teardown that follows never races with it.
class PulseConnection
{
public:
    // Told on the loop's thread, lock held.
    class Listener
    {
    public:
        virtual void connectionReady() = 0;
        // Failed, ended by the server, or given up: it will not be ready again.
        virtual void connectionLost() = 0;

    protected:
        ~Listener() = default;
    };

    explicit PulseConnection(Listener &listener);
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Starts connecting and returns at once; false when that could not even
    // start. Open until close(), however the connection ends.
    bool open(const char *applicationName);
    bool isOpen() const { return m_loop != nullptr; }
    // Connected and still answered to (the server may have gone meanwhile). Lock held.
    bool isReady() const;
    // Connecting or ready, not lost. Lock held.
    bool isAlive() const;
    // Ends the connection at the loop's next turn, so that the server drops
    // whatever it still makes or keeps for us, and the listener hears of it.
    // Safe inside a callback. Lock held.
    void giveUp();

    // Ends the loop's thread: from then on no callback runs and the caller
    // may tear down the streams without the lock.
    void stopLoop();
    // Disconnects and frees everything; stops the loop first if need be.
    void close();

    pa_context *context() const { return m_context; }

    // Waits, lock held, until done() holds or the deadline has passed;
    // true when done() holds.
    bool waitUntil(const std::function<bool()> &done, QDeadlineTimer deadline) const;
    // The server's sinks, that is its sound outputs, asked for with a
    // deadline; 0 when there is no answer by then. Lock held.
    int sinkCount(QDeadlineTimer deadline) const;

    class Lock
    {
    public:
        explicit Lock(const PulseConnection &connection);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

private:
    static void onContextState(pa_context *context, void *connection);
    static void onAlarm(pa_mainloop_api *api, pa_time_event *event, const struct timeval *time, void *connection);
    static void endNow(pa_mainloop_api *api, void *connection);
    void signal() const { pa_threaded_mainloop_signal(m_loop, 0); }
    // Waits, lock held, until the operation has ended or the deadline has
    // passed, then drops it; true when it ended.
    bool finish(pa_operation *operation, QDeadlineTimer deadline) const;

    Listener &m_listener;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_running = false;
    bool m_givenUp = false;
};
