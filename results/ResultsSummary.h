#pragma once

#include "results/ColourDifference.h"
#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A player's thresholds in one stretch of the history: one game, or, in a
// long history, a few neighbouring games taken together.
struct HistoryPoint
{
    std::int64_t from = 0; // seconds since 1970, UTC: the first pair
    std::int64_t to = 0;   // and the last
    int games = 0;
    ThresholdEstimate red;
    ThresholdEstimate green;
};

// What the results screen shows of one player of the last game.
struct PlayerResults
{
    QString name;
    ThresholdEstimate red;   // with the 95 % interval
    ThresholdEstimate green;
    ResponseTally redAnswers; // for the plot of share right against ΔE00
    ResponseTally greenAnswers;
    int answers = 0;         // answered pairs, in every channel
    int right = 0;
    int unanswered = 0;
    std::optional<int> medianReactionMs;
    std::vector<HistoryPoint> history; // oldest first, the last game last
};

struct ResultsSummary
{
    std::vector<PlayerResults> players; // of the last game, in their order; none before any game
    ColourDifference::Space space = ColourDifference::Space::Srgb;
    bool historyUnreadable = false; // the file is there but could not be read
    bool historyCut = false;        // the file is longer than is read: its oldest lines are left out
};
