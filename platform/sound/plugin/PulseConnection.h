#pragma once

#include <pulse/pulseaudio.h>

// One connection to the PulseAudio server (or PipeWire's stand-in for it):
// a context driven by a threaded main loop. Calls into the context and its
// streams need the lock while the loop runs. Closing stops the loop's thread
// first, so the teardown that follows never races with it.
class PulseConnection
{
public:
    PulseConnection() = default;
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Connects and waits until the server answers; false when there is none.
    bool open(const char *applicationName);
    bool isOpen() const { return m_loop != nullptr; }
    // Open and still connected (the server may have gone meanwhile). Lock held.
    bool isReady() const;

    // Ends the loop's thread: from then on no callback runs and the caller
    // may tear down the streams without the lock.
    void stopLoop();
    // Disconnects and frees everything; stops the loop first if need be.
    void close();

    pa_context *context() const { return m_context; }
    pa_threaded_mainloop *loop() const { return m_loop; }

    // Waits, lock held, for the loop to signal (a callback of ours did).
    void wait() const { pa_threaded_mainloop_wait(m_loop); }
    void signal() const { pa_threaded_mainloop_signal(m_loop, 0); }
    // Waits, lock held, until the operation has ended, then drops it.
    void finish(pa_operation *operation) const;

    // The server's sinks, that is its sound outputs. Lock held.
    int sinkCount() const;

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

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_running = false;
};
