#pragma once

#include "measurement/AdaptiveThreshold.h"
#include "measurement/MeasurementAxis.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TrialGenerator;

// One measurement of one player as the file holds it.
struct MeasurementSummary
{
    QString player;
    QString measurement;
    std::int64_t startedAt = 0; // ms since 1970, UTC
    std::array<ThresholdInterval, MeasurementAxes::Count> axes = {};
    bool complete() const;
};

// Reads the measurements file for one player: each measurement's
// thresholds, from its answers weighed again as the measurement weighed
// them. The file is streamed once in blocks; memory does not grow with it
// (the last MostKept measurements are kept, a file beyond LargestRead is
// read from that far before its end).
class MeasurementReader
{
public:
    static constexpr std::int64_t LargestRead = std::int64_t(32) * 1024 * 1024;
    static constexpr int LongestLine = 4096;
    static constexpr std::size_t MostKept = 32;

    enum class Outcome {
        Read,
        Missing,
        Unreadable,
    };

    struct Result
    {
        Outcome outcome = Outcome::Missing;
        std::vector<MeasurementSummary> measurements; // oldest first
    };

    // The measurements of the player (all players when player is null),
    // with the procedures' grids of the display the generator makes
    // trials for.
    static Result read(const QString &path, const QString &player, const TrialGenerator &generator);
};
