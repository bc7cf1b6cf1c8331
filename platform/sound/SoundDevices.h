#pragma once

// Counts the system's sound outputs through the sound engine: wave outputs
// of the sound server and MIDI outputs of ALSA. Without the sound plugin both
// are 0. Tests derive from it.
class SoundDeviceQuery
{
public:
    virtual ~SoundDeviceQuery() = default;
    virtual int waveOutputCount() const;
    virtual int midiOutputCount() const;

    // The query the program uses; tests install their own for a while.
    static const SoundDeviceQuery &current();
    static void install(const SoundDeviceQuery *query); // nullptr: the system again
};
