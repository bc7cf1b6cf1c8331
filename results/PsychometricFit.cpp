#include "results/PsychometricFit.h"

#include "results/ResponseTally.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The Weibull's k: F(t) = (Criterion - GuessRate) / (1 - GuessRate - LapseRate).
const double weibullK = -std::log(1.0
                                  - (PsychometricFit::Criterion - PsychometricFit::GuessRate)
                                        / (1.0 - PsychometricFit::GuessRate - PsychometricFit::LapseRate));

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
        for (const Point &point : m_points)
            sum += logOf(point, std::exp(std::min(slope * (point.logDe00 - u), 50.0)));
        return sum;
    }

    // At slope exp(s) and each threshold exp(u) of us, into values: (x/t)^b
    // is x^b t^-b, so each difference's power is taken once for all of them.
    void row(double s, const std::vector<double> &us, std::vector<double> &values) const
    {
        const double slope = std::exp(s);
        m_powers.resize(m_points.size());
        for (std::size_t i = 0; i < m_points.size(); ++i)
            m_powers[i] = std::exp(std::min(slope * m_points[i].logDe00, 300.0));
        values.assign(us.size(), 0);
        for (std::size_t j = 0; j < us.size(); ++j) {
            const double scale = std::exp(-slope * us[j]);
            double sum = 0;
            for (std::size_t i = 0; i < m_points.size(); ++i)
                sum += logOf(m_points[i], std::min(m_powers[i] * scale, std::exp(50.0)));
            values[j] = sum;
        }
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

    // A point's log-likelihood at (x / t)^b = power, p kept off 0 and 1
    // for the logarithms.
    static double logOf(const Point &point, double power)
    {
        const double weibull = -std::expm1(-weibullK * power);
        const double p = std::clamp(PsychometricFit::GuessRate
                                        + (1 - PsychometricFit::GuessRate - PsychometricFit::LapseRate) * weibull,
                                    1e-12, 1 - 1e-12);
        double sum = 0;
        if (point.right > 0)
            sum += point.right * std::log(p);
        if (point.answers > point.right)
            sum += (point.answers - point.right) * std::log1p(-p);
        return sum;
    }

    std::vector<Point> m_points;
    mutable std::vector<double> m_powers; // scratch of row()
};

struct Maximum
{
    double u = 0;
    double s = 0;
    double value = -INFINITY;
};

// A dense grid over the whole range, then a pattern search from each of
// its best local maxima with steps halved down to the precision asked: the result is never worse than the grid's best
// point, and a narrow peak away from the broad one is not missed.
Maximum maximise(const Likelihood &likelihood, double uLow, double uHigh, double precision)
{
    constexpr int uSteps = 48;
    constexpr int sSteps = 12;
    constexpr std::size_t starts = 3;
    constexpr double farBelow = 3;
    std::vector<double> grid(std::size_t((uSteps + 1) * (sSteps + 1)));
    const auto uAt = [&](int i) { return uLow + (uHigh - uLow) * i / uSteps; };
    const auto sAt = [&](int j) { return smallestLogSlope + (largestLogSlope - smallestLogSlope) * j / sSteps; };
    const auto at = [&](int i, int j) -> double & { return grid[std::size_t(i * (sSteps + 1) + j)]; };
    std::vector<double> us;
    for (int i = 0; i <= uSteps; ++i)
        us.push_back(uAt(i));
    std::vector<double> values;
    for (int j = 0; j <= sSteps; ++j) {
        likelihood.row(sAt(j), us, values);
        for (int i = 0; i <= uSteps; ++i)
            at(i, j) = values[std::size_t(i)];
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
    // A peak far below the best stays below it between the grid's points.
    std::erase_if(peaks, [&](const Maximum &peak) { return peak.value < peaks.front().value - farBelow; });

    Maximum overall;
    for (Maximum best : peaks) {
        double du = (uHigh - uLow) / uSteps;
        double ds = (largestLogSlope - smallestLogSlope) / sSteps;
        while (du > precision) {
            bool moved = false;
            for (const auto &[mu, ms] :
                 {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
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
// and outside (below it).
double intervalEnd(const Likelihood &likelihood, double inside, double outside, double cut)
{
    for (int i = 0; i < 16; ++i) {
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

ThresholdEstimate PsychometricFit::estimate(const ResponseTally &tally, Interval interval)
{
    ThresholdEstimate result;
    result.answers = tally.answers();
    if (tally.answers() < FewestAnswers)
        return result;

    const Likelihood likelihood(tally);
    const double uLow = std::log(tally.smallest()) - searchMargin;
    const double uHigh = std::log(tally.largest()) + searchMargin;
    // A point of the history needs its threshold to a thousandth; a figure
    // with its interval to a ten-thousandth.
    const Maximum best = maximise(likelihood, uLow, uHigh, interval == Interval::WithEnds ? 1e-4 : 1e-3);
    result.fittedThreshold = std::exp(best.u);
    result.slope = std::exp(best.s);
    result.logLikelihood = best.value;
    result.smallest = tally.smallest();
    result.largest = tally.largest();

    // The interval is where the profile likelihood stays above the cut;
    // it holds the fitted threshold and falls off on both sides of it.
    // Never a figure beyond the differences answered: only the whole
    // interval on one side of them says "below" or "above".
    const double cut = best.value - intervalDrop;
    const double uSmallest = std::log(result.smallest);
    const double uLargest = std::log(result.largest);
    const bool smallestInside = likelihood.profile(uSmallest) >= cut;
    const bool largestInside = uLargest == uSmallest ? smallestInside : likelihood.profile(uLargest) >= cut;
    if (best.u < uSmallest && !smallestInside) {
        result.kind = ThresholdEstimate::Kind::Below;
        result.value = result.smallest;
        return result;
    }
    if (best.u > uLargest && !largestInside) {
        result.kind = ThresholdEstimate::Kind::Above;
        result.value = result.largest;
        return result;
    }
    result.kind = ThresholdEstimate::Kind::Measured;
    result.valueBelow = best.u < uSmallest;
    result.valueAbove = best.u > uLargest;
    result.value = std::clamp(result.fittedThreshold, result.smallest, result.largest);
    if (interval == Interval::Without)
        return result;
    // The ends, held to the differences answered.
    const double middle = std::clamp(best.u, uSmallest, uLargest);
    result.lowerOpen = smallestInside;
    result.upperOpen = largestInside;
    result.lower = smallestInside ? result.smallest : std::exp(intervalEnd(likelihood, middle, uSmallest, cut));
    result.upper = largestInside ? result.largest : std::exp(intervalEnd(likelihood, middle, uLargest, cut));
    return result;
}
