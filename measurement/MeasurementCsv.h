#pragma once

#include "measurement/MeasurementSession.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <cstdint>

// One answered trial as stored.
struct MeasurementRecord
{
    std::int64_t shownAt = 0; // ms since 1970, UTC
    QString player;
    QString measurement; // the measurement's id
    MeasurementAnswer answer;
};

// One line of the measurements file: comma-separated values as
// spreadsheets read them (RFC 4180), UTF-8. A colour is three code values
// (0..255, in dither steps of 1/64) apart by spaces; a position is top,
// right, bottom or left.
class MeasurementCsv
{
public:
    static constexpr QLatin1StringView Header{
        "time,player,measurement,axis,reference,top,right,bottom,left,odd,pressed,correct,de00_asked,de00_shown,"
        "reaction_ms"};
    static constexpr int FieldCount = 15;
    // Longest a reaction may take; a pause is taken between trials, not in one.
    static constexpr int LongestReactionMs = 10 * 60 * 1000;

    static QByteArray format(const MeasurementRecord &record);
    // A line without its line end; false for the header, an empty line and
    // any line that is not one of ours in every field.
    static bool parse(QByteArrayView text, MeasurementRecord &record);
};
