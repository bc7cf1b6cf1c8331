/*
 * Decodes a sound file through a small cache and hands the samples to the sound engine.
 * setFileName() only stores a name; open() does the reading, and play() throws unless an open()
 * has succeeded since the last close(). A cached sound is reused while the file's size and
 * modification time are unchanged.
 */
#include "platform/sound/SoundPlayer.h"

#include "platform/files/RegularFile.h"
#include "platform/files/WavFile.h"
#include "platform/runtime/PlatformError.h"
#include "platform/sound/SoundBackend.h"

#include <QFileInfo>

namespace {

// The game has three cues; a few more names must not make the list grow.
constexpr std::size_t keptFiles = 8;

PlatformError cannotOpen(const QString &fileName, const QString &why)
{
    //: %1 is the file, %2 the reason, e.g. "die Datei ist nicht vorhanden"
    const QString message = SoundPlayer::tr("Die Klangdatei \"%1\" kann nicht geöffnet werden: %2.");
    return PlatformError(message.arg(fileName, why));
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer()
{
    close();
}

const PcmSound &SoundPlayer::decoded(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        throw cannotOpen(fileName, RegularFile::reason(RegularFile::Problem::Missing));
    const QString key = info.absoluteFilePath();
    const auto kept = m_decoded.find(key);
    if (kept != m_decoded.end() && info.isFile() && kept->second.size == info.size()
        && kept->second.modified == info.lastModified())
        return kept->second.sound;

    QString why;
    std::optional<PcmSound> sound = WavFile::read(fileName, why);
    // Counted before the result is checked, so a failed read counts too.
    ++m_decodeCount;
    if (!sound) {
        // What was cached for this path no longer matches the disk; erasing a key that is absent
        // does nothing.
        m_decoded.erase(key);
        throw cannotOpen(fileName, why);
    }
    // With eight files kept, a ninth empties the cache first; a fresh read of a file already in it
    // clears nothing.
    if (m_decoded.size() >= keptFiles && kept == m_decoded.end())
        m_decoded.clear();
    Decoded &entry = m_decoded[key];
    entry = {info.size(), info.lastModified(), std::move(*sound)};
    return entry.sound;
}

void SoundPlayer::open()
{
    close();
    // A copy, so clearing the cache later does not touch the open sound. If decoding throws, the
    // player stays closed, since close() has already run.
    m_sound = decoded(m_fileName);
    m_open = true;
    ++m_openCount;
}

void SoundPlayer::play()
{
    if (!m_open)
        throw PlatformError(tr("Keine Klangdatei geöffnet."));
    if (SoundEngine *engine = SoundBackend::engine())
        engine->play(m_sound);
    // Counts calls that got this far, with or without an engine to play them.
    ++m_playCount;
}

void SoundPlayer::close()
{
    if (!m_open)
        return;
    if (SoundEngine *engine = SoundBackend::engine())
        engine->stop();
    m_sound = {};
    m_open = false;
}
