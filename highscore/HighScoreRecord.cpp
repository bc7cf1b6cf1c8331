#include "highscore/HighScoreRecord.h"

#include "platform/files/Windows1252.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Bytes 0-9 the score, 10 a blank, then the name.
constexpr std::size_t nameStart = 11;
// The blank after the name field; the line end follows it.
constexpr int lineEnd = int(nameStart) + HighScoreRecord::NameLength + 1;

bool isBlankOrControl(char byte)
{
    return static_cast<unsigned char>(byte) <= 32;
}

bool isWhiteSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}
} // namespace

QByteArray HighScoreRecord::format(std::int32_t score, const QString &name)
{
    QByteArray bytes = toWindows1252(name);
    // As "%s" would: the name ends at a zero byte.
    const auto end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    bytes.truncate(NameLength);

    QByteArray text = QByteArray::number(score).rightJustified(10, ' ');
    text += ' ';
    text += bytes.leftJustified(NameLength, ' ');
    text += " \r\n";
    text.append(Length - text.size(), '\0');
    return text;
}

EINTRAG HighScoreRecord::parse(const char *piece, std::size_t length)
{
    EINTRAG entry;
    entry.Punkte = scoreOf(piece, length);
    if (length > nameStart) {
        const char *first = piece + nameStart;
        const char *end = std::find(first, piece + length, '\0');
        while (first < end && isBlankOrControl(*first))
            ++first;
        while (end > first && isBlankOrControl(*(end - 1)))
            --end;
        entry.Name = fromWindows1252(QByteArray(first, end - first));
    }
    return entry;
}

std::int32_t HighScoreRecord::scoreOf(const char *piece, std::size_t length)
{
    std::size_t i = 0;
    // Scores are written right-aligned: skip their blanks four at a time.
    constexpr std::uint32_t fourBlanks = 0x20202020u;
    for (std::uint32_t four = 0; i + 4 <= length; i += 4) {
        std::memcpy(&four, piece + i, 4);
        if (four != fourBlanks)
            break;
    }
    while (i < length && isWhiteSpace(piece[i]))
        ++i;
    bool negative = false;
    if (i < length && (piece[i] == '+' || piece[i] == '-'))
        negative = piece[i++] == '-';
    // Nine digits cannot leave the 32-bit range; beyond them the score is
    // held at the range's ends.
    const auto isDigit = [&](std::size_t at) { return piece[at] >= '0' && piece[at] <= '9'; };
    std::int64_t magnitude = 0;
    for (const std::size_t nineDigits = std::min(length, i + 9); i < nineDigits && isDigit(i); ++i)
        magnitude = magnitude * 10 + (piece[i] - '0');
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < length && isDigit(i); ++i)
        magnitude = std::min(magnitude * 10 + (piece[i] - '0'), limit);
    const std::int64_t value = negative ? -magnitude : magnitude;
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

QByteArray HighScoreRecord::completion(std::size_t present)
{
    if (present == 0 || present >= std::size_t(Length))
        return {};
    QByteArray ending(lineEnd, ' ');
    ending += "\r\n";
    ending.append(Length - ending.size(), '\0');
    return ending.mid(qsizetype(present));
}
