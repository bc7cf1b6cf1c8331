#include "platform/files/WavFile.h"

#include "platform/files/RegularFile.h"

#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

constexpr quint32 lowestRate = 1000;
constexpr quint32 highestRate = 192000;

constexpr quint16 pcmTag = 0x0001;
constexpr quint16 floatTag = 0x0003;
constexpr quint16 extensibleTag = 0xFFFE;
constexpr qsizetype plainFormatSize = 16;
// The extensible header adds 22 bytes after its own size field: the bits
// in use, the speaker mask and the sub-format.
constexpr qsizetype extensibleFormatSize = 40;
constexpr quint16 extensionSize = 22;
// The sub-formats KSDATAFORMAT_SUBTYPE_PCM, _IEEE_FLOAT and the like are
// xxxxxxxx-0000-0010-8000-00AA00389B71 with a format tag in front; this is
// the part after the tag, as stored.
constexpr std::array<unsigned char, 12> tagFamily{0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                  0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The encoding a format chunk declares: its tag, or the tag its extensible
// sub-format stands for.
struct Encoding
{
    quint16 tag = 0;
    QString unknown; // a sub-format outside the tags' family, as text
};

// The names of the compressed formats that common tools write into WAV files.
QString nameOfTag(quint16 tag)
{
    struct Named
    {
        quint16 tag;
        const char *name;
    };
    static constexpr Named names[] = {
        {0x0002, "Microsoft ADPCM"},
        {0x0006, "A-law"},
        {0x0007, "µ-law"},
        {0x0011, "IMA ADPCM"},
        {0x0031, "GSM 6.10"},
        {0x0050, "MPEG"},
        {0x0055, "MP3"},
        {0x00FF, "AAC"},
        {0x0161, "Windows Media Audio"},
        {0x1610, "AAC"},
        {0x2000, "AC-3"},
        {0xF1AC, "FLAC"},
    };
    for (const Named &named : names) {
        if (named.tag == tag)
            return QString::fromUtf8(named.name);
    }
    return {};
}

QString describeSubFormat(const unsigned char *guid)
{
    const QUuid uuid(qFromLittleEndian<quint32>(guid), qFromLittleEndian<quint16>(guid + 4),
                     qFromLittleEndian<quint16>(guid + 6), guid[8], guid[9], guid[10], guid[11], guid[12], guid[13],
                     guid[14], guid[15]);
    return uuid.toString(QUuid::WithBraces).toUpper();
}

Encoding encodingOf(const char *data, qsizetype size, QString &problem)
{
    const auto tag = qFromLittleEndian<quint16>(data);
    if (tag != extensibleTag)
        return {tag, {}};
    if (size < extensibleFormatSize || qFromLittleEndian<quint16>(data + 16) < extensionSize) {
        problem = WavFile::tr("Formatangaben unvollständig");
        return {};
    }
    const auto *subFormat = reinterpret_cast<const unsigned char *>(data + 24);
    const auto subTag = qFromLittleEndian<quint32>(subFormat);
    if (subTag > 0xFFFF || !std::equal(tagFamily.begin(), tagFamily.end(), subFormat + 4))
        return {0, describeSubFormat(subFormat)};
    return {quint16(subTag), {}};
}

QString refuseEncoding(const Encoding &encoding)
{
    const QString name = encoding.unknown.isEmpty() ? nameOfTag(encoding.tag) : QString();
    if (!name.isEmpty())
        //: %1 is the name of a compressed sound format, e.g. "MP3" or "IMA ADPCM"
        return WavFile::tr("das Klangformat %1 ist komprimiert, nur unkomprimierte Klänge werden unterstützt")
            .arg(name);
    const QString identifier = encoding.unknown.isEmpty()
                                   ? QStringLiteral("0x")
                                         + QString::number(encoding.tag, 16).toUpper().rightJustified(4, u'0')
                                   : encoding.unknown;
    //: %1 identifies the format as the file does, e.g. 0x1234 or {00000001-0721-11D3-8644-C8C1CA000000}
    return WavFile::tr("unbekanntes Klangformat %1, nur unkomprimierte Klänge werden unterstützt").arg(identifier);
}

QString checkBits(bool floating, quint16 bits)
{
    if (floating && bits != 32)
        //: %1 is the number of bits, e.g. 64
        return WavFile::tr("nur Gleitkommaklänge mit 32 Bit werden unterstützt, nicht mit %1 Bit").arg(bits);
    if (!floating && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return WavFile::tr("nur 8, 16, 24 und 32 Bit je Abtastwert werden unterstützt");
    return {};
}

// What the format chunk declares, or the reason it is refused.
QString readFormat(const char *data, qsizetype size, PcmSound &sound)
{
    if (size < plainFormatSize)
        return WavFile::tr("Formatangaben unvollständig");
    QString problem;
    const Encoding encoding = encodingOf(data, size, problem);
    if (!problem.isEmpty())
        return problem;
    if (encoding.tag != pcmTag && encoding.tag != floatTag)
        return refuseEncoding(encoding);
    const auto channels = qFromLittleEndian<quint16>(data + 2);
    const auto rate = qFromLittleEndian<quint32>(data + 4);
    const auto blockAlign = qFromLittleEndian<quint16>(data + 12);
    const auto bits = qFromLittleEndian<quint16>(data + 14);
    if (qFromLittleEndian<quint16>(data) == extensibleTag) {
        // The bits in use lie in the high ones of each sample: played as stored.
        const auto validBits = qFromLittleEndian<quint16>(data + 18);
        if (validBits == 0 || validBits > bits)
            return WavFile::tr("ungültige Angabe der genutzten Bits");
    }
    if (channels != 1 && channels != 2)
        return WavFile::tr("nur Mono- und Stereoklänge werden unterstützt");
    const bool floating = encoding.tag == floatTag;
    if (QString wrongBits = checkBits(floating, bits); !wrongBits.isEmpty())
        return wrongBits;
    if (rate < lowestRate || rate > highestRate)
        return WavFile::tr("ungültige Abtastrate %1").arg(rate);
    if (blockAlign != channels * bits / 8)
        return WavFile::tr("ungültige Blockgröße");
    sound.channels = channels;
    sound.rate = int(rate);
    sound.bits = bits;
    sound.floating = floating;
    return {};
}

// A float that is no number or infinite would reach the sound server's mix
// as it is: it becomes silence, and what lies beyond full scale is held there.
void keepFloatsPlayable(QByteArray &samples)
{
    char *bytes = samples.data();
    for (qsizetype at = 0; at + 4 <= samples.size(); at += 4) {
        const float value = std::bit_cast<float>(qFromLittleEndian<quint32>(bytes + at));
        const float playable = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        if (std::bit_cast<quint32>(playable) != std::bit_cast<quint32>(value))
            qToLittleEndian(std::bit_cast<quint32>(playable), bytes + at);
    }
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
            why = readFormat(bytes + body, qMin<qsizetype>(present, 64), sound);
            if (!why.isEmpty())
                return std::nullopt;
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
            if (sound.floating)
                keepFloatsPlayable(sound.samples);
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
