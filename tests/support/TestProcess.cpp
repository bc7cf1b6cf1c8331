#include "platform/runtime/LeakCheck.h"
#include "platform/runtime/UiLanguage.h"
#include "platform/sound/SoundBackend.h"

#include <QCoreApplication>

// Set up once in every test process, as main() does in the program.
static void setUpTestProcess()
{
    // Tests run far from the program: they load the sound plugin the build
    // put beside it, before anything asks for a sound.
    SoundBackend::setPluginPath(QStringLiteral(SPEKTROLINO_SOUND_PLUGIN));
    LeakCheck::beforeStaticTeardown();
    // The tests check the German texts whatever the machine's language; a
    // test of another language installs it itself.
    UiLanguage::install(UiLanguage::german);
}
Q_COREAPP_STARTUP_FUNCTION(setUpTestProcess)
