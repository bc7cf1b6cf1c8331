#pragma once

#include "platform/sound/SoundEngine.h"
#include "platform/sound/plugin/PulseConnection.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class PulseOutput;

// The sound plugin: cues go to long-lived PulseAudio streams, one per sample
// format, so playing a cue never makes or tears down a stream while the game
// runs. Output devices are the server's sinks plus ALSA's MIDI outputs.
// The user-interface thread never waits for the server, but for the device
// count's short bound: connecting and making a stream go on in the main
// loop's thread, which plays a cue that had to wait once it can.
class PulseSoundEngine : public QObject, public SoundEngine, private PulseConnection::Listener
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SpektrolinoSoundEngine_iid)
    Q_INTERFACES(SoundEngine)
public:
    // Invokable, so that tests can make engines of their own beside the plugin's.
    Q_INVOKABLE PulseSoundEngine();
    ~PulseSoundEngine() override;

    int waveOutputCount() override;
    int midiOutputCount() override;
    void play(const PcmSound &sound) override;
    void stop() override;
    void shutDown() override;
    SoundStatistics statistics() const override;

private:
    struct Cue
    {
        pa_sample_spec format;
        QByteArray samples;
    };
    using Outputs = std::vector<std::unique_ptr<PulseOutput>>;

    void connectionReady() override;
    void connectionLost() override;
    bool connecting();
    void disconnect();
    void route(const Cue &cue);
    PulseOutput *outputFor(const pa_sample_spec &format);
    void dropOutput(Outputs::iterator output);

    PulseConnection m_connection{*this};
    // Below: the lock held while the connection's loop runs.
    Outputs m_outputs;            // most recently used last
    std::optional<Cue> m_waiting; // for the connection to be ready
    QDeadlineTimer m_retryAt{0};  // not before then after a failure
    int m_streamsMade = 0;
    qint64 m_bytesOfDroppedOutputs = 0;
    bool m_shutDown = false;
};
