#pragma once

// Counts the system's sound outputs: wave outputs from Qt Multimedia, MIDI
// outputs from ALSA where it is available (0 otherwise). Tests derive from it.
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
