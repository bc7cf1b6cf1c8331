#include "platform/files/WavFile.h"

#include "platform/files/RegularFile.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr quint32 lowestRate = 1000;
constexpr quint32 highestRate = 192000;

constexpr quint16 pcmTag = 0x0001;
constexpr quint16 extensibleTag = 0xFFFE;
constexpr qsizetype plainFormatSize = 16;
// The extensible header adds 22 bytes after its own size field: the bits
// in use, the speaker mask and the sub-format.
constexpr qsizetype extensibleFormatSize = 40;
constexpr quint16 extensionSize = 22;
// KSDATAFORMAT_SUBTYPE_PCM, 00000001-0000-0010-8000-00AA00389B71, as stored.
constexpr std::array<unsigned char, 16> pcmSubFormat{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                     0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The tail of an extensible header: it must describe PCM, with no more bits
// in use than each sample stores.
QString checkExtension(const char *data, qsizetype size, quint16 bits)
{
    if (size < extensibleFormatSize || qFromLittleEndian<quint16>(data + 16) < extensionSize)
        return WavFile::tr("Formatangaben unvollständig");
    const auto *subFormat = reinterpret_cast<const unsigned char *>(data + 24);
    if (!std::equal(pcmSubFormat.begin(), pcmSubFormat.end(), subFormat))
        return WavFile::tr("nur unkomprimierte PCM-Klänge werden unterstützt");
    const auto validBits = qFromLittleEndian<quint16>(data + 18);
    if (validBits == 0 || validBits > bits)
        return WavFile::tr("ungültige Angabe der genutzten Bits");
    return {};
}

QString checkFormat(const char *data, qsizetype size)
{
    if (size < plainFormatSize)
        return WavFile::tr("Formatangaben unvollständig");
    const auto tag = qFromLittleEndian<quint16>(data);
    const auto channels = qFromLittleEndian<quint16>(data + 2);
    const auto rate = qFromLittleEndian<quint32>(data + 4);
    const auto blockAlign = qFromLittleEndian<quint16>(data + 12);
    const auto bits = qFromLittleEndian<quint16>(data + 14);
    if (tag != pcmTag && tag != extensibleTag)
        return WavFile::tr("nur unkomprimierte PCM-Klänge werden unterstützt");
    if (tag == extensibleTag) {
        if (QString problem = checkExtension(data, size, bits); !problem.isEmpty())
            return problem;
    }
    if (channels != 1 && channels != 2)
        return WavFile::tr("nur Mono- und Stereoklänge werden unterstützt");
    if (bits != 8 && bits != 16)
        return WavFile::tr("nur 8 und 16 Bit je Abtastwert werden unterstützt");
    if (rate < lowestRate || rate > highestRate)
        return WavFile::tr("ungültige Abtastrate %1").arg(rate);
    if (blockAlign != channels * bits / 8)
        return WavFile::tr("ungültige Blockgröße");
    return {};
}

} // namespace

std::optional<PcmSound> WavFile::parse(const QByteArray &file, QString &why)
{
    const char *bytes = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        why = WavFile::tr("das ist keine WAV-Datei");
        return std::nullopt;
    }
    PcmSound sound;
    bool formatSeen = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const QByteArray id = file.mid(pos, 4);
        const quint32 length = qFromLittleEndian<quint32>(bytes + pos + 4);
        const qsizetype body = pos + 8;
        const qsizetype present = qMin<qsizetype>(length, size - body);
        if (id == "fmt ") {
            why = checkFormat(bytes + body, qMin<qsizetype>(present, 64));
            if (!why.isEmpty())
                return std::nullopt;
            sound.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            sound.rate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            sound.bits = qFromLittleEndian<quint16>(bytes + body + 14);
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen) {
                why = WavFile::tr("Formatangaben fehlen");
                return std::nullopt;
            }
            const qsizetype frame = sound.channels * sound.bits / 8;
            const qsizetype whole = present - present % frame;
            if (whole <= 0) {
                why = WavFile::tr("die Datei enthält keine Klangdaten");
                return std::nullopt;
            }
            sound.samples = file.mid(body, whole);
            return sound;
        }
        // RIFF pads every chunk to an even length.
        const qint64 next = qint64(body) + length + (length & 1);
        if (next > size)
            break;
        pos = qsizetype(next);
    }
    why = formatSeen ? tr("die Datei enthält keine Klangdaten") : tr("Formatangaben fehlen");
    return std::nullopt;
}

std::optional<PcmSound> WavFile::read(const QString &fileName, QString &why)
{
    RegularFile::Problem problem{};
    const std::optional<QByteArray> content = RegularFile::read(fileName, largestFile, problem);
    if (!content) {
        why = RegularFile::reason(problem);
        return std::nullopt;
    }
    return parse(*content, why);
}
