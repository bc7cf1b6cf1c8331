#pragma once

class ResponseTally;

// A player's threshold: the ΔE00 at which a two-alternative answer is right
// three times in four, from a maximum-likelihood fit of a psychometric
// function to the answers, with a 95 % interval from the profile likelihood.
//
// The function is a Weibull in ΔE00 between the guess rate of two patches
// (0.5) and one less a small lapse rate (a press gone wrong however large
// the difference):
//     p(x) = 0.5 + (1 - 0.5 - 0.02) * (1 - exp(-k * (x / t)^b))
// with k chosen so that p(t) = 0.75: t is the threshold, b the slope. Both
// are fitted; the lapse rate is fixed, as the few answers of a game cannot
// tell it apart from the slope.
//
// The likelihood is searched globally: a dense grid over threshold and
// slope, then a pattern search from each of its best local maxima, so no
// result is worse than the grid's best point.
//
// What is said goes only as far as the answers carry it: "below" only where
// the whole 95 % interval lies below the smallest difference answered,
// "above" only where it lies above the largest; otherwise the figure with
// its interval, whose ends (and the figure itself) are held to the
// differences answered and flagged where the truth may lie beyond them.
struct ThresholdEstimate
{
    enum class Kind {
        TooFewAnswers, // fewer answers than FewestAnswers: no figure
        Below,         // the whole interval below the smallest difference answered (value)
        Above,         // the whole interval above the largest difference answered (value)
        Measured,      // value, within lower .. upper
    };

    Kind kind = Kind::TooFewAnswers;
    double value = 0; // held to smallest .. largest
    double lower = 0; // Measured: the 95 % interval, held to smallest .. largest
    double upper = 0;
    bool valueBelow = false; // Measured: the fitted threshold lies below the smallest (value is that)
    bool valueAbove = false; // ... above the largest
    bool lowerOpen = false;  // the interval reaches below the smallest difference answered
    bool upperOpen = false;  // ... above the largest
    double smallest = 0;     // the differences answered
    double largest = 0;
    double fittedThreshold = 0; // the fitted t, also where it lies beyond the answers
    double slope = 0;           // the fitted b
    double logLikelihood = 0;   // at the fitted t and b
    int answers = 0;

    // The fitted curve's share of right answers at a difference (Measured,
    // Below and Above).
    double shareRight(double de00) const;
};

class PsychometricFit
{
public:
    static constexpr double GuessRate = 0.5;
    static constexpr double LapseRate = 0.02;
    static constexpr double Criterion = 0.75;
    static constexpr int FewestAnswers = 20;

    // Without the interval's ends the kind is the same (it needs only the
    // profile likelihood at the smallest and the largest difference); the
    // ends stay 0 and their flags false.
    enum class Interval {
        WithEnds,
        Without,
    };
    static ThresholdEstimate estimate(const ResponseTally &tally, Interval interval = Interval::WithEnds);

    // The psychometric function above.
    static double shareRight(double de00, double threshold, double slope);
    // The log-likelihood of the answers at a threshold and slope.
    static double logLikelihood(const ResponseTally &tally, double threshold, double slope);
    // Slopes and thresholds searched: slopes 0.5 .. 10, thresholds from a
    // quarter of the smallest difference answered to four times the largest.
    static constexpr double SmallestSlope = 0.5;
    static constexpr double LargestSlope = 10;
    static constexpr double SearchMargin = 4;
};
