#include "measurement/AdaptiveThreshold.h"
#include "measurement/DisplayColours.h"
#include "measurement/MeasurementSession.h"
#include "measurement/TrialGenerator.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using Thresholds = std::array<double, MeasurementAxes::Count>;

// Twice the hundred runs the claim names, for a steadier count: at least
// nine in ten of them.
constexpr int runs = 200;
constexpr int leastShare = runs * 9 / 10;

// An observer whose share right rises with the difference shown as a
// Weibull of its own threshold on each axis and its slope, with the lapse
// and the guess rate of four patches: right with that share, else one of
// the three other patches at random.
int respond(const MeasurementTrial &trial, const Thresholds &thresholds, double slope, std::mt19937 &random)
{
    const double threshold = thresholds[std::size_t(MeasurementAxes::index(trial.axis))];
    const double right = AdaptiveThreshold::shareRight(trial.shown, threshold, slope);
    if (std::uniform_real_distribution<double>(0, 1)(random) < right)
        return trial.oddPosition;
    return (trial.oddPosition + 1 + std::uniform_int_distribution<int>(0, 2)(random)) % MeasurementTrial::Positions;
}

} // namespace

Q_DECLARE_METATYPE(Thresholds)

// Whole measurements, with the real trials and the real adaptive
// thresholds, by simulated observers of known thresholds: on every axis
// the estimate lies within a fifth of the threshold in at least nine of ten
// seeded runs, and its 95 % interval holds the threshold in as many.
class SimulatedObserversTest : public QObject
{
    Q_OBJECT

private slots:
    void estimatesHoldTheThresholds_data()
    {
        QTest::addColumn<Thresholds>("thresholds");
        QTest::addColumn<double>("slope");
        // Fine, typical and coarse eyes, and one far coarser on the protan
        // line; up to a third of the largest difference the display shows.
        const Thresholds fine = {0.3, 0.5, 0.5, 0.8};
        const Thresholds typical = {1, 2, 2, 3};
        const Thresholds coarse = {3, 6, 6, 6};
        const Thresholds protanLike = {1, 6, 1.5, 2};
        for (const double slope : {2.0, 3.0, 4.0}) {
            QTest::addRow("fine, slope %.0f", slope) << fine << slope;
            QTest::addRow("typical, slope %.0f", slope) << typical << slope;
            QTest::addRow("protan-like, slope %.0f", slope) << protanLike << slope;
        }
        QTest::newRow("coarse, slope 3") << coarse << 3.0;
    }
    void estimatesHoldTheThresholds()
    {
        QFETCH(Thresholds, thresholds);
        QFETCH(double, slope);
        const DisplayColours colours;
        const TrialGenerator generator(colours);
        for (const MeasurementAxis axis : MeasurementAxes::All)
            QVERIFY(3 * thresholds[std::size_t(MeasurementAxes::index(axis))] <= generator.largest(axis));

        std::array<int, MeasurementAxes::Count> near = {};
        std::array<int, MeasurementAxes::Count> held = {};
        int allNear = 0;
        for (std::uint32_t run = 1; run <= runs; ++run) {
            MeasurementSession session(generator, run * 7919);
            std::mt19937 observer(run * 104729 + std::uint32_t(slope));
            int pauses = 0;
            while (!session.finished()) {
                pauses += session.atPause() ? 1 : 0;
                session.answer(respond(session.current(), thresholds, slope, observer), 600);
            }
            QCOMPARE(pauses, MeasurementSession::Blocks - 1);
            bool everyAxisNear = true;
            for (const MeasurementAxis axis : MeasurementAxes::All) {
                const std::size_t a = std::size_t(MeasurementAxes::index(axis));
                const ThresholdInterval estimate = session.estimate(axis);
                QCOMPARE(estimate.trials, MeasurementSession::TrialsPerAxis);
                QVERIFY(estimate.lower <= estimate.value && estimate.value <= estimate.upper);
                const bool isNear = std::abs(estimate.value - thresholds[a]) <= 0.2 * thresholds[a];
                near[a] += isNear ? 1 : 0;
                held[a] += estimate.lower <= thresholds[a] && thresholds[a] <= estimate.upper ? 1 : 0;
                everyAxisNear = everyAxisNear && isNear;
            }
            allNear += everyAxisNear ? 1 : 0;
        }
        qInfo("within a fifth in %d %d %d %d of %d runs (lightness, protan, deutan, tritan), on all four at once "
              "in %d; intervals holding the threshold in %d %d %d %d",
              near[0], near[1], near[2], near[3], runs, allNear, held[0], held[1], held[2], held[3]);
        for (std::size_t a = 0; a < near.size(); ++a) {
            QVERIFY(near[a] >= leastShare);
            QVERIFY(held[a] >= leastShare);
        }
    }
};

QTEST_GUILESS_MAIN(SimulatedObserversTest)
#include "tst_simulatedobservers.moc"
