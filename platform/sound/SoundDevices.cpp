/*
 * Answers how many sound outputs there are by asking the sound engine, unless another query object
 * has been put in its place.
 */
#include "platform/sound/SoundDevices.h"

#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundEngine.h"

namespace {

// Returns the pointer by reference, so install() can assign to it.
const SoundDeviceQuery *&installed()
{
    static const SoundDeviceQuery *query = nullptr;
    return query;
}

} // namespace

int SoundDeviceQuery::waveOutputCount() const
{
    SoundEngine *engine = SoundBackend::engine();
    return engine ? engine->waveOutputCount() : 0;
}

int SoundDeviceQuery::midiOutputCount() const
{
    SoundEngine *engine = SoundBackend::engine();
    return engine ? engine->midiOutputCount() : 0;
}

const SoundDeviceQuery &SoundDeviceQuery::current()
{
    static const SoundDeviceQuery system;
    return installed() ? *installed() : system;
}

void SoundDeviceQuery::install(const SoundDeviceQuery *query)
{
    // Only the pointer is kept: the caller owns the query and must keep it alive while it is
    // installed.
    installed() = query;
}
