#pragma once

#include "results/ColourDifference.h"
#include "results/PairRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>

#include <cstdint>
#include <optional>

// One line of the history file, its cells written and read by CsvCells.
// Lines of the earlier layout (OldHeader: no lightness, colour space, early
// or cut-short cells, the judgement in a second column named "right") are
// read as well.
class HistoryCsv
{
public:
    static constexpr QLatin1StringView Header{
        "time,player,game,grade,level,step,channel,left,right,brighter,pressed,correct,reaction_ms,de00,dl,space,"
        "early,cut_short"};
    static constexpr QLatin1StringView OldHeader{
        "time,player,game,grade,level,step,channel,left,right,brighter,pressed,right,reaction_ms,de00"};
    static constexpr int FieldCount = 18;
    static constexpr int OldFieldCount = 14;
    // A pair on show longer than this was never one of a game: one clock of
    // the game's lasts seconds.
    static constexpr int LongestReactionMs = 10 * 60 * 1000;

    // The line of a record whose differences were taken in space, with its
    // line end.
    static QByteArray format(const PairRecord &record, ColourDifference::Space space);

    // A line as read, without its line end: the player and the game point
    // into the line, or into scratch where a cell was quoted.
    struct Line
    {
        QByteArrayView time;
        QByteArrayView player;
        QByteArrayView game;
        int grade = 0;
        int level = 0;
        int step = 0;
        Channel channel = Channel::Red;
        QRgb left = 0;
        QRgb right = 0;
        Side brighter = Side::Left;
        std::optional<Side> pressed;
        std::optional<bool> correct;
        int reactionMs = 0;
        double de00 = 0;
        std::optional<double> dl;                     // none on lines of the old layout
        std::optional<ColourDifference::Space> space; // likewise
        bool early = false;
        bool cutShort = false;
    };

    // Reads a line; false for a header, an empty line and any line the
    // game does not write: a cell out of its range, a time that is no real
    // one, a judgement without a press (or a press without one), a press
    // judged against the brighter side. Whether the differences belong to
    // the colours is PairColourCheck's part.
    static bool parse(QByteArrayView text, Line &line, QByteArray &scratch);
    static PairRecord record(const Line &line);

    // The time cell as seconds since 1970, UTC; none unless it is a real
    // date and time.
    static std::optional<std::int64_t> secondsOf(QByteArrayView time);
};
