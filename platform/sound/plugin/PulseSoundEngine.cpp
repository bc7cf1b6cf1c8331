#include "platform/sound/plugin/PulseSoundEngine.h"

#include "platform/sound/plugin/MidiOutputs.h"
#include "platform/sound/plugin/PulseOutput.h"

#include <algorithm>

namespace {

// A server that is not there is asked again only after a while, so a missing
// server costs the game nothing per cue.
constexpr qint64 retryAfterMs = 3000;
// One format per cue at most; more are not kept.
constexpr std::size_t keptOutputs = 4;

pa_sample_spec formatOf(const PcmSound &sound)
{
    pa_sample_spec format;
    format.format = sound.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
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

bool PulseSoundEngine::connected()
{
    if (m_shutDown)
        return false;
    if (m_connection.isOpen()) {
        bool ready;
        {
            PulseConnection::Lock lock(m_connection);
            ready = m_connection.isReady();
        }
        if (ready)
            return true;
        disconnect(); // the server went away
        m_sinceFailure.start();
        return false;
    }
    if (m_sinceFailure.isValid() && !m_sinceFailure.hasExpired(retryAfterMs))
        return false;
    if (m_connection.open("Spektrolino"))
        return true;
    m_sinceFailure.start();
    return false;
}

// The loop's thread ends first; the streams and the context then go without
// anything running beside them.
void PulseSoundEngine::disconnect()
{
    m_connection.stopLoop();
    while (!m_outputs.empty())
        dropOutput(m_outputs.begin());
    m_connection.close();
}

void PulseSoundEngine::dropOutput(Outputs::iterator output)
{
    m_bytesOfDroppedOutputs += (*output)->bytesWritten();
    m_outputs.erase(output);
}

int PulseSoundEngine::waveOutputCount()
{
    if (!connected())
        return 0;
    PulseConnection::Lock lock(m_connection);
    return m_connection.sinkCount();
}

int PulseSoundEngine::midiOutputCount()
{
    return m_shutDown ? 0 : MidiOutputs::count();
}

PulseOutput *PulseSoundEngine::outputFor(const pa_sample_spec &format)
{
    const auto found = std::find_if(m_outputs.begin(), m_outputs.end(),
                                    [&](const auto &output) { return output->plays(format); });
    if (found != m_outputs.end()) {
        if ((*found)->isReady()) {
            std::rotate(found, found + 1, m_outputs.end());
            return m_outputs.back().get();
        }
        dropOutput(found);
    }
    auto output = std::make_unique<PulseOutput>(m_connection, format);
    ++m_streamsMade;
    if (!output->connect())
        return nullptr;
    if (m_outputs.size() >= keptOutputs)
        dropOutput(m_outputs.begin());
    m_outputs.push_back(std::move(output));
    return m_outputs.back().get();
}

void PulseSoundEngine::play(const PcmSound &sound)
{
    const pa_sample_spec format = formatOf(sound);
    if (!pa_sample_spec_valid(&format) || sound.samples.isEmpty() || !connected())
        return;
    PulseConnection::Lock lock(m_connection);
    PulseOutput *output = outputFor(format);
    for (const auto &other : m_outputs) {
        if (other.get() != output)
            other->silence();
    }
    if (output)
        output->play(sound.samples);
}

void PulseSoundEngine::stop()
{
    if (m_shutDown || !m_connection.isOpen())
        return;
    PulseConnection::Lock lock(m_connection);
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
