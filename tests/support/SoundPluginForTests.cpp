#include "platform/SoundBackend.h"

#include <QCoreApplication>

// Tests run far from the program: they load the sound plugin the build put
// beside it, before anything asks for a sound.
static void useTheBuiltSoundPlugin()
{
    SoundBackend::setPluginPath(QStringLiteral(SPEKTROLINO_SOUND_PLUGIN));
}
Q_COREAPP_STARTUP_FUNCTION(useTheBuiltSoundPlugin)
