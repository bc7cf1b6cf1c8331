/*
 * Estimates a detection threshold from right and wrong answers by Bayes' rule on a grid of
 * thresholds and slopes. The constructor lays out the grids with a flat start, add() multiplies
 * each grid point by the likelihood of one answer and normalises again, and chooseNext() then
 * picks the difference to ask next. The estimate methods only read the posterior, summing it over
 * slopes, so they may be called at any time. The tables, the posterior and the loops share one
 * index order, slope fastest, which has to stay the same everywhere.
 */
#include "measurement/AdaptiveThreshold.h"

#include <algorithm>
#include <cmath>

namespace {

// The log grid's ends relative to the differences asked.
constexpr double lowestThresholdShare = 0.5;
constexpr double highestThresholdFactor = 2;

std::vector<double> logSpaced(double lowest, double highest, int count)
{
    std::vector<double> values(static_cast<std::size_t>(count));
    // The count values span count - 1 steps, so both ends lie on the grid; count must be at least
    // 2 and lowest above 0.
    const double step = std::log(highest / lowest) / (count - 1);
    for (int i = 0; i < count; ++i)
        values[std::size_t(i)] = lowest * std::exp(step * i);
    return values;
}

} // namespace

const std::vector<double> &AdaptiveThreshold::slopes()
{
    static const std::vector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0};
    return values;
}

double AdaptiveThreshold::shareRight(double difference, double threshold, double slope)
{
    // Written as a negated test so that NaN also ends up at the guess rate, and pow never sees a
    // negative base.
    if (!(difference > 0))
        return GuessRate;
    // The result runs from 0.25 to 0.98, so neither p nor 1 - p reaches 0 and no single answer can
    // rule out a grid point. At difference = threshold it is 0.25 + 0.73 * 0.632 = 0.711, whatever
    // the slope.
    return GuessRate + (1 - GuessRate - LapseRate) * (1 - std::exp(-std::pow(difference / threshold, slope)));
}

double AdaptiveThreshold::criterion()
{
    return GuessRate + (1 - GuessRate - LapseRate) * (1 - std::exp(-1.0));
}

AdaptiveThreshold::AdaptiveThreshold(double lowest, double highest, Placement placement)
    : m_thresholds(logSpaced(lowest * lowestThresholdShare, highest * highestThresholdFactor, ThresholdSteps))
    , m_differences(logSpaced(lowest, highest, DifferenceSteps))
{
    const std::vector<double> &slopeGrid = slopes();
    const std::size_t parameters = m_thresholds.size() * slopeGrid.size();
    // Flat in log threshold and slope.
    m_posterior.assign(parameters, 1.0 / double(parameters));
    // Without placement the tables stay empty and next() stays 0; add() takes the empty m_right as
    // the sign to skip the choice.
    if (placement == Placement::None)
        return;
    m_logRight.resize(m_differences.size() * parameters);
    m_logWrong.resize(m_logRight.size());
    m_right.resize(m_logRight.size());
    std::size_t at = 0;
    // The nesting fixes the layout: entry (d, t, s) lies at (d * thresholds + t) * slopes + s, the
    // order chooseNext() reads it in.
    for (const double difference : m_differences) {
        for (const double threshold : m_thresholds) {
            for (const double slope : slopeGrid) {
                const double p = shareRight(difference, threshold, slope);
                m_right[at] = p;
                m_logRight[at] = std::log(p);
                m_logWrong[at] = std::log(1 - p);
                ++at;
            }
        }
    }
    chooseNext();
}

void AdaptiveThreshold::add(double shown, bool correct)
{
    const std::vector<double> &slopeGrid = slopes();
    double total = 0;
    std::size_t at = 0;
    for (const double threshold : m_thresholds) {
        for (const double slope : slopeGrid) {
            // Worked out afresh instead of read from m_right, as the difference shown need not be
            // on the grid.
            const double p = shareRight(shown, threshold, slope);
            m_posterior[at] *= correct ? p : 1 - p;
            total += m_posterior[at];
            ++at;
        }
    }
    // Normalising after each answer keeps the products from shrinking towards zero over a long
    // run.
    if (total > 0) {
        for (double &mass : m_posterior)
            mass /= total;
    }
    ++m_trials;
    if (!m_right.empty())
        chooseNext();
}

