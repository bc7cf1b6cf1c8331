/*
 * Counts the places MIDI can be sent to: output subdevices of the sound cards, plus synthesizer
 * ports that user programs offer on the ALSA sequencer. A failed open or query leaves its part out
 * of the sum instead of reporting an error. Built without ALSA, the count is 0.
 */
#include "platform/sound/plugin/MidiOutputs.h"

#ifdef SPEKTROLINO_HAVE_ALSA
#include <alsa/asoundlib.h>
#include <string>

namespace {

// Output subdevices of the MIDI ports of one sound card.
int rawMidiOutputsOfCard(int card)
{
    snd_ctl_t *control = nullptr;
    const std::string name = "hw:" + std::to_string(card);
    if (snd_ctl_open(&control, name.c_str(), 0) < 0)
        return 0;
    snd_rawmidi_info_t *info = nullptr;
    if (snd_rawmidi_info_malloc(&info) < 0) {
        snd_ctl_close(control);
        return 0;
    }
    int count = 0;
    // -1 asks for the first device. The call below replaces it with the next number, and with -1
    // after the last one, which ends the loop.
    int device = -1;
    while (snd_ctl_rawmidi_next_device(control, &device) >= 0 && device >= 0) {
        snd_rawmidi_info_set_device(info, unsigned(device));
        snd_rawmidi_info_set_subdevice(info, 0);
        snd_rawmidi_info_set_stream(info, SND_RAWMIDI_STREAM_OUTPUT);
        // A device without MIDI output fails this query and adds nothing; one with 16 output
        // subdevices adds 16.
        if (snd_ctl_rawmidi_info(control, info) >= 0)
            count += int(snd_rawmidi_info_get_subdevices_count(info));
    }
    snd_rawmidi_info_free(info);
    snd_ctl_close(control);
    return count;
}

int rawMidiOutputs()
{
    int count = 0;
    // Card numbers can have gaps, so ALSA is asked for the next one, starting from -1 as with the
    // devices.
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0)
        count += rawMidiOutputsOfCard(card);
    return count;
}

// Software synthesizers have no MIDI hardware behind them: they show up only
// as ports of user-space sequencer clients.
int softwareSynthesizers()
{
    snd_seq_t *sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return 0;
    snd_seq_client_info_t *client = nullptr;
    snd_seq_port_info_t *port = nullptr;
    int count = 0;
    // Both pointers start as null and the second allocation is skipped when the first fails, so
    // the cleanup below frees only what was made.
    if (snd_seq_client_info_malloc(&client) >= 0 && snd_seq_port_info_malloc(&port) >= 0) {
        // A port needs both write bits, one to take events and one to let others subscribe to it;
        // of the two type bits, either is enough.
        constexpr unsigned writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
        constexpr unsigned synthesizer = SND_SEQ_PORT_TYPE_SYNTH | SND_SEQ_PORT_TYPE_SYNTHESIZER;
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(sequencer, client) >= 0) {
            // Kernel clients include the sequencer's side of hardware ports, which
            // rawMidiOutputs() already counts.
            if (snd_seq_client_info_get_type(client) != SND_SEQ_USER_CLIENT)
                continue;
            snd_seq_port_info_set_client(port, snd_seq_client_info_get_client(client));
            // Reset for each client: the query goes on from the port number it finds here, so a
            // leftover number would skip ports.
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(sequencer, port) >= 0) {
                const unsigned capabilities = snd_seq_port_info_get_capability(port);
                if ((capabilities & writable) == writable && !(capabilities & SND_SEQ_PORT_CAP_NO_EXPORT)
                    && (snd_seq_port_info_get_type(port) & synthesizer))
                    ++count;
            }
        }
    }
    if (port)
        snd_seq_port_info_free(port);
    if (client)
        snd_seq_client_info_free(client);
    snd_seq_close(sequencer);
    return count;
}

// A machine without a sequencer is no error worth printing.
void quiet(const char *, int, const char *, int, const char *, ...) {}

} // namespace

int MidiOutputs::count()
{
    // The handler is shared by the whole process, so it is replaced only while counting; null then
    // brings back ALSA's default, which prints to stderr.
    snd_lib_error_set_handler(quiet);
    const int count = rawMidiOutputs() + softwareSynthesizers();
    snd_lib_error_set_handler(nullptr);
    return count;
}

#else

int MidiOutputs::count()
{
    return 0;
}

#endif
