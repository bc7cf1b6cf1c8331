/*
 * Hands out one process-wide query: the installed one if there is one, otherwise a built-in
 * instance created on first use.
 */
#include "platform/SoundDevices.h"

// Placeholder until the device counts land.
namespace {
const SoundDeviceQuery *&installed()
{
    static const SoundDeviceQuery *query = nullptr;
    return query;
}
} // namespace

int SoundDeviceQuery::waveOutputCount() const { return 0; }
int SoundDeviceQuery::midiOutputCount() const { return 0; }

const SoundDeviceQuery &SoundDeviceQuery::current()
{
    static const SoundDeviceQuery system;
    return installed() ? *installed() : system;
}

// Only the pointer is kept, so the query must outlive its installation.
void SoundDeviceQuery::install(const SoundDeviceQuery *query) { installed() = query; }
