#include "platform/sound/plugin/PulseSoundEngine.h"

#include "platform/sound/plugin/MidiOutputs.h"
#include "platform/sound/plugin/PulseOutput.h"

#include <algorithm>

namespace {

// A server that is not there, or that failed us, is asked again only a while
// after the failure, so such a server costs the game nothing per cue.
constexpr qint64 retryAfterMs = 3000;
// Start-up asks for the outputs once; a server that has not answered by
// then counts as none, as a missing one does.
constexpr qint64 countWithinMs = 1000;
// One format per cue at most; more are not kept.
constexpr std::size_t keptOutputs = 4;

// The server plays each of our sample formats as it is, converting to the
// sink's format as it does for 16 bits.
pa_sample_format_t sampleFormatOf(const PcmSound &sound)
{
    if (sound.floating)
        return sound.bits == 32 ? PA_SAMPLE_FLOAT32LE : PA_SAMPLE_INVALID;
    switch (sound.bits) {
    case 8:
        return PA_SAMPLE_U8;
    case 16:
        return PA_SAMPLE_S16LE;
    case 24:
        return PA_SAMPLE_S24LE;
    case 32:
        return PA_SAMPLE_S32LE;
    default:
        return PA_SAMPLE_INVALID;
    }
}

pa_sample_spec formatOf(const PcmSound &sound)
{
    pa_sample_spec format;
    format.format = sampleFormatOf(sound);
    format.rate = uint32_t(sound.rate);
    format.channels = uint8_t(sound.channels);
    return format;
}

} // namespace

PulseSoundEngine::PulseSoundEngine() = default;

PulseSoundEngine::~PulseSoundEngine()
{
    shutDown();
}

// Starts connecting, or keeps a connection that is alive; false while there
// is none and the back-off after a failure runs. Lock not held.
bool PulseSoundEngine::connecting()
{
    if (m_shutDown)
        return false;
    if (m_connection.isOpen()) {
        {
            PulseConnection::Lock lock(m_connection);
            if (m_connection.isAlive())
                return true;
        }
        disconnect(); // lost: what is left of it goes
    }
    if (!m_retryAt.hasExpired())
        return false;
    if (m_connection.open("Spektrolino"))
        return true;
    m_retryAt.setRemainingTime(retryAfterMs);
    return false;
}

// The loop's thread ends first; the streams and the context then go without
// anything running beside them.
void PulseSoundEngine::disconnect()
{
    m_connection.stopLoop();
    m_waiting.reset();
    while (!m_outputs.empty())
        dropOutput(m_outputs.begin());
    m_connection.close();
}

void PulseSoundEngine::dropOutput(Outputs::iterator output)
{
    m_bytesOfDroppedOutputs += (*output)->bytesWritten();
    m_outputs.erase(output);
}

void PulseSoundEngine::connectionReady()
{
    if (m_waiting) {
        route(*m_waiting);
        m_waiting.reset();
    }
}

// The back-off counts from here, however long the server took to fail.
void PulseSoundEngine::connectionLost()
{
    m_waiting.reset();
    m_retryAt.setRemainingTime(retryAfterMs);
}

int PulseSoundEngine::waveOutputCount()
{
    const QDeadlineTimer deadline(countWithinMs);
    if (!connecting())
        return 0;
    PulseConnection::Lock lock(m_connection);
    return m_connection.sinkCount(deadline);
}

int PulseSoundEngine::midiOutputCount()
{
    return m_shutDown ? 0 : MidiOutputs::count();
}

// A stream that is being made counts as the format's stream: the cue waits
// in it. Lock held.
PulseOutput *PulseSoundEngine::outputFor(const pa_sample_spec &format)
{
    const auto found = std::find_if(m_outputs.begin(), m_outputs.end(),
                                    [&](const auto &output) { return output->plays(format); });
    if (found != m_outputs.end()) {
        if ((*found)->hasFailed())
            return nullptr; // and the connection with it
        std::rotate(found, found + 1, m_outputs.end());
        return m_outputs.back().get();
    }
    auto output = std::make_unique<PulseOutput>(m_connection, format);
    ++m_streamsMade;
    if (!output->connect()) {
        m_connection.giveUp();
        return nullptr;
    }
    if (m_outputs.size() >= keptOutputs)
        dropOutput(m_outputs.begin());
    m_outputs.push_back(std::move(output));
    return m_outputs.back().get();
}

// Lock held.
void PulseSoundEngine::route(const Cue &cue)
{
    PulseOutput *output = outputFor(cue.format);
    for (const auto &other : m_outputs) {
        if (other.get() != output)
            other->silence();
    }
    if (output)
        output->play(cue.samples);
}

void PulseSoundEngine::play(const PcmSound &sound)
{
    const pa_sample_spec format = formatOf(sound);
    if (!pa_sample_spec_valid(&format) || sound.samples.isEmpty() || !connecting())
        return;
    PulseConnection::Lock lock(m_connection);
    if (m_connection.isReady())
        route({format, sound.samples});
    else if (m_connection.isAlive())
        m_waiting = Cue{format, sound.samples};
}

void PulseSoundEngine::stop()
{
    if (m_shutDown || !m_connection.isOpen())
        return;
    PulseConnection::Lock lock(m_connection);
    m_waiting.reset();
    for (const auto &output : m_outputs)
        output->silence();
}

void PulseSoundEngine::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    disconnect();
}

SoundStatistics PulseSoundEngine::statistics() const
{
    PulseConnection::Lock lock(m_connection);
    SoundStatistics statistics{m_streamsMade, m_bytesOfDroppedOutputs};
    for (const auto &output : m_outputs)
        statistics.bytesWritten += output->bytesWritten();
    return statistics;
}
