#pragma once

#include "results/ResultsSummary.h"

#include <QString>

#include <cstdint>

struct RecordedGame;

// Reads the history file for the results screen: the figures of each
// player of the last game and their history by name. The file is streamed
// twice at most (once to find the last game when this run has played
// none, once for the history), aggregated as it goes; memory does not grow
// with the file, and a file beyond LargestRead is read from that far
// before its end.
class HistoryReader
{
public:
    static constexpr std::int64_t LargestRead = std::int64_t(128) * 1024 * 1024;
    static constexpr int LongestLine = 4096;
    // Points of one player's history; older games are taken together in
    // twos, fours ... as more come.
    static constexpr int HistoryPoints = 32;

    // lastGame: the game this run finished last, which counts as the last
    // game whether or not its lines reached the file; without one, the
    // file's last game. space: what the file's differences are taken as
    // when the last game comes from the file.
    static ResultsSummary summarise(const QString &path, const RecordedGame *lastGame, ColourDifference::Space space);
};
