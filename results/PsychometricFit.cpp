#include "results/PsychometricFit.h"

#include "results/ResponseTally.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The Weibull's k: F(t) = (Criterion - GuessRate) / (1 - GuessRate - LapseRate).
const double weibullK = -std::log(1.0 - (PsychometricFit::Criterion - PsychometricFit::GuessRate) /
                                            (1.0 - PsychometricFit::GuessRate - PsychometricFit::LapseRate));

// Half the 95 % quantile of chi-square with one degree of freedom.
constexpr double intervalDrop = 3.841459 / 2;

// Slopes from nearly flat to nearly a step; thresholds searched from a
// quarter of the smallest difference answered to four times the largest.
const double smallestLogSlope = std::log(PsychometricFit::SmallestSlope);
const double largestLogSlope = std::log(PsychometricFit::LargestSlope);
const double searchMargin = std::log(PsychometricFit::SearchMargin);

struct Point
{
    double logDe00;
    int answers;
    int right;
};

class Likelihood
{
public:
    explicit Likelihood(const ResponseTally &tally)
    {
        for (const ResponseTally::Level &level : tally.levels())
            m_points.push_back({std::log(level.de00), level.answers, level.right});
    }

    // At threshold exp(u) and slope exp(s).
    double at(double u, double s) const
    {
        const double slope = std::exp(s);
        double sum = 0;
        for (const Point &point : m_points) {
            const double p = probability(slope * (point.logDe00 - u));
            if (point.right > 0)
                sum += point.right * std::log(p);
            if (point.answers > point.right)
                sum += (point.answers - point.right) * std::log1p(-p);
        }
        return sum;
    }

    // The best slope for a threshold, and the likelihood there.
    double profile(double u, double *bestS = nullptr) const
    {
        constexpr int steps = 8;
        double best = -INFINITY;
        int bestStep = 0;
        for (int i = 0; i <= steps; ++i) {
            const double value = at(u, slopeAt(i, steps));
            if (value > best) {
                best = value;
                bestStep = i;
            }
        }
        // Golden section between the neighbours of the best grid point.
        double a = slopeAt(std::max(bestStep - 1, 0), steps);
        double b = slopeAt(std::min(bestStep + 1, steps), steps);
        constexpr double golden = 0.6180339887498949;
        double c = b - golden * (b - a);
        double d = a + golden * (b - a);
        double fc = at(u, c);
        double fd = at(u, d);
        for (int i = 0; i < 14; ++i) {
            if (fc > fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - golden * (b - a);
                fc = at(u, c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + golden * (b - a);
                fd = at(u, d);
            }
        }
        double s = fc > fd ? c : d;
        double value = std::max(fc, fd);
        if (value < best) {
            value = best;
            s = slopeAt(bestStep, steps);
        }
        if (bestS)
            *bestS = s;
        return value;
    }

private:
    static double slopeAt(int step, int steps)
    {
        return smallestLogSlope + (largestLogSlope - smallestLogSlope) * step / steps;
    }

    // p at (x / t)^b = exp(z), kept off 0 and 1 for the logarithms.
    static double probability(double z)
    {
        const double weibull = -std::expm1(-weibullK * std::exp(std::min(z, 50.0)));
        const double p = PsychometricFit::GuessRate +
                         (1 - PsychometricFit::GuessRate - PsychometricFit::LapseRate) * weibull;
        return std::clamp(p, 1e-12, 1 - 1e-12);
    }

    std::vector<Point> m_points;
};

struct Maximum
{
    double u = 0;
    double s = 0;
    double value = -INFINITY;
};

// A dense grid over the whole range, then a pattern search from each of
// its best local maxima with steps halved down to a hundred-thousandth
// of the threshold: the result is never worse than the grid's best point, and a
// narrow peak away from the broad one is not missed.
Maximum maximise(const Likelihood &likelihood, double uLow, double uHigh)
{
    constexpr int uSteps = 96;
    constexpr int sSteps = 16;
    constexpr std::size_t starts = 4;
    std::vector<double> grid(std::size_t((uSteps + 1) * (sSteps + 1)));
    const auto uAt = [&](int i) { return uLow + (uHigh - uLow) * i / uSteps; };
    const auto sAt = [&](int j) { return smallestLogSlope + (largestLogSlope - smallestLogSlope) * j / sSteps; };
    const auto at = [&](int i, int j) -> double & { return grid[std::size_t(i * (sSteps + 1) + j)]; };
    for (int i = 0; i <= uSteps; ++i) {
        for (int j = 0; j <= sSteps; ++j)
            at(i, j) = likelihood.at(uAt(i), sAt(j));
    }
    std::vector<Maximum> peaks;
    for (int i = 0; i <= uSteps; ++i) {
        for (int j = 0; j <= sSteps; ++j) {
            bool peak = true;
            for (int di = -1; di <= 1 && peak; ++di) {
                for (int dj = -1; dj <= 1 && peak; ++dj) {
                    const int ni = i + di;
                    const int nj = j + dj;
                    if ((di || dj) && ni >= 0 && ni <= uSteps && nj >= 0 && nj <= sSteps && at(ni, nj) > at(i, j))
                        peak = false;
                }
            }
            if (peak)
                peaks.push_back({uAt(i), sAt(j), at(i, j)});
        }
    }
    std::sort(peaks.begin(), peaks.end(), [](const Maximum &a, const Maximum &b) { return a.value > b.value; });
    peaks.resize(std::min(peaks.size(), starts));

    Maximum overall;
    for (Maximum best : peaks) {
        double du = (uHigh - uLow) / uSteps;
        double ds = (largestLogSlope - smallestLogSlope) / sSteps;
        while (du > 1e-5) {
            bool moved = false;
            for (const auto &[mu, ms] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
                const double u = std::clamp(best.u + mu * du, uLow, uHigh);
                const double s = std::clamp(best.s + ms * ds, smallestLogSlope, largestLogSlope);
                const double value = likelihood.at(u, s);
                if (value > best.value) {
                    best = {u, s, value};
                    moved = true;
                }
            }
            if (!moved) {
                du /= 2;
                ds /= 2;
            }
        }
        if (best.value > overall.value)
            overall = best;
    }
    return overall;
}

// Where the profile likelihood falls to the cut between inside (above it)
// and outside; outside itself when the profile never falls that far.
double intervalEnd(const Likelihood &likelihood, double inside, double outside, double cut, bool *open)
{
    *open = likelihood.profile(outside) >= cut;
    if (*open)
        return outside;
    for (int i = 0; i < 18; ++i) {
        const double middle = (inside + outside) / 2;
        (likelihood.profile(middle) >= cut ? inside : outside) = middle;
    }
    return (inside + outside) / 2;
}

} // namespace

