/*
 * Turns values into the cells of a CSV line and checks cells while turning them back into values.
 * appendText guards and then quotes free text, so reading goes the other way round: split removes
 * the quoting, then text removes the guard. The readers of numbers, colours and times are strict
 * and tell failure by their return value. An output parameter counts only after true, as some are
 * overwritten before the range is checked.
 */
#include "results/CsvCells.h"

#include <QDateTime>

#include <charconv>

namespace CsvCells {

namespace {

bool startsAFormula(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool needsQuotes(QByteArrayView cell)
{
    for (const char c : cell) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // Years are counted from March, so that a leap day comes last in its year and shifts no other
    // month. For 2000-03-01 the era is 5, and the year and the day within it are 0, which gives 5
    // * 146097 - 719468 = 11017.
    year -= month <= 2 ? 1 : 0;
    // Division rounds toward zero, so a negative year is first moved down by 399: -1 gives -400 /
    // 400 = -1, and yearOfEra stays within 0 .. 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + std::int64_t(dayOfEra) - 719468;
}

int daysIn(int year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

void appendText(QByteArray &line, QByteArrayView text)
{
    QByteArray guarded;
    // The guard comes before the quoting and so ends up inside the quotes: =a,b becomes "'=a,b".
    // guarded is declared outside the block because text views it until the end.
    if (!text.isEmpty() && (startsAFormula(text[0]) || text[0] == '\'')) {
        guarded.reserve(text.size() + 1);
        guarded += '\'';
        guarded += text;
        text = guarded;
    }
    if (!needsQuotes(text)) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

QByteArrayView text(QByteArrayView cell)
{
    return cell.startsWith('\'') ? cell.sliced(1) : cell;
}

std::optional<std::size_t> split(QByteArrayView line, std::span<QByteArrayView> cells, QByteArray &scratch)
{
    scratch.resize(0);
    // Unquoted content is never longer than the line, so this one reservation is enough; growing
    // later would leave the views already in cells dangling.
    scratch.reserve(line.size());
    qsizetype at = 0;
    for (std::size_t cell = 0;; ++cell) {
        if (cell == cells.size())
            return std::nullopt;
        if (at < line.size() && line[at] == '"') {
            const qsizetype start = scratch.size();
            ++at;
            for (;;) {
                if (at >= line.size())
                    return std::nullopt;
                if (line[at] == '"') {
                    // Two quotes in a row stand for one: "a""b" gives a"b. A single one closes the
                    // cell, and only a comma or the line's end may follow it.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        scratch += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                scratch += line[at++];
            }
            cells[cell] = QByteArrayView(scratch.constData() + start, scratch.size() - start);
        } else {
            const qsizetype start = at;
            while (at < line.size() && line[at] != ',') {
                if (line[at] == '"')
                    return std::nullopt;
                ++at;
            }
            cells[cell] = line.sliced(start, at - start);
        }
        if (at == line.size())
            return cell + 1;
        if (line[at] != ',')
            return std::nullopt;
        ++at;
    }
}

bool toInt(QByteArrayView cell, int lowest, int highest, int &value)
{
    const char *end = cell.data() + cell.size();
    const auto [last, error] = std::from_chars(cell.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so last == end is what
    // refuses 12x.
    return !cell.isEmpty() && error == std::errc() && last == end && value >= lowest && value <= highest;
}

bool toDecimal(QByteArrayView cell, double lowest, double highest, double &value)
{
    constexpr qsizetype longest = 16;
    if (cell.isEmpty() || cell.size() > longest)
        return false;
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    bool point = false;
    bool anyDigit = false;
    for (const char c : cell) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        digits = digits * 10 + (c - '0');
        anyDigit = true;
        if (point)
            scale *= 10;
    }
    // 12.50 arrives here as 1250 / 100. At most 16 digits keep both numbers well within 64 bits,
    // and a lone point is refused by anyDigit.
    value = double(digits) / double(scale);
    return anyDigit && value >= lowest && value <= highest;
}

bool toColour(QByteArrayView cell, QRgb &colour)
{
    if (cell.size() != 7 || cell[0] != '#')
        return false;
    unsigned value = 0;
    for (qsizetype i = 1; i < 7; ++i) {
        const int digit = hexDigit(cell[i]);
        if (digit < 0)
            return false;
        value = value << 4 | unsigned(digit);
    }
    colour = qRgb(int(value >> 16), int((value >> 8) & 0xff), int(value & 0xff));
    return true;
}

QByteArray colour(QRgb colour)
{
    QByteArray text = "#";
    // A channel below 16 has a single hex digit, so 10 is padded to 0a; toColour insists on seven
    // characters.
    for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
        text += QByteArray::number(channel, 16).rightJustified(2, '0');
    return text;
}

QByteArray decimal(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray utcTime(std::int64_t millisecondsSince1970)
{
    return QDateTime::fromMSecsSinceEpoch(millisecondsSince1970, Qt::UTC).toString(Qt::ISODate).toLatin1();
}

std::optional<std::int64_t> utcSeconds(QByteArrayView cell)
{
    // YYYY-MM-DDThh:mm:ssZ
    if (cell.size() != 20 || cell[4] != '-' || cell[7] != '-' || cell[10] != 'T' || cell[13] != ':' || cell[16] != ':'
        || cell[19] != 'Z')
        return std::nullopt;
    // toInt takes a minus, so without this check an hour of -0 would pass as 0.
    for (const qsizetype at : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
        if (cell[at] < '0' || cell[at] > '9')
            return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The order matters: daysIn indexes its table by month unchecked, so it runs only once toInt
    // has found the month within 1 .. 12. 2023-02-29 fails there, on 28 days.
    if (!toInt(cell.sliced(0, 4), 2000, 2999, year) || !toInt(cell.sliced(5, 2), 1, 12, month)
        || !toInt(cell.sliced(8, 2), 1, 31, day) || !toInt(cell.sliced(11, 2), 0, 23, hour)
        || !toInt(cell.sliced(14, 2), 0, 59, minute) || !toInt(cell.sliced(17, 2), 0, 59, second)
        || day > daysIn(year, month))
        return std::nullopt;
    return daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace CsvCells
