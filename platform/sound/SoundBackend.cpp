/*
 * Loads the sound plugin on the first call of engine() and keeps the outcome in one process-wide
 * state. A failed load leaves its reason in loadError() and is not tried again. After shutDown(),
 * engine() returns null for good, even if nothing had been loaded before.
 */
#include "platform/sound/SoundBackend.h"

#include "platform/sound/SoundEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

struct Backend
{
    QString path;
    QString error;
    SoundEngine *engine = nullptr;
    bool tried = false;
    bool shutDown = false;
};

Backend &backend()
{
    static Backend state;
    return state;
}

void load(Backend &state)
{
    state.tried = true;
    // The plugin's root object stays alive with its library, which is never
    // unloaded: the loader itself may go.
    QPluginLoader loader(SoundBackend::pluginPath());
    QObject *root = loader.instance();
    state.engine = qobject_cast<SoundEngine *>(root);
    if (!state.engine) {
        // Without a root object the loader knows the reason; with one, the library did load but
        // its object does not offer the SoundEngine interface.
        state.error = root ? QStringLiteral("%1 is no sound engine").arg(loader.fileName()) : loader.errorString();
        return;
    }
    // Qt runs this from the application object's destructor. It is registered only once there is
    // an engine to shut down.
    qAddPostRoutine(&SoundBackend::shutDown);
}

} // namespace

SoundEngine *SoundBackend::engine()
{
    Backend &state = backend();
    if (!state.tried && !state.shutDown)
        load(state);
    return state.shutDown ? nullptr : state.engine;
}

void SoundBackend::shutDown()
{
    Backend &state = backend();
    if (state.shutDown)
        return;
    // Set first, so a call that comes back here while the engine shuts down finds the work done.
    state.shutDown = true;
    if (state.engine)
        state.engine->shutDown();
}

QString SoundBackend::pluginPath()
{
    const Backend &state = backend();
    if (!state.path.isEmpty())
        return state.path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(SPEKTROLINO_SOUND_PLUGIN_FILE));
}

void SoundBackend::setPluginPath(const QString &path)
{
    // Once load() has run, a new path changes what pluginPath() returns but not the engine.
    backend().path = path;
}

QString SoundBackend::loadError()
{
    return backend().error;
}
