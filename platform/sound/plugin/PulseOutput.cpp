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

} // namespace

PulseOutput::PulseOutput(PulseConnection &connection, const pa_sample_spec &format)
    : m_connection(connection)
    , m_format(format)
{
}

PulseOutput::~PulseOutput()
{
    if (!m_stream)
        return;
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    switch (pa_stream_get_state(m_stream)) {
    case PA_STREAM_READY:
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        break;
    case PA_STREAM_CREATING:
        // It cannot be disconnected before the server has made it; the
        // context keeps it until then.
        pa_stream_set_state_callback(m_stream, &PulseOutput::disconnectOnceReady, nullptr);
        break;
    default:
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        break;
    }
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
    return pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) >= 0;
}

bool PulseOutput::isReady() const
{
    return m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

bool PulseOutput::hasFailed() const
{
    return !m_stream || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream));
}

bool PulseOutput::plays(const pa_sample_spec &format) const
{
    return pa_sample_spec_equal(&m_format, &format);
}

// Runs on the loop's thread, lock held.
void PulseOutput::onState(pa_stream *stream, void *output)
{
    auto *self = static_cast<PulseOutput *>(output);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        self->writeMore(pa_stream_writable_size(stream));
        break;
    case PA_STREAM_FAILED:
        self->m_connection.giveUp();
        break;
    default:
        break;
    }
}

// Runs on the loop's thread, lock held, for a stream no longer ours.
void PulseOutput::disconnectOnceReady(pa_stream *stream, void *)
{
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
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
    m_samples = samples;
    m_written = 0;
    if (!isReady())
        return; // written once the stream is ready
    flush();
    writeMore(pa_stream_writable_size(m_stream));
}

void PulseOutput::silence()
{
    m_samples.clear();
    m_written = 0;
    if (isReady())
        flush();
}
