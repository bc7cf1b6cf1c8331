#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Answers as a player of that threshold and slope gives them on average:
// at ten differences from a third of the threshold to three times it.
ResponseTally expectedAnswers(double threshold, double slope, int answersEach)
{
    ResponseTally tally;
    for (int i = 0; i < 10; ++i) {
        const double de00 = threshold / 3 * std::pow(9.0, i / 9.0);
        const int right = int(std::lround(answersEach * PsychometricFit::shareRight(de00, threshold, slope)));
        for (int n = 0; n < answersEach; ++n)
            tally.add(de00, n < right);
    }
    return tally;
}

} // namespace

// The threshold fit: the figure where the answers give one, the reasons
// where they do not, and never a figure beyond the differences answered.
class PsychometricFitTest : public QObject
{
    Q_OBJECT

private slots:
    // Guessing at nothing, right three times in four at the threshold, and
    // the lapse rate short of all right far above it.
    void theFunctionRunsFromGuessToLapse()
    {
        QCOMPARE(PsychometricFit::shareRight(1e-6, 2.0, 3.0), 0.5);
        QVERIFY(std::abs(PsychometricFit::shareRight(2.0, 2.0, 3.0) - 0.75) < 1e-12);
        QVERIFY(std::abs(PsychometricFit::shareRight(200.0, 2.0, 3.0) - 0.98) < 1e-12);
        QVERIFY(PsychometricFit::shareRight(1.9, 2.0, 3.0) < PsychometricFit::shareRight(2.1, 2.0, 3.0));
    }

