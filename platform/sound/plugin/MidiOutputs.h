#pragma once

// MIDI outputs as ALSA sees them: the output subdevices of the cards' MIDI
// ports plus software synthesizers. 0 without ALSA.
class MidiOutputs
{
public:
    static int count();
};
