#include "measurement/DisplayColours.h"
#include "measurement/DitheredColour.h"
#include "measurement/TrialGenerator.h"
#include "tests/support/IccProfiles.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(MeasurementAxis)

namespace {

// How far the cross product of (colour - white) and (copunctal point -
// white) may be from zero, relative to both lengths: the colour lies on
// the confusion line.
constexpr double offLine = 0.02;

DisplayColours coloursFor(bool wideGamut)
{
    return wideGamut ? DisplayColours(iccprofiles::wideGamut()) : DisplayColours();
}

double lightnessSpread(const DisplayColours &colours, const MeasurementTrial &trial)
{
    double lowest = 100;
    double highest = 0;
    for (const DitheredColour &patch : trial.patches) {
        const double lightness = colours.lab(patch.unit()).L;
        lowest = std::min(lowest, lightness);
        highest = std::max(highest, lightness);
    }
    return highest - lowest;
}

} // namespace

// The trials as shown: the odd patch differs by the difference asked along
// its axis, within the dither's steps; the three others are alike; every
// colour lies on its line, inside the gamut; on the chromatic axes the
// lightness varies from patch to patch and tells nothing.
class TrialGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    // The tile of a dithered colour holds its mean exactly, each pixel one
    // of the two code values around it.
    void ditherTileHoldsItsMean()
    {
        std::mt19937 random(5);
        std::uniform_int_distribution<int> steps(0, DitheredColour::Highest);
        for (int i = 0; i < 200; ++i) {
            DitheredColour colour;
            QVERIFY(DitheredColour::fromSteps({steps(random), steps(random), steps(random)}, colour));
            std::array<int, 3> sums = {};
            for (int y = 0; y < DitheredColour::Tile; ++y) {
                for (int x = 0; x < DitheredColour::Tile; ++x) {
                    const QRgb pixel = colour.pixel(x + 16, y + 24);
                    const std::array<int, 3> channels = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
                    for (std::size_t c = 0; c < 3; ++c) {
                        QVERIFY(channels[c] == colour.steps()[c] / DitheredColour::Levels
                                || channels[c] == colour.steps()[c] / DitheredColour::Levels + 1);
                        sums[c] += channels[c];
                    }
                }
            }
            for (std::size_t c = 0; c < 3; ++c)
                QCOMPARE(sums[c], colour.steps()[c]);
        }
        DitheredColour colour;
        QVERIFY(!DitheredColour::fromSteps({0, DitheredColour::Highest + 1, 0}, colour));
        QVERIFY(!DitheredColour::fromSteps({-1, 0, 0}, colour));
        QCOMPARE(DitheredColour::fromUnit({1.0, 0.0, NAN}).steps(),
                 (std::array<int, 3>{DitheredColour::Highest, 0, 0}));
    }

    void oddPatchDiffersAlongItsAxis_data()
    {
        QTest::addColumn<bool>("wideGamut");
        QTest::addColumn<MeasurementAxis>("axis");
        QTest::addColumn<double>("asked");
        for (const bool wide : {false, true}) {
            for (const MeasurementAxis axis : MeasurementAxes::All) {
                for (const double asked : {0.1, 0.4, 1.5, 6.0, TrialGenerator::LargestAsked}) {
                    QTest::addRow("%s %s %.1f", wide ? "wide" : "srgb", MeasurementAxes::fileName(axis), asked)
                        << wide << axis << asked;
                }
            }
        }
    }
    void oddPatchDiffersAlongItsAxis()
    {
        QFETCH(bool, wideGamut);
        QFETCH(MeasurementAxis, axis);
        QFETCH(double, asked);
        const DisplayColours colours = coloursFor(wideGamut);
        QCOMPARE(colours.space(), wideGamut ? ColourDifference::Space::MonitorProfile : ColourDifference::Space::Srgb);
        const TrialGenerator generator(colours);
        QVERIFY(generator.largest(axis) > 10);
        const double held = std::min(asked, generator.largest(axis));
        std::mt19937 random(11);
        std::array<int, MeasurementTrial::Positions> oddAt = {};
        for (int i = 0; i < 40; ++i) {
            const MeasurementTrial trial = generator.make(axis, asked, random);
            QCOMPARE(trial.axis, axis);
            QCOMPARE(trial.asked, held);
            ++oddAt[std::size_t(trial.oddPosition)];
            // A dither step is about a hundredth of ΔE00 at this grey.
            QVERIFY2(std::abs(trial.shown - held) <= 0.02 + 0.01 * held,
                     qPrintable(QStringLiteral("asked %1, shown %2").arg(held).arg(trial.shown)));

            const DitheredColour &odd = trial.patches[std::size_t(trial.oddPosition)];
            const DisplayColours::Xyz oddXyz = colours.xyz(odd.unit());
            const Chromaticity oddXy = DisplayColours::chromaticityOf(oddXyz);
            const Chromaticity white = colours.white();
            for (int position = 0; position < MeasurementTrial::Positions; ++position) {
                if (position == trial.oddPosition)
                    continue;
                const DitheredColour &other = trial.patches[std::size_t(position)];
                const Chromaticity xy = DisplayColours::chromaticityOf(colours.xyz(other.unit()));
                // Neutral: the display's white.
                QVERIFY(std::abs(xy.x - white.x) < 2e-4 && std::abs(xy.y - white.y) < 2e-4);
                if (!MeasurementAxes::isChromatic(axis))
                    QCOMPARE(other, trial.reference);
            }
            if (MeasurementAxes::isChromatic(axis)) {
                const Chromaticity point = MeasurementAxes::copunctalPoint(axis);
                const double ux = oddXy.x - white.x;
                const double uy = oddXy.y - white.y;
                const double vx = point.x - white.x;
                const double vy = point.y - white.y;
                const double length = std::hypot(ux, uy);
                if (held >= 1) // smaller ones are a few dither steps, their direction as fine as those
                    QVERIFY(std::abs(ux * vy - uy * vx) <= offLine * length * std::hypot(vx, vy));
            } else {
                // Lightness alone: the odd one is as neutral as the others.
                QVERIFY(std::abs(oddXy.x - white.x) < 2e-4 && std::abs(oddXy.y - white.y) < 2e-4);
            }
        }
        for (const int count : oddAt)
            QVERIFY(count > 0);
    }

    // On the chromatic axes every patch has a lightness of its own, the
    // odd one's drawn like the others': over many trials it is the lightest
    // of the four about as often as any other (a quarter).
    void lightnessTellsNothing_data()
    {
        QTest::addColumn<MeasurementAxis>("axis");
        for (const MeasurementAxis axis : MeasurementAxes::All) {
            if (MeasurementAxes::isChromatic(axis))
                QTest::newRow(MeasurementAxes::fileName(axis)) << axis;
        }
    }
    void lightnessTellsNothing()
    {
        QFETCH(MeasurementAxis, axis);
        const DisplayColours colours;
        const TrialGenerator generator(colours);
        std::mt19937 random(3);
        constexpr int trials = 800;
        int oddLightest = 0;
        int spread = 0;
        for (int i = 0; i < trials; ++i) {
            const MeasurementTrial trial = generator.make(axis, 2.0, random);
            std::array<double, MeasurementTrial::Positions> lightness = {};
            for (std::size_t p = 0; p < lightness.size(); ++p)
                lightness[p] = colours.lab(trial.patches[p].unit()).L;
            const auto lightest = std::max_element(lightness.begin(), lightness.end()) - lightness.begin();
            oddLightest += lightest == trial.oddPosition ? 1 : 0;
            spread += lightnessSpread(colours, trial) > 1.0 ? 1 : 0;
        }
        // A quarter is 200; three standard deviations are 37.
        QVERIFY2(std::abs(oddLightest - trials / 4) < 40, qPrintable(QString::number(oddLightest)));
        // The jitter is ± 2 L*: four patches lie more than 1 L* apart nearly always.
        QVERIFY(spread > trials * 9 / 10);
    }

    // The reference varies a little from trial to trial, neutral always.
    void referenceVaries()
    {
        const DisplayColours colours;
        const TrialGenerator generator(colours);
        std::mt19937 random(9);
        double lowest = 100;
        double highest = 0;
        for (int i = 0; i < 200; ++i) {
            const MeasurementTrial trial = generator.make(MeasurementAxis::Lightness, 1.0, random);
            const double lightness = colours.lab(trial.reference.unit()).L;
            lowest = std::min(lowest, lightness);
            highest = std::max(highest, lightness);
        }
        QVERIFY(lowest >= TrialGenerator::ReferenceLightness - TrialGenerator::ReferenceJitter - 0.1);
        QVERIFY(highest <= TrialGenerator::ReferenceLightness + TrialGenerator::ReferenceJitter + 0.1);
        QVERIFY(highest - lowest > TrialGenerator::ReferenceJitter);
    }
};

QTEST_GUILESS_MAIN(TrialGeneratorTest)
#include "tst_trialgenerator.moc"
