#include "platform/sound/plugin/PulseOutput.h"

#include "platform/sound/plugin/PulseConnection.h"

namespace {

// Short enough that a cut-off is heard at once, long enough not to starve.
constexpr pa_usec_t targetLatency = 100 * 1000;

void dropOperation(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

bool isFinal(pa_stream_state_t state)
{
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

} // namespace

PulseOutput::PulseOutput(const PulseConnection &connection, const pa_sample_spec &format)
    : m_connection(connection)
    , m_format(format)
{
}

PulseOutput::~PulseOutput()
{
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    if (!isFinal(pa_stream_get_state(m_stream)))
        pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
}

bool PulseOutput::connect()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_stream = pa_stream_new_with_proplist(m_connection.context(), "Spektrolino", &m_format, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream)
        return false;
    pa_stream_set_state_callback(m_stream, &PulseOutput::onState, this);
    pa_stream_set_write_callback(m_stream, &PulseOutput::onWritable, this);

    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(targetLatency, &m_format));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return false;
    pa_stream_state_t state;
    while ((state = pa_stream_get_state(m_stream)) != PA_STREAM_READY && !isFinal(state) && m_connection.isReady())
        m_connection.wait();
    return state == PA_STREAM_READY;
}

bool PulseOutput::isReady() const
{
    return m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

bool PulseOutput::plays(const pa_sample_spec &format) const
{
    return pa_sample_spec_equal(&m_format, &format);
}

void PulseOutput::onState(pa_stream *, void *output)
{
    static_cast<PulseOutput *>(output)->m_connection.signal();
}

// Runs on the loop's thread, lock held.
void PulseOutput::onWritable(pa_stream *, size_t bytes, void *output)
{
    static_cast<PulseOutput *>(output)->writeMore(bytes);
}

void PulseOutput::writeMore(size_t writable)
{
    const qsizetype left = m_samples.size() - m_written;
    if (left <= 0 || writable == 0)
        return;
    const size_t frame = pa_frame_size(&m_format);
    size_t bytes = qMin<size_t>(writable, size_t(left));
    bytes -= bytes % frame;
    if (bytes == 0)
        return;
    // Without a free callback the server's copy is made here and then.
    if (pa_stream_write(m_stream, m_samples.constData() + m_written, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return;
    m_written += qsizetype(bytes);
    m_bytesWritten += qint64(bytes);
    if (m_written == m_samples.size()) {
        // A sound shorter than the prebuffer would otherwise wait for more.
        dropOperation(pa_stream_trigger(m_stream, nullptr, nullptr));
        m_samples.clear();
        m_written = 0;
    }
}

void PulseOutput::flush()
{
    dropOperation(pa_stream_flush(m_stream, nullptr, nullptr));
}

void PulseOutput::play(const QByteArray &samples)
{
    if (!isReady())
        return;
    flush();
    m_samples = samples;
    m_written = 0;
    writeMore(pa_stream_writable_size(m_stream));
}

void PulseOutput::silence()
{
    if (!isReady())
        return;
    flush();
    m_samples.clear();
    m_written = 0;
}
