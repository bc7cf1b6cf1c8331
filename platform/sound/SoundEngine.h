#pragma once

#include "platform/files/PcmSound.h"

#include <QtPlugin>

// What a sound engine has done so far (tests and the stress run read it).
struct SoundStatistics
{
    int streamsMade = 0;     // output streams ever asked of the sound server
    qint64 bytesWritten = 0; // samples handed to the server
};

// What the sound plugin gives the program: the counts of sound outputs and
// one voice that plays a sound without waiting. Everything is called on the
// user-interface thread and returns without waiting for the sound server,
// but for the count of wave outputs, which waits about a second at most.
class SoundEngine
{
public:
    virtual ~SoundEngine() = default;

    virtual int waveOutputCount() = 0;
    virtual int midiOutputCount() = 0;

    // Starts the sound and returns at once; a sound still playing stops.
    virtual void play(const PcmSound &sound) = 0;
    virtual void stop() = 0;

    // Lets go of the sound server; nothing plays afterwards. Runs before the
    // application object goes, so no thread of the sound stack outlives it.
    virtual void shutDown() = 0;

    virtual SoundStatistics statistics() const = 0;
};

// The version follows PcmSound's layout, which the plugin shares.
#define SpektrolinoSoundEngine_iid "org.spektrolino.SoundEngine/1.1"
Q_DECLARE_INTERFACE(SoundEngine, SpektrolinoSoundEngine_iid)
