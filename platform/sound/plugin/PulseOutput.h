#pragma once

#include <QByteArray>

#include <pulse/pulseaudio.h>

class PulseConnection;

// One long-lived playback stream for one sample format. A new sound flushes
// what is still queued, so it cuts off the one before; the stream itself stays
// connected until the program lets go of the server. Every call needs the
// connection's lock, or its loop stopped.
class PulseOutput
{
public:
    PulseOutput(const PulseConnection &connection, const pa_sample_spec &format);
    ~PulseOutput();
    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    // Connects the stream and waits until it is ready; false if it failed.
    bool connect();
    bool isReady() const;
    bool plays(const pa_sample_spec &format) const;

    void play(const QByteArray &samples);
    void silence();

    // Samples handed to the server since the stream was made (tests).
    qint64 bytesWritten() const { return m_bytesWritten; }

private:
    static void onState(pa_stream *stream, void *output);
    static void onWritable(pa_stream *stream, size_t bytes, void *output);
    void writeMore(size_t writable);
    void flush();

    const PulseConnection &m_connection;
    pa_sample_spec m_format;
    pa_stream *m_stream = nullptr;
    QByteArray m_samples; // the sound being written
    qsizetype m_written = 0;
    qint64 m_bytesWritten = 0;
};
