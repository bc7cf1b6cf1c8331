#pragma once

#include <QString>

class SoundEngine;

// The sound stack lives in a plugin of ours beside the program, loaded the
// first time a sound or the device counts are needed, so that starting the
// program costs nothing for it. Without the plugin there is no sound output.
class SoundBackend
{
public:
    // The engine, loaded on first use; nullptr when the plugin cannot be
    // loaded or the sound stack has been shut down.
    static SoundEngine *engine();

    // Lets go of the sound server. Also runs by itself when the application
    // object is destroyed; later calls do nothing.
    static void shutDown();

    // Where the plugin is looked for: beside the program unless set (tests
    // set it before the first use).
    static QString pluginPath();
    static void setPluginPath(const QString &path);

    // Why the plugin could not be loaded, empty while it could.
    static QString loadError();
};
