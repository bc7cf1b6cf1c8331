#pragma once

#include "platform/sound/plugin/PulseConnection.h"
#include "platform/sound/SoundEngine.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <vector>

class PulseOutput;

// The sound plugin: cues go to long-lived PulseAudio streams, one per sample
// format, so playing a cue never makes or tears down a stream while the game
// runs. Output devices are the server's sinks plus ALSA's MIDI outputs.
class PulseSoundEngine : public QObject, public SoundEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SpektrolinoSoundEngine_iid)
    Q_INTERFACES(SoundEngine)
public:
    PulseSoundEngine();
    ~PulseSoundEngine() override;

    int waveOutputCount() override;
    int midiOutputCount() override;
    void play(const PcmSound &sound) override;
    void stop() override;
    void shutDown() override;
    SoundStatistics statistics() const override;

private:
    bool connected();
    void disconnect();
    PulseOutput *outputFor(const pa_sample_spec &format);
    using Outputs = std::vector<std::unique_ptr<PulseOutput>>;
    void dropOutput(Outputs::iterator output);

    PulseConnection m_connection;
    Outputs m_outputs; // most recently used last
    QElapsedTimer m_sinceFailure;
    int m_streamsMade = 0;
    qint64 m_bytesOfDroppedOutputs = 0;
    bool m_shutDown = false;
};
