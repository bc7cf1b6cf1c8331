/*
 * Converts a pair record to a history line and a line back, refusing lines whose cells contradict
 * each other. format writes the present layout only. parse splits a line, checks the cells both
 * layouts share, and then either reads the four newer ones or fills in for them; record turns the
 * checked Line into a PairRecord with strings of its own. The letters and names written here must
 * stay the ones the matching readers accept.
 */
#include "results/HistoryCsv.h"

#include "game/GradeTable.h"
#include "results/CsvCells.h"

#include <array>

namespace {

// Longest cells we accept: a player's name has at most 20 characters (up
// to four bytes each in UTF-8, and the apostrophe of a guarded one), our
// game ids far fewer.
constexpr qsizetype longestPlayer = 81;
constexpr qsizetype longestGame = 64;
constexpr int highestLevel = 10;
constexpr int largestStep = 255;
constexpr double largestDifference = 1000;
constexpr double largestLightness = 100;

// The values index the split cells, so they follow the order of HistoryCsv::Header. The old layout
// has the same first 14 cells, Time to De00, which lets parse read both with one set of indices; a
// column put in among them would break the reading of old lines.
enum Column : std::size_t {
    Time,
    Player,
    Game,
    Grade,
    Level,
    Step,
    ChannelColumn,
    Left,
    Right,
    Brighter,
    Pressed,
    Correct,
    ReactionMs,
    De00,
    Dl,
    Space,
    Early,
    CutShort,
};

using Cells = std::array<QByteArrayView, HistoryCsv::FieldCount>;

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
    // Reached only by a value outside the enumeration; toChannel refuses the empty cell when the
    // line is read.
    return "";
}

const char *spaceName(ColourDifference::Space space)
{
    return space == ColourDifference::Space::MonitorProfile ? "monitor" : "srgb";
}

bool toSide(QByteArrayView cell, Side &side)
{
    if (cell != "L" && cell != "R")
        return false;
    side = cell == "L" ? Side::Left : Side::Right;
    return true;
}

bool toChannel(QByteArrayView cell, Channel &channel)
{
    if (cell == "R")
        channel = Channel::Red;
    else if (cell == "G")
        channel = Channel::Green;
    else if (cell == "RG")
        channel = Channel::Both;
    else
        return false;
    return true;
}

// 1 or nothing.
bool toFlag(QByteArrayView cell, bool &flag)
{
    if (!cell.isEmpty() && cell != "1")
        return false;
    flag = cell == "1";
    return true;
}

bool toSpace(QByteArrayView cell, ColourDifference::Space &space)
{
    if (cell == "srgb")
        space = ColourDifference::Space::Srgb;
    else if (cell == "monitor")
        space = ColourDifference::Space::MonitorProfile;
    else
        return false;
    return true;
}

// The press, the judgement and the reaction time as the game gives them:
// a judgement with every press, right only on the brighter patch, wrong on
// the other or beside both; none, and no time, for a pair not answered.
bool readAnswer(const Cells &cells, HistoryCsv::Line &line)
{
    // A caller may reuse one Line for many lines, as HistoryFile does, so whatever the previous
    // one left has to go.
    line.pressed.reset();
    line.correct.reset();
    line.reactionMs = 0;
    if (!cells[Pressed].isEmpty()) {
        Side pressed = Side::Left;
        if (!toSide(cells[Pressed], pressed))
            return false;
        line.pressed = pressed;
    }
    if (cells[Correct].isEmpty())
        return !line.pressed && cells[ReactionMs].isEmpty();
    if (cells[Correct] != "1" && cells[Correct] != "0")
        return false;
    line.correct = cells[Correct] == "1";
    // An empty pressed equals neither side, which covers a press beside both patches. With the
    // left patch brighter, L with 1, R with 0 and no side with 0 pass; L with 0, R with 1 and no
    // side with 1 fail.
    if (*line.correct ? line.pressed != line.brighter : line.pressed == line.brighter)
        return false;
    return CsvCells::toInt(cells[ReactionMs], 0, HistoryCsv::LongestReactionMs, line.reactionMs);
}

