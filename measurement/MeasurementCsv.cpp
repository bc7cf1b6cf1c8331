/*
 * Turns an answered trial into one line of comma-separated cells and back. format writes the cells
 * in the order of the header and ends the line; parse takes the line without its end, lets split
 * undo the quoting and hands each cell to a strict converter for its kind. After that parse checks
 * that the cells agree with each other. It fills the record as it goes, so a record is only usable
 * when parse returned true.
 */
#include "measurement/MeasurementCsv.h"

#include "results/HistoryCsv.h"

#include <QDateTime>

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Both limits are compared with the size of a cell in UTF-8 bytes, not in characters.
constexpr qsizetype longestPlayer = 80;
constexpr qsizetype longestId = 64;
// A ΔE00 is written with four decimals; what the display shows lies below this.
constexpr double largestDifference = 200;

using Fields = std::array<QByteArray, MeasurementCsv::FieldCount>;

// The index is the position number in a trial, so the order here must stay that of the patches and
// of the header's columns.
constexpr std::array<const char *, MeasurementTrial::Positions> positionNames = {"top", "right", "bottom", "left"};

// A cell as spreadsheets take it as text: in quotes where it holds a comma,
// a quote or a line break; one that would start a formula (=, +, -, @, a
// tab or a carriage return) behind an apostrophe, which reading takes off.
void appendCell(QByteArray &line, QByteArrayView cell)
{
    const bool formula = !cell.isEmpty() && QByteArrayView("=+-@\t\r").contains(cell.front());
    // A formula cell is quoted even without a comma in it, because split takes the apostrophe off
    // quoted cells only. The text =A1 is written as "'=A1" with its quotes.
    bool quotes = formula;
    for (const char c : cell)
        quotes = quotes || c == ',' || c == '"' || c == '\n' || c == '\r';
    if (!quotes) {
        line += cell;
        return;
    }
    line += '"';
    if (formula)
        line += '\'';
    for (const char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// Cuts a line into its cells, undoing appendCell.
bool split(QByteArrayView text, Fields &fields)
{
    // The index moves through the line once. Each cell leaves it on the comma before the next one,
    // or at the end of the text.
    qsizetype at = 0;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        QByteArray &cell = fields[field];
        cell.clear();
        if (field > 0) {
            if (at >= text.size() || text[at] != ',')
                return false;
            ++at;
        }
        if (at < text.size() && text[at] == '"') {
            ++at;
            for (;;) {
                if (at >= text.size())
                    return false;
                if (text[at] == '"') {
                    // Two quotes in a row stand for one quote inside the cell; a single one closes
                    // it.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        cell += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                cell += text[at++];
            }
            // Only an apostrophe before a formula character was added by appendCell. A name such
            // as 'abc keeps its own.
            if (cell.size() >= 2 && cell.front() == '\'' && QByteArrayView("=+-@\t\r").contains(cell.at(1)))
                cell.remove(0, 1);
        } else {
            const qsizetype start = at;
            while (at < text.size() && text[at] != ',') {
                if (text[at] == '"')
                    return false;
                ++at;
            }
            cell = text.sliced(start, at - start).toByteArray();
        }
    }
    // Text left after the last cell, such as a sixteenth column, fails the line.
    return at == text.size();
}

// A step is 1/64 = 0.015625, so six decimals write any step exactly and toSteps gets the same step
// back. 8160 steps give 127.500000, cut to 127.5; 640 steps give 10.000000, where the cutting
// stops at the point, so the zero of 10 stays.
QByteArray colourCell(const DitheredColour &colour)
{
    QByteArray cell;
    for (int channel = 0; channel < 3; ++channel) {
        if (channel > 0)
            cell += ' ';
        QByteArray number = QByteArray::number(colour.code(channel), 'f', 6);
        while (number.endsWith('0'))
            number.chop(1);
        if (number.endsWith('.'))
            number.chop(1);
        cell += number;
    }
    return cell;
}

// Digits, and a point and up to six digits: a code value in dither steps.
bool toSteps(QByteArrayView text, int &steps)
{
    const qsizetype point = text.indexOf('.');
    const QByteArrayView whole = point < 0 ? text : text.first(point);
    const QByteArrayView fraction = point < 0 ? QByteArrayView() : text.sliced(point + 1);
    // Three digits at most keep the sum below far from overflow. A point must have digits after
    // it, so "12." fails.
    if (whole.isEmpty() || whole.size() > 3 || fraction.size() > 6 || (point >= 0 && fraction.isEmpty()))
        return false;
    int code = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9')
            return false;
        code = code * 10 + (c - '0');
    }
    // The fraction is read as an integer, padded with zeros to six digits, so no floating-point
    // rounding gets in. For 127.5 that is 500000 millionths, or 32 steps, and the result is 127 ×
    // 64 + 32 = 8160.
    std::int64_t millionths = 0;
    for (qsizetype i = 0; i < 6; ++i) {
        const char c = i < fraction.size() ? fraction[i] : '0';
        if (c < '0' || c > '9')
            return false;
        millionths = millionths * 10 + (c - '0');
    }
    // A step is 1/64 = 15625 millionths.
    constexpr std::int64_t millionthsPerStep = 1000000 / DitheredColour::Levels;
    // A fraction between two steps is refused, not rounded: 0.5 passes, 0.51 does not.
    if (millionths % millionthsPerStep != 0)
        return false;
    // Codes up to 999 get this far; the upper limit is checked by fromSteps, called from toColour.
    // 255.5 gives 16352 steps and is refused there, as Highest is 16320.
    steps = code * DitheredColour::Levels + int(millionths / millionthsPerStep);
    return true;
}

bool toColour(QByteArrayView cell, DitheredColour &colour)
{
    std::array<int, 3> steps = {};
    qsizetype at = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const qsizetype space = cell.indexOf(' ', at);
        const qsizetype end = channel < 2 ? space : cell.size();
        // The first two numbers must end at a space and the third must have none after it, so a
        // cell with two or four numbers fails. A doubled space gives an empty number, which
        // toSteps refuses.
        if (end < 0 || (channel == 2 && space >= 0) || !toSteps(cell.sliced(at, end - at), steps[channel]))
            return false;
        at = end + 1;
    }
    return DitheredColour::fromSteps(steps, colour);
}

