#include "results/HistoryCsv.h"

#include <QDateTime>

#include <array>
#include <charconv>

namespace {

// Longest fields we accept: a player's name has at most 20 characters (up
// to four bytes each in UTF-8), our game ids far fewer.
constexpr qsizetype longestPlayer = 80;
constexpr qsizetype longestGame = 64;
constexpr int longestReactionMs = 24 * 60 * 60 * 1000;

using Fields = std::array<QByteArrayView, HistoryCsv::FieldCount>;

bool needsQuotes(QByteArrayView field)
{
    for (const char c : field) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

void appendField(QByteArray &line, QByteArrayView field)
{
    if (!needsQuotes(field)) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

QByteArray hexColour(QRgb colour)
{
    QByteArray text = "#";
    for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
        text += QByteArray::number(channel, 16).rightJustified(2, '0');
    return text;
}

const char *sideLetter(Side side)
{
    return side == Side::Left ? "L" : "R";
}

const char *channelLetters(Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return "R";
    case Channel::Green:
        return "G";
    case Channel::Both:
        return "RG";
    }
    return "";
}

// Cuts text into its fields; a quoted field is copied without its quotes
// into scratch, which is sized first so that no view into it moves.
bool split(QByteArrayView text, Fields &fields, QByteArray &scratch)
{
    scratch.resize(0);
    scratch.reserve(text.size());
    qsizetype at = 0;
    for (int field = 0; field < HistoryCsv::FieldCount; ++field) {
        if (field > 0) {
            if (at >= text.size() || text[at] != ',')
                return false;
            ++at;
        }
        if (at < text.size() && text[at] == '"') {
            const qsizetype start = scratch.size();
            ++at;
            for (;;) {
                if (at >= text.size())
                    return false;
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        scratch += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                scratch += text[at++];
            }
            fields[std::size_t(field)] = QByteArrayView(scratch.constData() + start, scratch.size() - start);
        } else {
            const qsizetype start = at;
            while (at < text.size() && text[at] != ',') {
                if (text[at] == '"')
                    return false;
                ++at;
            }
            fields[std::size_t(field)] = text.sliced(start, at - start);
        }
    }
    return at == text.size();
}

bool toInt(QByteArrayView field, int lowest, int highest, int &value)
{
    const char *end = field.data() + field.size();
    const auto [last, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && last == end && value >= lowest && value <= highest;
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

bool toColour(QByteArrayView field, QRgb &colour)
{
    if (field.size() != 7 || field[0] != '#')
        return false;
    unsigned value = 0;
    for (qsizetype i = 1; i < 7; ++i) {
        const int digit = hexDigit(field[i]);
        if (digit < 0)
            return false;
        value = value << 4 | unsigned(digit);
    }
    colour = qRgb(int(value >> 16), int((value >> 8) & 0xff), int(value & 0xff));
    return true;
}

bool toSide(QByteArrayView field, Side &side)
{
    if (field.size() != 1 || (field[0] != 'L' && field[0] != 'R'))
        return false;
    side = field[0] == 'L' ? Side::Left : Side::Right;
    return true;
}

bool toChannel(QByteArrayView field, Channel &channel)
{
    if (field.size() == 1 && field[0] == 'R')
        channel = Channel::Red;
    else if (field.size() == 1 && field[0] == 'G')
        channel = Channel::Green;
    else if (field.size() == 2 && field[0] == 'R' && field[1] == 'G')
        channel = Channel::Both;
    else
        return false;
    return true;
}

// Digits, a point and digits, as the file writes them (no sign, no
// exponent); above nothing and at most 1000.
bool toDifference(QByteArrayView field, double &value)
{
    constexpr qsizetype longest = 16;
    if (field.isEmpty() || field.size() > longest)
        return false;
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    bool point = false;
    bool anyDigit = false;
    for (const char c : field) {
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
    value = double(digits) / double(scale);
    return anyDigit && value > 0 && value <= 1000;
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + std::int64_t(dayOfEra) - 719468;
}

} // namespace

QByteArray HistoryCsv::format(const PairRecord &record)
{
    QByteArray line;
    line.reserve(128);
    line += QDateTime::fromMSecsSinceEpoch(record.shownAt, Qt::UTC).toString(Qt::ISODate).toLatin1();
    line += ',';
    appendField(line, record.player.toUtf8());
    line += ',';
    appendField(line, record.game.toUtf8());
    line += ',' + QByteArray::number(record.grade) + ',' + QByteArray::number(record.level) + ',' +
            QByteArray::number(record.step) + ',' + channelLetters(record.channel) + ',' + hexColour(record.left) +
            ',' + hexColour(record.right) + ',' + sideLetter(record.brighter) + ',';
    if (record.pressed)
        line += sideLetter(*record.pressed);
    line += ',';
    if (record.correct) {
        line += *record.correct ? "1," : "0,";
        line += QByteArray::number(record.reactionMs);
    } else {
        line += ',';
    }
    line += ',' + QByteArray::number(record.de00, 'f', 4) + '\n';
    return line;
}

bool HistoryCsv::parse(QByteArrayView text, Line &line, QByteArray &scratch)
{
    Fields fields;
    // The header fails on its numbers.
    if (text.isEmpty() || !split(text, fields, scratch))
        return false;
    line.time = fields[0];
    if (line.time.size() != 20 || line.time[10] != 'T' || line.time[19] != 'Z')
        return false;
    line.player = fields[1];
    line.game = fields[2];
    if (line.player.size() > longestPlayer || line.game.isEmpty() || line.game.size() > longestGame)
        return false;
    if (!toInt(fields[3], 0, 4, line.grade) || !toInt(fields[4], 1, 10, line.level) ||
        !toInt(fields[5], 1, 255, line.step) || !toChannel(fields[6], line.channel) ||
        !toColour(fields[7], line.left) || !toColour(fields[8], line.right) || !toSide(fields[9], line.brighter) ||
        !toDifference(fields[13], line.de00))
        return false;

    line.pressed.reset();
    if (!fields[10].isEmpty()) {
        Side pressed = Side::Left;
        if (!toSide(fields[10], pressed))
            return false;
        line.pressed = pressed;
    }
    line.correct.reset();
    line.reactionMs = 0;
    if (fields[11].isEmpty())
        return line.pressed == std::nullopt && fields[12].isEmpty(); // not answered
    if (fields[11].size() != 1 || (fields[11][0] != '1' && fields[11][0] != '0'))
        return false;
    line.correct = fields[11][0] == '1';
    return toInt(fields[12], 0, longestReactionMs, line.reactionMs);
}

PairRecord HistoryCsv::record(const Line &line)
{
    PairRecord record;
    record.shownAt = secondsOf(line.time).value_or(0) * 1000;
    record.player = QString::fromUtf8(line.player);
    record.game = QString::fromUtf8(line.game);
    record.grade = line.grade;
    record.level = line.level;
    record.step = line.step;
    record.channel = line.channel;
    record.left = line.left;
    record.right = line.right;
    record.brighter = line.brighter;
    record.pressed = line.pressed;
    record.correct = line.correct;
    record.reactionMs = line.reactionMs;
    record.de00 = line.de00;
    return record;
}

std::optional<std::int64_t> HistoryCsv::secondsOf(QByteArrayView time)
{
    // YYYY-MM-DDThh:mm:ssZ
    if (time.size() != 20 || time[4] != '-' || time[7] != '-' || time[10] != 'T' || time[13] != ':' ||
        time[16] != ':' || time[19] != 'Z')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!toInt(time.sliced(0, 4), 1970, 9999, year) || !toInt(time.sliced(5, 2), 1, 12, month) ||
        !toInt(time.sliced(8, 2), 1, 31, day) || !toInt(time.sliced(11, 2), 0, 23, hour) ||
        !toInt(time.sliced(14, 2), 0, 59, minute) || !toInt(time.sliced(17, 2), 0, 60, second))
        return std::nullopt;
    return daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}
