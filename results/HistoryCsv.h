#pragma once

#include "results/PairRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>

#include <cstdint>
#include <optional>

// One line of the history file: comma-separated values as spreadsheets read
// them (RFC 4180), UTF-8, a field that holds a comma, a quote or a line
// break in quotes with its quotes doubled.
class HistoryCsv
{
public:
    static constexpr QLatin1StringView Header{
        "time,player,game,grade,level,step,channel,left,right,brighter,pressed,right,reaction_ms,de00"};
    static constexpr int FieldCount = 14;

    // The line of a record, with its line end.
    static QByteArray format(const PairRecord &record);

    // A line as read, without its line end: the player and the game point
    // into the line, or into scratch where the player's name was quoted.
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
    };

    // Reads a line; false for the header, an empty line and any line that
    // is not one of ours in every field.
    static bool parse(QByteArrayView text, Line &line, QByteArray &scratch);
    static PairRecord record(const Line &line);

    // The time field as seconds since 1970, UTC; none unless it is
    // "YYYY-MM-DDThh:mm:ssZ".
    static std::optional<std::int64_t> secondsOf(QByteArrayView time);
};
