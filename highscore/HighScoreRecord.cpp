#include "highscore/HighScoreRecord.h"

#include "platform/files/Windows1252.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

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

// The score field as the game writes it ("%10d "): blanks, a minus sign for
// a negative score, then at most nine digits up to its tenth byte, and no
// digit after it. Read sixteen bytes at once, without a branch per byte: the
// varying count of blanks and digits makes such branches unpredictable, and
// they cost as much as reading the file. Nothing when the field has any
// other form, or the piece is too short to load that way.
std::optional<std::int32_t> writtenScore(const char *piece, std::size_t length)
{
#if defined(__SSE2__) && defined(__x86_64__)
    constexpr unsigned field = 10;
    if (length < 16)
        return std::nullopt;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(piece));
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const auto maskOf = [](__m128i matches) { return unsigned(_mm_movemask_epi8(matches)); };
    const unsigned wholeField = (1u << field) - 1;
    const unsigned digits = maskOf(isDigit) & (wholeField << 1 | 1); // the byte after the field too
    const unsigned blanks = maskOf(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))) & wholeField;
    const unsigned minus = maskOf(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'))) & wholeField;
    const unsigned leadingBlanks = unsigned(std::countr_one(blanks));
    const unsigned start = leadingBlanks + (minus != 0 ? 1 : 0);
    if (blanks != (1u << leadingBlanks) - 1 || (minus != 0 && minus != 1u << leadingBlanks) || start == 0
        || start >= field || digits != (wholeField & ~((1u << start) - 1)))
        return std::nullopt;
    // The digits' values, zero for the blanks and the sign before them; the
    // last eight combined in pairs, fours and the eight at once.
    const __m128i kept = _mm_and_si128(values, isDigit);
    auto eight = std::uint64_t(_mm_cvtsi128_si64(_mm_srli_si128(kept, 2)));
    eight = eight * 10 + (eight >> 8);
    constexpr std::uint64_t pairs = 0x000000FF000000FFu;
    eight = ((eight & pairs) * (100 + (1000000ull << 32)) + ((eight >> 16 & pairs) * (1 + (10000ull << 32)))) >> 32;
    const auto ninth = std::uint64_t(_mm_extract_epi16(kept, 0) >> 8);
    const auto value = std::int32_t(ninth * 100000000 + eight);
    return minus != 0 ? -value : value;
#else
    (void)piece;
    (void)length;
    return std::nullopt;
#endif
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
    if (const std::optional<std::int32_t> written = writtenScore(piece, length))
        return *written;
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