    void recoversTheThresholdOfExpectedAnswers_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("slope");
        QTest::newRow("fine, steep") << 0.8 << 4.0;
        QTest::newRow("middle") << 2.5 << 2.0;
        QTest::newRow("coarse, shallow") << 7.0 << 1.2;
    }
    void recoversTheThresholdOfExpectedAnswers()
    {
        QFETCH(double, threshold);
        QFETCH(double, slope);
        const ThresholdEstimate few = PsychometricFit::estimate(expectedAnswers(threshold, slope, 10));
        const ThresholdEstimate many = PsychometricFit::estimate(expectedAnswers(threshold, slope, 80));
        for (const ThresholdEstimate &estimate : {few, many}) {
            QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Measured);
            QVERIFY2(std::abs(estimate.value / threshold - 1) < 0.05, qPrintable(QString::number(estimate.value)));
            QVERIFY(estimate.lower < threshold && threshold < estimate.upper);
            QVERIFY(!estimate.lowerOpen && !estimate.upperOpen);
            QCOMPARE(estimate.fittedThreshold, estimate.value);
        }
        QVERIFY2(std::abs(many.slope / slope - 1) < 0.25, qPrintable(QString::number(many.slope)));
        // Eight times the answers: the interval shrinks about as the square root.
        const double fewWidth = std::log(few.upper / few.lower);
        const double manyWidth = std::log(many.upper / many.lower);
        QVERIFY2(manyWidth < 0.5 * fewWidth, qPrintable(QStringLiteral("%1 %2").arg(fewWidth).arg(manyWidth)));
        QCOMPARE(many.answers, 800);
    }

    void tooFewAnswersGiveNoFigure()
    {
        ResponseTally tally;
        for (int i = 0; i < PsychometricFit::FewestAnswers - 1; ++i)
            tally.add(1 + i * 0.3, i % 3 != 0);
        QCOMPARE(PsychometricFit::estimate(tally).kind, ThresholdEstimate::Kind::TooFewAnswers);
        tally.add(2.5, true);
        QVERIFY(PsychometricFit::estimate(tally).kind != ThresholdEstimate::Kind::TooFewAnswers);
        QCOMPARE(PsychometricFit::estimate(ResponseTally()).kind, ThresholdEstimate::Kind::TooFewAnswers);
    }

    // Right at every difference, or at all but one: never a figure under
    // the smallest difference answered. With few answers at the smallest
    // the interval reaches above it: the figure is held to it, the
    // interval's lower end open; with many there, the whole interval lies
    // below it: "below".
    void rightNearlyEverywhereIsBelowTheSmallestDifference_data()
    {
        QTest::addColumn<int>("wrongAt");
        QTest::addColumn<int>("atTheSmallest");
        QTest::addColumn<bool>("below");
        QTest::newRow("right everywhere") << -1 << 1 << false;
        QTest::newRow("one lapse at a large difference") << 25 << 1 << false;
        QTest::newRow("right everywhere, often at the smallest") << -1 << 20 << true;
    }
    void rightNearlyEverywhereIsBelowTheSmallestDifference()
    {
        QFETCH(int, wrongAt);
        QFETCH(int, atTheSmallest);
        QFETCH(bool, below);
        ResponseTally tally;
        for (int i = 0; i < 30; ++i)
            tally.add(1.2345 + i * 0.25, i != wrongAt);
        for (int i = 1; i < atTheSmallest; ++i)
            tally.add(1.2345, true);
        const ThresholdEstimate estimate = PsychometricFit::estimate(tally);
        QCOMPARE(estimate.value, 1.2345);
        QVERIFY(estimate.fittedThreshold < 1.2345);
        if (below) {
            QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Below);
        } else {
            QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Measured);
            QVERIFY(estimate.valueBelow && estimate.lowerOpen && !estimate.upperOpen);
            QCOMPARE(estimate.lower, 1.2345);
            QVERIFY(estimate.upper > 1.2345 && estimate.upper < tally.largest());
        }
    }

    // The fit against an independent one on simulated answers of known
    // players (a Weibull with lapse, at differences spread as a game
    // spreads them): its likelihood, computed here on its own, is never
    // below the best point of a dense grid; "below" and "above" only where
    // the grid's 95 % interval lies wholly beyond the differences, and the
    // interval's ends where the grid has them, held to the differences.
    void agreesWithAnIndependentGridSearch_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("slope");
        QTest::addColumn<int>("answers");
        QTest::addColumn<double>("smallest");
        QTest::addColumn<double>("largest");
        QTest::newRow("one game, threshold inside") << 2.0 << 3.0 << 30 << 0.5 << 8.0;
        QTest::newRow("one game, shallow") << 2.0 << 2.0 << 25 << 0.5 << 8.0;
        QTest::newRow("one game, threshold below") << 0.4 << 3.0 << 30 << 0.8 << 8.0;
        QTest::newRow("one game, threshold above") << 12.0 << 3.0 << 30 << 0.5 << 6.0;
        QTest::newRow("150 answers, steep") << 3.0 << 4.0 << 150 << 0.5 << 10.0;
        QTest::newRow("150 answers, at the lower end") << 0.7 << 2.0 << 150 << 0.6 << 10.0;
        QTest::newRow("150 answers, at the upper end") << 9.0 << 2.5 << 150 << 0.6 << 10.0;
    }
    void agreesWithAnIndependentGridSearch()
    {
        QFETCH(double, threshold);
        QFETCH(double, slope);
        QFETCH(int, answers);
        QFETCH(double, smallest);
        QFETCH(double, largest);
        // p(x) = 0.5 + 0.48 (1 - exp(-k (x/t)^b)), p(t) = 0.75.
        const double k = -std::log(1 - 0.25 / 0.48);
        const auto share = [k](double x, double t, double b) {
            return 0.5 + 0.48 * -std::expm1(-k * std::pow(x / t, b));
        };
        constexpr int seeds = 20;
        constexpr int uSteps = 300;
        constexpr int sSteps = 60;
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            std::mt19937 random(seed * 104729 + std::uint32_t(answers));
            std::uniform_real_distribution<double> where(std::log(smallest), std::log(largest));
            std::uniform_real_distribution<double> coin(0, 1);
            ResponseTally tally;
            for (int i = 0; i < answers; ++i) {
                const double x = std::exp(where(random));
                tally.add(x, coin(random) < share(x, threshold, slope));
            }
            const std::vector<ResponseTally::Level> levels = tally.levels();
            const auto logLikelihood = [&](double t, double b) {
                double sum = 0;
                for (const ResponseTally::Level &level : levels) {
                    const double p = std::clamp(share(level.de00, t, b), 1e-12, 1 - 1e-12);
                    sum += level.right * std::log(p) + (level.answers - level.right) * std::log(1 - p);
                }
                return sum;
            };
            const double uLow = std::log(tally.smallest() / PsychometricFit::SearchMargin);
            const double uHigh = std::log(tally.largest() * PsychometricFit::SearchMargin);
            std::vector<double> profile(uSteps + 1, -INFINITY);
            double best = -INFINITY;
            for (int i = 0; i <= uSteps; ++i) {
                const double t = std::exp(uLow + (uHigh - uLow) * i / uSteps);
                for (int j = 0; j <= sSteps; ++j) {
                    const double b = PsychometricFit::SmallestSlope
                                     * std::pow(PsychometricFit::LargestSlope / PsychometricFit::SmallestSlope,
                                                double(j) / sSteps);
                    profile[std::size_t(i)] = std::max(profile[std::size_t(i)], logLikelihood(t, b));
                }
                best = std::max(best, profile[std::size_t(i)]);
            }
            const ThresholdEstimate fit = PsychometricFit::estimate(tally);
            const QString where_ = QStringLiteral("seed %1").arg(seed);
            const double mine = logLikelihood(fit.fittedThreshold, fit.slope);
            QVERIFY2(mine >= best - 1e-4,
                     qPrintable(where_ + QStringLiteral(": %1 below the grid's best").arg(best - mine)));

            // The grid's interval: every threshold whose profile stays above the cut.
            const double cut = best - 3.841459 / 2;
            double lower = INFINITY;
            double upper = 0;
            for (int i = 0; i <= uSteps; ++i) {
                if (profile[std::size_t(i)] >= cut) {
                    const double t = std::exp(uLow + (uHigh - uLow) * i / uSteps);
                    lower = std::min(lower, t);
                    upper = std::max(upper, t);
                }
            }
            const double step = std::exp((uHigh - uLow) / uSteps) * 1.02; // a grid step, and the profile's own slack
            const bool clearlyBelow = upper * step < tally.smallest();
            const bool clearlyAbove = lower / step > tally.largest();
            const bool clearlyInside = upper / step > tally.smallest() && lower * step < tally.largest();
            if (clearlyBelow)
                QVERIFY2(fit.kind == ThresholdEstimate::Kind::Below, qPrintable(where_));
            else if (clearlyAbove)
                QVERIFY2(fit.kind == ThresholdEstimate::Kind::Above, qPrintable(where_));
            else if (clearlyInside)
                QVERIFY2(fit.kind == ThresholdEstimate::Kind::Measured, qPrintable(where_));
            if (fit.kind != ThresholdEstimate::Kind::Measured)
                continue;
            QVERIFY(fit.lower >= tally.smallest() && fit.upper <= tally.largest());
            QVERIFY(fit.value >= tally.smallest() && fit.value <= tally.largest());
            const auto near = [step](double one, double other) { return one <= other * step && other <= one * step; };
            if (lower * step < tally.smallest())
                QVERIFY2(fit.lowerOpen, qPrintable(where_));
            else if (lower / step > tally.smallest())
                QVERIFY2(!fit.lowerOpen && near(fit.lower, lower),
                         qPrintable(where_ + QStringLiteral(": lower %1, the grid's %2").arg(fit.lower).arg(lower)));
            if (upper / step > tally.largest())
                QVERIFY2(fit.upperOpen, qPrintable(where_));
            else if (upper * step < tally.largest())
                QVERIFY2(!fit.upperOpen && near(fit.upper, upper),
                         qPrintable(where_ + QStringLiteral(": upper %1, the grid's %2").arg(fit.upper).arg(upper)));
        }
    }

    // Guessing at every difference: never a figure above the largest. With
    // a game's answers the interval reaches below it: the figure is held to
    // it, the upper end open; with many, "above".
    void guessingEverywhereIsAboveTheLargestDifference_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("above");
        QTest::newRow("a game's answers") << 40 << false;
        QTest::newRow("many answers") << 400 << true;
    }
    void guessingEverywhereIsAboveTheLargestDifference()
    {
        QFETCH(int, answers);
        QFETCH(bool, above);
        ResponseTally tally;
        for (int i = 0; i < answers; ++i)
            tally.add(1 + (i % 40) * 0.1, i % 2 == 0);
        const ThresholdEstimate estimate = PsychometricFit::estimate(tally);
        QCOMPARE(estimate.value, tally.largest());
        if (above) {
            QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Above);
        } else {
            QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Measured);
            QVERIFY(estimate.valueAbove && estimate.upperOpen);
            QCOMPARE(estimate.upper, tally.largest());
        }
    }

    // The tally keeps answers in bins of 2 %: merged tallies hold what one
    // tally of all the answers holds, and a bin lies within 1 % of its answers.
    void talliesMergeAsTheirAnswersAddUp()
    {
        ResponseTally one;
        ResponseTally other;
        ResponseTally all;
        for (int i = 0; i < 200; ++i) {
            const double de00 = 0.5 + (i * 37 % 101) * 0.07;
            const bool right = i % 3 != 0;
            (i % 2 ? one : other).add(de00, right);
            all.add(de00, right);
            QVERIFY(std::abs(all.levels().front().de00 / all.smallest() - 1) <= 0.0101);
        }
        all.add(0, true); // no difference shown
        all.add(std::nan(""), true);
        one.merge(other);
        QCOMPARE(one.answers(), 200);
        QCOMPARE(one.answers(), all.answers());
        QCOMPARE(one.right(), all.right());
        QCOMPARE(one.smallest(), all.smallest());
        QCOMPARE(one.largest(), all.largest());
        QCOMPARE(one.levels().size(), all.levels().size());
        for (std::size_t i = 0; i < one.levels().size(); ++i) {
            QCOMPARE(one.levels()[i].answers, all.levels()[i].answers);
            QCOMPARE(one.levels()[i].right, all.levels()[i].right);
        }
    }
};

QTEST_GUILESS_MAIN(PsychometricFitTest)
#include "tst_psychometricfit.moc"
