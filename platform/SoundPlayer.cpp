/*
 * Plays a WAV file through QSoundEffect after checking its headers itself, so that a bad file is
 * reported at once with a reason. open() walks the RIFF chunks up to the sample data and creates
 * the effect only if that check finds nothing wrong; play() needs a successful open() first.
 * m_open and m_effect change together, in open() and close().
 */
#include "platform/SoundPlayer.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace {

constexpr int lowestRate = 1000;
constexpr int highestRate = 192000;

struct Chunk
{
    QByteArray id;
    quint32 size = 0;
};

bool readChunkHeader(QFile &file, Chunk &chunk)
{
    const QByteArray header = file.read(8);
    // Fewer than eight bytes left means the end of the chunk list.
    if (header.size() != 8)
        return false;
    chunk.id = header.left(4);
    chunk.size = qFromLittleEndian<quint32>(header.constData() + 4);
    return true;
}

// Skips a chunk's body, which RIFF pads to an even length.
bool skipChunk(QFile &file, const Chunk &chunk)
{
    // The sum is formed in 64 bits, so a large chunk size cannot wrap. A body of 5 bytes at
    // position 20 puts the next header at 20 + 5 + 1 = 26.
    const qint64 next = file.pos() + chunk.size + (chunk.size & 1);
    return next <= file.size() && file.seek(next);
}

QString checkFormat(const QByteArray &format)
{
    // The fields read below end at byte 16; anything after them is ignored.
    if (format.size() < 16)
        return QStringLiteral("Formatangaben unvollständig");
    const char *data = format.constData();
    const auto tag = qFromLittleEndian<quint16>(data);
    const auto channels = qFromLittleEndian<quint16>(data + 2);
    const auto rate = qFromLittleEndian<quint32>(data + 4);
    const auto blockAlign = qFromLittleEndian<quint16>(data + 12);
    const auto bits = qFromLittleEndian<quint16>(data + 14);
    if (tag != 1)
        return QStringLiteral("nur unkomprimierte PCM-Klänge werden unterstützt");
    if (channels != 1 && channels != 2)
        return QStringLiteral("nur Mono- und Stereoklänge werden unterstützt");
    if (bits != 8 && bits != 16)
        return QStringLiteral("nur 8 und 16 Bit je Abtastwert werden unterstützt");
    if (rate < lowestRate || rate > highestRate)
        return QStringLiteral("ungültige Abtastrate %1").arg(rate);
    // One block holds one sample for each channel: 16 bit stereo needs 2 * 16 / 8 = 4 bytes.
    if (blockAlign != channels * bits / 8)
        return QStringLiteral("ungültige Blockgröße");
    return {};
}

// Why the file is no sound we can play, or an empty text when it is one.
QString whyNotPlayable(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("die Datei ist nicht vorhanden");
    if (!info.isFile())
        return QStringLiteral("das ist keine Datei");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("die Datei kann nicht gelesen werden");

    const QByteArray riff = file.read(12);
    // Bytes 4 to 7 hold the RIFF size, which is not compared with the real file length.
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return QStringLiteral("das ist keine WAV-Datei");

    bool formatSeen = false;
    Chunk chunk;
    while (readChunkHeader(file, chunk)) {
        if (chunk.id == "fmt ") {
            const qint64 body = file.pos();
            // The cap keeps a huge size in the header from causing an equally huge read.
            const QString reason = checkFormat(file.read(qMin<quint32>(chunk.size, 64)));
            if (!reason.isEmpty())
                return reason;
            formatSeen = true;
            // Back to the start of the body, because skipChunk counts the chunk size from the
            // current position.
            file.seek(body);
        }
        if (chunk.id == "data") {
            // The format must come before the data, as the walk ends at the first data chunk.
            if (!formatSeen)
                return QStringLiteral("Formatangaben fehlen");
            // A header that promises samples but ends the file counts as empty too.
            if (chunk.size == 0 || file.atEnd())
                return QStringLiteral("die Datei enthält keine Klangdaten");
            return {};
        }
        if (!skipChunk(file, chunk))
            break;
    }
    // Reached when the chunks run out, or one overruns the file, before any data chunk.
    return formatSeen ? QStringLiteral("die Datei enthält keine Klangdaten")
                      : QStringLiteral("Formatangaben fehlen");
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

void SoundPlayer::open()
{
    // Closing before the check means that a failed open() leaves the player closed, not still
    // holding the previous sound.
    close();
    const QString reason = whyNotPlayable(m_fileName);
    if (!reason.isEmpty())
        throw PlatformError(QStringLiteral("Die Klangdatei \"%1\" kann nicht geöffnet werden: %2.").arg(m_fileName, reason));

    // The effect loads its sample in the background; play() before it is
    // ready starts the sound as soon as it is.
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(m_fileName).absoluteFilePath()));
    m_open = true;
    ++m_openCount;
}

void SoundPlayer::play()
{
    if (!m_open)
        throw PlatformError(QStringLiteral("Keine Klangdatei geöffnet."));
    m_effect->play();
    // Counts play requests, including those made while the sample is still loading.
    ++m_playCount;
}

bool SoundPlayer::isLoading() const
{
    return m_effect && m_effect->status() == QSoundEffect::Loading;
}

void SoundPlayer::close()
{
    // Makes repeated calls harmless, which open() and the destructor rely on.
    if (!m_open)
        return;
    m_effect->stop();
    m_effect.reset();
    m_open = false;
}
