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
struct ThresholdEstimate
{
    enum class Kind
    {
        TooFewAnswers, // fewer answers than FewestAnswers: no figure
        Below,         // right at nearly every difference: below the smallest answered (value)
        Above,         // the threshold lies beyond the largest difference answered (value)
        Measured,      // value, within lower .. upper
    };

    Kind kind = Kind::TooFewAnswers;
    double value = 0;
    double lower = 0;       // Measured, with an interval: the 95 % interval
    double upper = 0;
    bool lowerOpen = false; // the interval reaches the end of what was searched
    bool upperOpen = false;
    double fittedThreshold = 0; // the fitted t, also where it lies beyond the answers
    double slope = 0;           // the fitted b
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

    enum class Interval
    {
        Without,
        ProfileLikelihood,
    };

    static ThresholdEstimate estimate(const ResponseTally &tally, Interval interval);

    // The psychometric function above.
    static double shareRight(double de00, double threshold, double slope);
};