void AdaptiveThreshold::chooseNext()
{
    // The expected entropy of the threshold's marginal posterior after the
    // answer (the slope is a nuisance here): the trials go where they tell
    // most about the threshold.
    const std::size_t slopeCount = slopes().size();
    const std::size_t parameters = m_posterior.size();
    // Starts at infinity so the first finite entropy is taken; with the strict comparison below, a
    // tie keeps the smaller difference.
    double bestEntropy = INFINITY;
    std::size_t best = 0;
    for (std::size_t d = 0; d < m_differences.size(); ++d) {
        const double *right = m_right.data() + d * parameters;
        double rightTotal = 0;
        double rightTerms = 0; // sum over thresholds of m log m, m the mass right
        double wrongTotal = 0;
        double wrongTerms = 0;
        for (std::size_t t = 0, at = 0; t < m_thresholds.size(); ++t) {
            double rightMass = 0;
            double wrongMass = 0;
            for (std::size_t s = 0; s < slopeCount; ++s, ++at) {
                rightMass += m_posterior[at] * right[at];
                wrongMass += m_posterior[at] * (1 - right[at]);
            }
            rightTotal += rightMass;
            wrongTotal += wrongMass;
            // Zero mass is skipped because its term tends to 0 while log(0) would turn the sum
            // into NaN.
            if (rightMass > 0)
                rightTerms += rightMass * std::log(rightMass);
            if (wrongMass > 0)
                wrongTerms += wrongMass * std::log(wrongMass);
        }
        // P H(right) + (1 - P) H(wrong), H(q) = log P - sum m log m / P.
        double entropy = 0;
        // Two thresholds with right masses of 0.25 each give 0.5 * log 0.5 - 2 * 0.25 * log 0.25 =
        // 0.347, which is 0.5 * log 2.
        if (rightTotal > 0)
            entropy += rightTotal * std::log(rightTotal) - rightTerms;
        if (wrongTotal > 0)
            entropy += wrongTotal * std::log(wrongTotal) - wrongTerms;
        if (entropy < bestEntropy) {
            bestEntropy = entropy;
            best = d;
        }
    }
    m_next = m_differences[best];
}

std::vector<double> AdaptiveThreshold::slopeEvidence() const
{
    const std::size_t slopeCount = slopes().size();
    std::vector<double> evidence(slopeCount, 0.0);
    // The slope runs fastest, so the remainder is its index: with nine slopes, entry 13 is
    // threshold 1, slope 4.
    for (std::size_t at = 0; at < m_posterior.size(); ++at)
        evidence[at % slopeCount] += m_posterior[at];
    return evidence;
}

ThresholdInterval AdaptiveThreshold::estimate() const
{
    return estimate(std::vector<double>(slopes().size(), 1.0));
}

ThresholdInterval AdaptiveThreshold::estimate(const std::vector<double> &slopeWeights) const
{
    // The threshold's marginal posterior, each grid point's mass spread
    // evenly over its cell in log threshold.
    const std::size_t slopeCount = slopes().size();
    std::vector<double> marginal(m_thresholds.size(), 0.0);
    double total = 0;
    for (std::size_t t = 0; t < m_thresholds.size(); ++t) {
        // Slopes beyond the end of a short weight list count as weight 0.
        for (std::size_t s = 0; s < slopeCount && s < slopeWeights.size(); ++s)
            marginal[t] += m_posterior[t * slopeCount + s] * slopeWeights[s];
        total += marginal[t];
    }
    double meanLog = 0;
    for (std::size_t t = 0; t < m_thresholds.size(); ++t) {
        // If the weights leave no mass at all, the marginal falls back to flat instead of dividing
        // by zero.
        marginal[t] = total > 0 ? marginal[t] / total : 1.0 / double(marginal.size());
        meanLog += marginal[t] * std::log(m_thresholds[t]);
    }
    // The grid is evenly spaced in log, so the first pair gives the cell width for all.
    const double step = std::log(m_thresholds[1] / m_thresholds[0]);
    const auto quantile = [&](double share) {
        double below = 0;
        for (std::size_t t = 0; t < marginal.size(); ++t) {
            if (below + marginal[t] >= share && marginal[t] > 0) {
                const double within = (share - below) / marginal[t];
                // The grid point sits in the middle of its cell. With 0.02 below, 0.01 in the cell
                // and a share of 0.025, within is 0.5 and the grid threshold itself comes back.
                return std::exp(std::log(m_thresholds[t]) + (within - 0.5) * step);
            }
            below += marginal[t];
        }
        // Reached when rounding leaves the sum short of the share: the upper edge of the last
        // cell.
        return m_thresholds.back() * std::exp(step / 2);
    };
    ThresholdInterval interval;
    // The mean is taken in log threshold, so the value is a geometric mean.
    interval.value = std::exp(meanLog);
    // Equal tails: 0.95 gives the quantiles at 0.025 and 0.975.
    interval.lower = quantile((1 - CredibleMass) / 2);
    interval.upper = quantile(1 - (1 - CredibleMass) / 2);
    interval.trials = m_trials;
    return interval;
}
