#include "platform/files/WavFile.h"

#include "platform/files/RegularFile.h"

#include <QtEndian>

namespace {

constexpr quint32 lowestRate = 1000;
constexpr quint32 highestRate = 192000;

QString checkFormat(const char *data, qsizetype size)
{
    if (size < 16)
        return QStringLiteral("Formatangaben unvollständig");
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
    if (blockAlign != channels * bits / 8)
        return QStringLiteral("ungültige Blockgröße");
    return {};
}

std::optional<PcmSound> parse(const QByteArray &file, QString &why)
{
    const char *bytes = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        why = QStringLiteral("das ist keine WAV-Datei");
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
                why = QStringLiteral("Formatangaben fehlen");
                return std::nullopt;
            }
            const qsizetype frame = sound.channels * sound.bits / 8;
            const qsizetype whole = present - present % frame;
            if (whole <= 0) {
                why = QStringLiteral("die Datei enthält keine Klangdaten");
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
    why = formatSeen ? QStringLiteral("die Datei enthält keine Klangdaten") : QStringLiteral("Formatangaben fehlen");
    return std::nullopt;
}

} // namespace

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
