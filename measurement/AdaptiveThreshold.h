#pragma once

#include <vector>

// A threshold with its 95 % credible interval, in ΔE00 along an axis.
struct ThresholdInterval
{
    double value = 0;
    double lower = 0;
    double upper = 0;
    int trials = 0;
};

// A Bayesian adaptive threshold (as QUEST+ and Psi place their trials): a
// posterior on a grid over the log threshold and the slope of a Weibull
// for four patches,
//     p(x) = g + (1 - g - l) * (1 - exp(-(x / t)^b)),  g = 1/4, l = 0.02,
// and each next difference the one of a grid that leaves the least
// expected entropy of the posterior after the answer. The threshold t is
// the difference answered right with p(t) = g + (1 - g - l)(1 - 1/e),
// about 71 % (Criterion). The lapse rate is fixed: a few dozen answers
// cannot tell it from the slope.
class AdaptiveThreshold
{
public:
    static constexpr double GuessRate = 0.25;
    static constexpr double LapseRate = 0.02;
    static constexpr int ThresholdSteps = 100;
    static constexpr int DifferenceSteps = 30;
    static constexpr double CredibleMass = 0.95;

    // The differences it asks for lie within lowest .. highest; the
    // thresholds it considers from a little below to twice beyond.
    enum class Placement {
        Adaptive, // chooses each next difference
        None,     // only weighs answers given (a measurement read back)
    };
    AdaptiveThreshold(double lowest, double highest, Placement placement = Placement::Adaptive);

    static double shareRight(double difference, double threshold, double slope);
    static double criterion();

    // The difference to ask next.
    double next() const { return m_next; }
    // An answer at the difference shown, which may differ from the one asked.
    void add(double shown, bool correct);

    ThresholdInterval estimate() const;
    // The same with the slope weighed by what other answers of the same
    // observer say of it (one weight per slope, any scale).
    ThresholdInterval estimate(const std::vector<double> &slopeWeights) const;
    // What these answers say of the slope: the posterior's mass per slope.
    std::vector<double> slopeEvidence() const;
    int trials() const { return m_trials; }

    const std::vector<double> &thresholds() const { return m_thresholds; }
    static const std::vector<double> &slopes();

private:
    void chooseNext();

    std::vector<double> m_thresholds;  // ascending, log-spaced
    std::vector<double> m_differences; // the grid asked from
    std::vector<double> m_posterior;   // threshold-major: [t * slopes + s], sums to 1
    std::vector<double> m_logRight;    // log p, [difference][t][s]
    std::vector<double> m_logWrong;    // log (1 - p)
    std::vector<double> m_right;       // p
    double m_next = 0;
    int m_trials = 0;
};