bool toPosition(QByteArrayView cell, int &position)
{
    for (std::size_t i = 0; i < positionNames.size(); ++i) {
        if (cell == QByteArrayView(positionNames[i])) {
            position = int(i);
            return true;
        }
    }
    return false;
}

bool toAxis(QByteArrayView cell, MeasurementAxis &axis)
{
    for (const MeasurementAxis candidate : MeasurementAxes::All) {
        if (cell == QByteArrayView(MeasurementAxes::fileName(candidate))) {
            axis = candidate;
            return true;
        }
    }
    return false;
}

bool toNumber(QByteArrayView cell, double lowest, double highest, double &value)
{
    // Plain decimals as written: no sign, no exponent, no infinity.
    for (const char c : cell) {
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    }
    const char *end = cell.data() + cell.size();
    const auto [last, error] = std::from_chars(cell.data(), end, value);
    // from_chars stops at the first character it can't use, so "1.2.3" is caught by last falling
    // short of end.
    return !cell.isEmpty() && error == std::errc() && last == end && value >= lowest && value <= highest;
}

// Unlike toNumber this lets a minus sign through to from_chars, and the range then decides. A
// number too large for int comes back as an error.
bool toInt(QByteArrayView cell, int lowest, int highest, int &value)
{
    const char *end = cell.data() + cell.size();
    const auto [last, error] = std::from_chars(cell.data(), end, value);
    return !cell.isEmpty() && error == std::errc() && last == end && value >= lowest && value <= highest;
}

} // namespace

QByteArray MeasurementCsv::format(const MeasurementRecord &record)
{
    const MeasurementAnswer &answer = record.answer;
    const MeasurementTrial &trial = answer.trial;
    QByteArray line;
    line.reserve(256);
    // The time is written in whole seconds, so a record read back has its milliseconds cut to 000.
    line += QDateTime::fromMSecsSinceEpoch(record.shownAt, Qt::UTC).toString(Qt::ISODate).toLatin1();
    line += ',';
    appendCell(line, record.player.toUtf8());
    line += ',';
    appendCell(line, record.measurement.toUtf8());
    line += ',';
    line += MeasurementAxes::fileName(trial.axis);
    line += ',' + colourCell(trial.reference);
    for (const DitheredColour &patch : trial.patches)
        line += ',' + colourCell(patch);
    line += ',';
    // Both positions index the names unchecked and must lie in 0..3.
    line += positionNames[std::size_t(trial.oddPosition)];
    line += ',';
    line += positionNames[std::size_t(answer.pressed)];
    line += answer.correct ? ",1," : ",0,";
    line += QByteArray::number(trial.asked, 'f', 4) + ',' + QByteArray::number(trial.shown, 'f', 4) + ','
            + QByteArray::number(answer.reactionMs) + '\n';
    return line;
}

bool MeasurementCsv::parse(QByteArrayView text, MeasurementRecord &record)
{
    Fields fields;
    if (text.isEmpty() || !split(text, fields))
        return false;
    // The time, the player and the id are checked before the record is touched; the later cells
    // are written into it while they are being checked.
    const std::optional<std::int64_t> seconds = HistoryCsv::secondsOf(fields[0]);
    if (!seconds || fields[1].size() > longestPlayer || fields[2].isEmpty() || fields[2].size() > longestId)
        return false;
    record.shownAt = *seconds * 1000;
    record.player = QString::fromUtf8(fields[1]);
    record.measurement = QString::fromUtf8(fields[2]);
    MeasurementAnswer &answer = record.answer;
    MeasurementTrial &trial = answer.trial;
    if (!toAxis(fields[3], trial.axis) || !toColour(fields[4], trial.reference))
        return false;
    for (std::size_t i = 0; i < trial.patches.size(); ++i) {
        if (!toColour(fields[5 + i], trial.patches[i]))
            return false;
    }
    int correct = 0;
    if (!toPosition(fields[9], trial.oddPosition) || !toPosition(fields[10], answer.pressed)
        || !toInt(fields[11], 0, 1, correct) || !toNumber(fields[12], 0, largestDifference, trial.asked)
        || !toNumber(fields[13], 0, largestDifference, trial.shown)
        || !toInt(fields[14], 0, LongestReactionMs, answer.reactionMs))
        return false;
    answer.correct = correct == 1;
    // The judgement follows from the positions, and only one patch is odd.
    if (answer.correct != (answer.pressed == trial.oddPosition))
        return false;
    // The count includes the odd patch itself, so 1 means that no other patch equals it. Patches A
    // A B A with position 2 odd give 1; A B B A give 2 and are refused. At a shown difference of 0
    // the patches may all be the same.
    int alike = 0;
    for (std::size_t i = 0; i < trial.patches.size(); ++i)
        alike += trial.patches[i] == trial.patches[std::size_t(trial.oddPosition)] ? 1 : 0;
    return trial.shown == 0 || alike == 1;
}
