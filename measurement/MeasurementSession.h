#pragma once

#include "measurement/AdaptiveThreshold.h"
#include "measurement/MeasurementTrial.h"
#include "measurement/TrialGenerator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// One answered trial.
struct MeasurementAnswer
{
    MeasurementTrial trial;
    int pressed = 0; // the position pressed
    bool correct = false;
    int reactionMs = 0;
};

// A whole measurement: TrialsPerAxis trials on each axis, the axes in a
// random order, each with its own adaptive threshold, in Blocks blocks with
// a pause between them.
class MeasurementSession
{
public:
    // Chosen by simulation (docs/measurement.md): within a fifth of the
    // threshold on every axis in most runs, in about six minutes at 1.5 s
    // an answer.
    static constexpr int TrialsPerAxis = 80;
    static constexpr int Blocks = 4;
    static constexpr int TotalTrials = TrialsPerAxis * MeasurementAxes::Count;
    // The smallest difference asked for.
    static constexpr double LowestAsked = 0.1;

    MeasurementSession(const TrialGenerator &generator, std::uint32_t seed);

    bool finished() const { return m_done >= TotalTrials; }
    int done() const { return m_done; }
    // Whether a block has just ended (a pause is due before the next trial).
    bool atPause() const;
    const MeasurementTrial &current() const { return m_current; }

    // The player's answer to the current trial; the next one is made.
    MeasurementAnswer answer(int pressed, int reactionMs);

    ThresholdInterval estimate(MeasurementAxis axis) const;

    // An axis's estimate from one observer's procedures, one per axis in
    // the order of MeasurementAxes::All: the slope is taken as the same on
    // every axis (one observer, one task), so each axis's threshold is
    // weighed by what the others say of the slope.
    static ThresholdInterval pooledEstimate(const std::vector<AdaptiveThreshold> &procedures, MeasurementAxis axis);

private:
    void makeNext();
    AdaptiveThreshold &procedure(MeasurementAxis axis);

    const TrialGenerator &m_generator;
    std::mt19937 m_random;
    std::vector<MeasurementAxis> m_order;
    std::vector<AdaptiveThreshold> m_procedures;
    MeasurementTrial m_current;
    int m_done = 0;
};
