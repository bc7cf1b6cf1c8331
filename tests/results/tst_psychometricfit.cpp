#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"

#include <QTest>

#include <cmath>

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
        const ThresholdEstimate few = PsychometricFit::estimate(expectedAnswers(threshold, slope, 10),
                                                                PsychometricFit::Interval::ProfileLikelihood);
        const ThresholdEstimate many = PsychometricFit::estimate(expectedAnswers(threshold, slope, 80),
                                                                 PsychometricFit::Interval::ProfileLikelihood);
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
        QCOMPARE(PsychometricFit::estimate(tally, PsychometricFit::Interval::Without).kind,
                 ThresholdEstimate::Kind::TooFewAnswers);
        tally.add(2.5, true);
        QVERIFY(PsychometricFit::estimate(tally, PsychometricFit::Interval::Without).kind !=
                ThresholdEstimate::Kind::TooFewAnswers);
        QCOMPARE(PsychometricFit::estimate(ResponseTally(), PsychometricFit::Interval::Without).kind,
                 ThresholdEstimate::Kind::TooFewAnswers);
    }

    // Right at every difference, or at all but one: "below" the smallest
    // difference answered, exactly as it was, never a figure under it.
    void rightNearlyEverywhereIsBelowTheSmallestDifference_data()
    {
        QTest::addColumn<int>("wrongAt");
        QTest::newRow("right everywhere") << -1;
        QTest::newRow("one lapse at a large difference") << 25;
    }
    void rightNearlyEverywhereIsBelowTheSmallestDifference()
    {
        QFETCH(int, wrongAt);
        ResponseTally tally;
        for (int i = 0; i < 30; ++i)
            tally.add(1.2345 + i * 0.25, i != wrongAt);
        const ThresholdEstimate estimate = PsychometricFit::estimate(tally, PsychometricFit::Interval::ProfileLikelihood);
        QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Below);
        QCOMPARE(estimate.value, 1.2345);
        QVERIFY(estimate.fittedThreshold < 1.2345);
    }

    // Guessing at every difference: the threshold lies above them all.
    void guessingEverywhereIsAboveTheLargestDifference()
    {
        ResponseTally tally;
        for (int i = 0; i < 40; ++i)
            tally.add(1 + i * 0.1, i % 2 == 0);
        const ThresholdEstimate estimate = PsychometricFit::estimate(tally, PsychometricFit::Interval::Without);
        QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Above);
        QCOMPARE(estimate.value, tally.largest());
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
        all.add(0, true);          // no difference shown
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