double PsychometricFit::shareRight(double de00, double threshold, double slope)
{
    if (de00 <= 0 || threshold <= 0)
        return GuessRate;
    const double weibull = -std::expm1(-weibullK * std::pow(de00 / threshold, slope));
    return GuessRate + (1 - GuessRate - LapseRate) * weibull;
}

double ThresholdEstimate::shareRight(double de00) const
{
    return PsychometricFit::shareRight(de00, fittedThreshold, slope);
}

double PsychometricFit::logLikelihood(const ResponseTally &tally, double threshold, double slope)
{
    return Likelihood(tally).at(std::log(threshold), std::log(slope));
}

ThresholdEstimate PsychometricFit::estimate(const ResponseTally &tally)
{
    ThresholdEstimate result;
    result.answers = tally.answers();
    if (tally.answers() < FewestAnswers)
        return result;

    const Likelihood likelihood(tally);
    const double uLow = std::log(tally.smallest()) - searchMargin;
    const double uHigh = std::log(tally.largest()) + searchMargin;
    const Maximum best = maximise(likelihood, uLow, uHigh);
    result.fittedThreshold = std::exp(best.u);
    result.slope = std::exp(best.s);
    result.logLikelihood = best.value;
    result.smallest = tally.smallest();
    result.largest = tally.largest();

    const double cut = best.value - intervalDrop;
    bool lowOpen = false;
    bool highOpen = false;
    const double lower = std::exp(intervalEnd(likelihood, best.u, uLow, cut, &lowOpen));
    const double upper = std::exp(intervalEnd(likelihood, best.u, uHigh, cut, &highOpen));
    // Never a figure beyond the differences answered: only the whole
    // interval on one side of them says "below" or "above".
    if (upper < result.smallest) {
        result.kind = ThresholdEstimate::Kind::Below;
        result.value = result.smallest;
        return result;
    }
    if (lower > result.largest) {
        result.kind = ThresholdEstimate::Kind::Above;
        result.value = result.largest;
        return result;
    }
    result.kind = ThresholdEstimate::Kind::Measured;
    result.valueBelow = result.fittedThreshold < result.smallest;
    result.valueAbove = result.fittedThreshold > result.largest;
    result.value = std::clamp(result.fittedThreshold, result.smallest, result.largest);
    result.lowerOpen = lowOpen || lower < result.smallest;
    result.upperOpen = highOpen || upper > result.largest;
    result.lower = std::clamp(lower, result.smallest, result.largest);
    result.upper = std::clamp(upper, result.smallest, result.largest);
    return result;
}
