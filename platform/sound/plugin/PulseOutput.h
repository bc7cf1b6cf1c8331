#pragma once

#include <QByteArray>

#include <pulse/pulseaudio.h>

class PulseConnection;

// One long-lived playback stream for one sample format. A new sound flushes
// what is still queued, so it cuts off the one before; the stream itself stays
// connected until the program lets go of the server. Nothing here waits for
// the server: a sound given before the stream is ready plays once it is,
// unless another sound or silence came first. A stream that fails gives up
// its connection, which is how the server learns to drop what it may still
// make for us. Every call needs the connection's lock, or its loop stopped.
class PulseOutput
{
public:
    PulseOutput(PulseConnection &connection, const pa_sample_spec &format);
    // Gives the stream up: disconnected from the server at once when ready,
    // or the moment the server has made it.
    ~PulseOutput();
    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    // Asks the server for the stream and returns at once; false if that
    // could not even be asked.
    bool connect();
    bool hasFailed() const;
    bool plays(const pa_sample_spec &format) const;

    void play(const QByteArray &samples);
    void silence();

    // Samples handed to the server since the stream was made (tests).
    qint64 bytesWritten() const { return m_bytesWritten; }

private:
    bool isReady() const;
    static void onState(pa_stream *stream, void *output);
    static void onWritable(pa_stream *stream, size_t bytes, void *output);
    static void disconnectOnceReady(pa_stream *stream, void *);
    void writeMore(size_t writable);
    void flush();

    PulseConnection &m_connection;
    pa_sample_spec m_format;
    pa_stream *m_stream = nullptr;
    QByteArray m_samples; // the sound being written, or waiting for the stream
    qsizetype m_written = 0;
    qint64 m_bytesWritten = 0;
};