// The cells only the present layout has.
bool readNewCells(const Cells &cells, HistoryCsv::Line &line)
{
    // Zero is allowed for dl, unlike for de00: two different colours can be equally light.
    double dl = 0;
    ColourDifference::Space space = ColourDifference::Space::Srgb;
    if (!CsvCells::toDecimal(cells[Dl], 0, largestLightness, dl) || !toSpace(cells[Space], space)
        || !toFlag(cells[Early], line.early) || !toFlag(cells[CutShort], line.cutShort))
        return false;
    line.dl = dl;
    line.space = space;
    // Early is the time's verdict: it goes with an answer that soon, and with nothing else.
    return line.early == (line.correct && line.reactionMs < PairRecord::EarliestAnswerMs);
}

} // namespace

QByteArray HistoryCsv::format(const PairRecord &record, ColourDifference::Space space)
{
    QByteArray line;
    line.reserve(160);
    line += CsvCells::utcTime(record.shownAt);
    line += ',';
    CsvCells::appendText(line, record.player.toUtf8());
    line += ',';
    CsvCells::appendText(line, record.game.toUtf8());
    line += ',' + QByteArray::number(record.grade) + ',' + QByteArray::number(record.level) + ','
            + QByteArray::number(record.step) + ',' + channelLetters(record.channel) + ','
            + CsvCells::colour(record.left) + ',' + CsvCells::colour(record.right) + ',' + sideLetter(record.brighter)
            + ',';
    if (record.pressed)
        line += sideLetter(*record.pressed);
    line += ',';
    // Both branches write the comma between judgement and time, so the number of cells stays the
    // same: a correct press on the right after 640 ms gives R,1,640, an unanswered pair just the
    // two commas.
    if (record.correct) {
        line += *record.correct ? "1," : "0,";
        line += QByteArray::number(record.reactionMs);
    } else {
        line += ',';
    }
    line += ',' + CsvCells::decimal(record.de00, 4) + ',' + CsvCells::decimal(record.dl, 4) + ',' + spaceName(space)
            + ',' + (record.early ? "1" : "") + ',' + (record.cutShort ? "1" : "") + '\n';
    return line;
}

// After false, line may be partly filled and must not be used. After true, its views hold only
// while text and scratch stay unchanged, so the next parse with the same scratch ends those of
// quoted cells.
bool HistoryCsv::parse(QByteArrayView text, Line &line, QByteArray &scratch)
{
    Cells cells;
    const std::optional<std::size_t> count = CsvCells::split(text, cells, scratch);
    if (!count || (*count != std::size_t(FieldCount) && *count != std::size_t(OldFieldCount)))
        return false;
    line.time = cells[Time];
    line.player = CsvCells::text(cells[Player]);
    line.game = CsvCells::text(cells[Game]);
    // The player is measured with its apostrophe still on, which longestPlayer allows for, the
    // game without. A header line already ends here, as the word time is no date.
    if (!secondsOf(line.time) || cells[Player].size() > longestPlayer || line.game.isEmpty()
        || line.game.size() > longestGame)
        return false;
    // The headers fail on their numbers.
    if (!CsvCells::toInt(cells[Grade], 0, GradeTable::count - 1, line.grade)
        || !CsvCells::toInt(cells[Level], 1, highestLevel, line.level)
        || !CsvCells::toInt(cells[Step], 1, largestStep, line.step) || !toChannel(cells[ChannelColumn], line.channel)
        || !CsvCells::toColour(cells[Left], line.left) || !CsvCells::toColour(cells[Right], line.right)
        || !toSide(cells[Brighter], line.brighter) || !CsvCells::toDecimal(cells[De00], 0, largestDifference, line.de00)
        || line.de00 <= 0 || line.left == line.right || !readAnswer(cells, line))
        return false;
    if (*count == std::size_t(FieldCount))
        return readNewCells(cells, line);
    // The old layout: no lightness or space recorded; early as its time says.
    line.dl.reset();
    line.space.reset();
    // correct is an optional, so this asks whether there is a judgement, not whether it was right;
    // GameRecorder::record decides it the same way.
    line.early = line.correct && line.reactionMs < PairRecord::EarliestAnswerMs;
    line.cutShort = false;
    return true;
}

PairRecord HistoryCsv::record(const Line &line)
{
    PairRecord record;
    // The cell holds whole seconds, so the milliseconds format dropped do not come back. The 0 is
    // only for a Line that did not come from a successful parse.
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
    // A lightness difference the old layout never recorded becomes a plain 0, which looks the same
    // as equal lightness.
    record.dl = line.dl.value_or(0);
    record.early = line.early;
    record.cutShort = line.cutShort;
    return record;
}

std::optional<std::int64_t> HistoryCsv::secondsOf(QByteArrayView time)
{
    return CsvCells::utcSeconds(time);
}
