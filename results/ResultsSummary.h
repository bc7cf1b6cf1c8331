#pragma once

#include "results/ColourDifference.h"
#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"
#include "results/ResultsTable.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A figure of each row of ResultsTable, in the table's order.
template <typename T>
using ByFigure = std::array<T, std::size_t(ResultsTable::count)>;

// A player's thresholds in one stretch of the history: one game, or, in a
// long history, a few neighbouring games of the same grade taken together.
// Only the table's primary figures are fitted here; the others stay
// TooFewAnswers.
struct HistoryPoint
{
    std::int64_t from = 0; // seconds since 1970, UTC: the first pair
    std::int64_t to = 0;   // and the last
    int games = 0;
    int grade = 0; // of all its games
    ByFigure<ThresholdEstimate> figures;
};

// What the results screen shows of one player of the last game.
struct PlayerResults
{
    QString name;
    ByFigure<ThresholdEstimate> figures;     // with their 95 % intervals
    ByFigure<ResponseTally> answersByFigure; // for the plot of share right against the difference
    int answers = 0;                         // answered pairs, in every channel, the early ones too
    int right = 0;
    int unanswered = 0;
    int early = 0;                       // answered sooner than an eye can: left out of the figures
    int grade = 0;                       // of the last game
    std::optional<int> medianReactionMs; // of the answers that were not early
    std::vector<HistoryPoint> history;   // oldest first, the last game last
};

struct ResultsSummary
{
    std::vector<PlayerResults> players; // of the last game, in their order; none before any game
    ColourDifference::Space space = ColourDifference::Space::Srgb;
    bool historyUnreadable = false; // the file is there but could not be read
    bool historyCut = false;        // the file is longer than is read: its oldest lines are left out
};
