/*
 * Holds the colour arithmetic to outside figures from the bottom up: first the CIEDE2000 formula
 * on bare Lab values, then the way from sRGB to Lab, then the choice between a monitor's profile
 * and sRGB. QtTest runs a slot once for each row its `_data` partner adds, and the slot fetches
 * the columns by name. A `ColourDifference` built without bytes works in sRGB; one built from
 * profile bytes tells through `space()` which of the two it settled on. The later tests measure
 * with the `between` that the first one checks, so a failure there casts doubt on the rest. The
 * slots share no state and can run alone.
 */
#include "results/ColourDifference.h"
#include "tests/support/IccProfiles.h"

#include <QTest>

#include <lcms2.h>

#include <array>
#include <cmath>

// Lets a Lab value travel through a test column, where QtTest keeps it type-erased between
// `addColumn` and `QFETCH`. The macro has to stand outside any class or namespace, ahead of the
// first use.
Q_DECLARE_METATYPE(ColourDifference::Lab)

// The colour difference: CIEDE2000 held to the published test data, sRGB
// to CIELAB held to values worked out independently, and the monitor's
// profile taken where it is sound, sRGB where its bytes are anything else.
class ColourDifferenceTest : public QObject
{
    Q_OBJECT

private slots:
    // The 34 pairs of Sharma, Wu and Dalal (2005), Table 1, to 4 decimals.
    void ciede2000MatchesThePublishedPairs_data()
    {
        QTest::addColumn<ColourDifference::Lab>("first");
        QTest::addColumn<ColourDifference::Lab>("second");
        QTest::addColumn<double>("expected");
        // A row holds L, a, b of the first colour, L, a, b of the second, then the expected
        // difference. Neighbouring rows probe the formula's jumps: in pairs 9 to 12 the hues lie
        // almost opposite. With b at 0.0009 they are just under 180 degrees apart and their mean
        // is near 270; with 0.0011 they are just over, the mean flips to near 90, and 7.1792
        // becomes 7.2195.
        const double table[34][7] = {
            {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
            {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
            {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
            {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
            {50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000},
            {50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000},
            {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
            {50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
            {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
            {50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045},
            {50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461},
            {50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065},
            {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
            {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
            {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
            {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
            {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
            {50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000},
            {50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000},
            {50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000},
            {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
            {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
            {61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731},
            {35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645},
            {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
            {36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146},
            {90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441},
            {90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381},
            {6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377},
            {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
        };
        // Row names count from 1, as the published table does. The bound repeats the array's size,
        // so an added pair needs both changed.
        for (int i = 0; i < 34; ++i) {
            const double *row = table[i];
            QTest::addRow("pair %d", i + 1) << ColourDifference::Lab{row[0], row[1], row[2]}
                                            << ColourDifference::Lab{row[3], row[4], row[5]} << row[6];
        }
    }
    void ciede2000MatchesThePublishedPairs()
    {
        QFETCH(ColourDifference::Lab, first);
        QFETCH(ColourDifference::Lab, second);
        QFETCH(double, expected);
        const double found = ColourDifference::between(first, second);
        // Compared as whole ten-thousandths, since the published figures end there: 2.04247 and
        // 2.0425 both become 20425. The expected value is rounded too, because its product with
        // 1e4 need not come out as an exact integer.
        QCOMPARE(std::round(found * 1e4), std::round(expected * 1e4));
        // The order of the two colours must not matter: swapping them turns the signs of the
        // lightness, chroma and hue differences, which enter the formula only as squares or as a
        // product of two.
        QCOMPARE(std::round(ColourDifference::between(second, first) * 1e4), std::round(expected * 1e4));
    }

    // Greys from the sRGB curve exactly (L* depends on the white alone); the
    // primaries as sRGB's matrix, Bradford's adaptation to D50 and CIELAB
    // give them, to the hundredth.
    void srgbColoursGoToTheirLab_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<ColourDifference::Lab>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("white") << qRgb(255, 255, 255) << ColourDifference::Lab{100, 0, 0} << 0.001;
        QTest::newRow("black") << qRgb(0, 0, 0) << ColourDifference::Lab{0, 0, 0} << 0.001;
        QTest::newRow("grey 200") << qRgb(200, 200, 200) << ColourDifference::Lab{80.6041, 0, 0} << 0.002;
        // Worked through: 128/255 is 0.50196, the sRGB curve makes that 0.21586 of white's light,
        // and 116 times its cube root less 16 gives 53.585.
        QTest::newRow("grey 128") << qRgb(128, 128, 128) << ColourDifference::Lab{53.5850, 0, 0} << 0.002;
        QTest::newRow("grey 64") << qRgb(64, 64, 64) << ColourDifference::Lab{27.0934, 0, 0} << 0.002;
        // 1/255 is about 0.0039, below the curve's bend at 0.04045, so it is only divided by
        // 12.92. The result, 0.0003035, is also on the straight part of L*, where a factor of
        // about 903.3 gives 0.2742.
        QTest::newRow("grey 1, on the curve's straight part")
            << qRgb(1, 1, 1) << ColourDifference::Lab{0.2742, 0, 0} << 0.002;
        QTest::newRow("red") << qRgb(255, 0, 0) << ColourDifference::Lab{54.2917, 80.8124, 69.8851} << 0.02;
        QTest::newRow("green") << qRgb(0, 255, 0) << ColourDifference::Lab{87.8181, -79.2873, 80.9903} << 0.02;
        QTest::newRow("blue") << qRgb(0, 0, 255) << ColourDifference::Lab{29.5676, 68.2986, -112.0294} << 0.02;
        QTest::newRow("violet") << qRgb(120, 60, 200) << ColourDifference::Lab{39.4446, 47.8002, -64.0250} << 0.02;
    }
    void srgbColoursGoToTheirLab()
    {
        QFETCH(QRgb, colour);
        QFETCH(ColourDifference::Lab, expected);
        QFETCH(double, tolerance);
        const ColourDifference difference;
        QCOMPARE(difference.space(), ColourDifference::Space::Srgb);
        const ColourDifference::Lab lab = difference.lab(colour);
        // An absolute tolerance, as `QCOMPARE` on doubles is relative and would refuse the tiniest
        // deviation from the zeros expected for greys. The message shows the value found.
        QVERIFY2(std::abs(lab.L - expected.L) <= tolerance, qPrintable(QString::number(lab.L, 'f', 4)));
        QVERIFY2(std::abs(lab.a - expected.a) <= tolerance, qPrintable(QString::number(lab.a, 'f', 4)));
        QVERIFY2(std::abs(lab.b - expected.b) <= tolerance, qPrintable(QString::number(lab.b, 'f', 4)));
    }

    // Two colours of a pair as the game shows them: through Lab, both ways.
    void differenceOfTwoColoursGoesThroughLab()
    {
        const ColourDifference difference;
        const QRgb base = qRgb(120, 80, 40);
        const QRgb shifted = qRgb(134, 80, 40);
        const double expected = ColourDifference::between(difference.lab(base), difference.lab(shifted));
        QCOMPARE(difference.between(base, shifted), expected);
        QCOMPARE(difference.between(shifted, base), expected);
        // Guards the comparisons above, which would also hold if both sides were zero. Fourteen
        // steps of red must give a visible but moderate difference.
        QVERIFY(expected > 1 && expected < 10);
        // Against 0.0 the relative comparison leaves no slack, so a colour's difference from
        // itself must be exactly zero.
        QCOMPARE(difference.between(base, base), 0.0);
    }

    // A sound display profile is taken, and says so: a wider gamut gives
    // the same sRGB numbers other colours and another difference.
    void aSoundMonitorProfileIsTaken()
    {
        const ColourDifference srgb;
        const ColourDifference monitor(iccprofiles::wideGamut());
        // Checked first: had the profile been refused, the figures below would be sRGB's compared
        // with themselves.
        QCOMPARE(monitor.space(), ColourDifference::Space::MonitorProfile);
        const ColourDifference::Lab red = monitor.lab(qRgb(255, 0, 0));
        QVERIFY2(ColourDifference::between(red, srgb.lab(qRgb(255, 0, 0))) > 5, qPrintable(QString::number(red.a)));
        // Lab is relative to the profile's own white, so full white stays at L 100 however wide
        // the gamut.
        QVERIFY(std::abs(monitor.lab(qRgb(255, 255, 255)).L - 100) < 0.01);
        const QRgb base = qRgb(30, 60, 200);
        const QRgb shifted = qRgb(30, 74, 200);
        QVERIFY(std::abs(monitor.between(base, shifted) - srgb.between(base, shifted)) > 0.5);

        // The sRGB profile itself, given as the monitor's, gives sRGB's figures.
        const ColourDifference asSrgb(iccprofiles::saved(cmsCreate_sRGBProfile()));
        // `space()` names where the colours come from, not what they look like: sRGB handed over
        // as a profile still counts as the monitor's.
        QCOMPARE(asSrgb.space(), ColourDifference::Space::MonitorProfile);
        // Close rather than equal, since an ICC profile stores its numbers in fixed point with
        // limited precision.
        QVERIFY(std::abs(asSrgb.between(base, shifted) - srgb.between(base, shifted)) < 1e-3);
    }

    // The property's bytes are the desktop's: whatever they hold, a profile
    // that is none, or none for a monitor's RGB, or gives unsound colours,
    // leaves the colours sRGB.
    void anUnusableProfileLeavesSrgb_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray sound = iccprofiles::wideGamut();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a colour profile at all");
        QTest::newRow("zeros") << QByteArray(4096, '\0');
        QTest::newRow("cut in half") << sound.left(sound.size() / 2);
        // 128 bytes are exactly the ICC header, so not even the tag count follows.
        QTest::newRow("header only") << sound.left(128);
        QByteArray scrambled = sound;
        // Starts behind the header and the four-byte tag count, leaving both intact so that the
        // damage falls on the tag table and the data. XOR with a non-zero value changes each byte
        // it touches. `scrambled` is a copy; `sound` is needed whole further down.
        for (qsizetype i = 132; i < scrambled.size(); i += 7)
            scrambled[i] = char(scrambled[i] ^ 0x5a);
        QTest::newRow("scrambled tags") << scrambled;
        // Well formed, but its device colours are Lab, not RGB. The null white point means D50.
        QTest::newRow("a Lab profile") << iccprofiles::saved(cmsCreateLab4Profile(nullptr));
        cmsToneCurve *gamma = cmsBuildGamma(nullptr, 2.2);
        QTest::newRow("a grey display profile") << iccprofiles::saved(cmsCreateGrayProfile(cmsD50_xyY(), gamma));
        // The profile keeps its own copy of the curve, so this one is freed here.
        cmsFreeToneCurve(gamma);
        cmsHPROFILE printer = cmsCreate_sRGBProfile();
        // Only the device class differs from a plain sRGB profile, so the class alone has to be
        // reason enough to refuse it.
        cmsSetDeviceClass(printer, cmsSigOutputClass);
        QTest::newRow("an output profile for RGB") << iccprofiles::saved(printer);
        // Black lightest: a tone curve upside down.
        const cmsUInt16Number falling[2] = {65535, 0};
        QTest::newRow("white darkest") << iccprofiles::display({{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}}},
                                                               cmsBuildTabulatedToneCurve16(nullptr, 2, falling));
        // All three primaries one colour: every colour on show the same hue.
        cmsHPROFILE oneHue = cmsOpenProfileFromMem(sound.constData(), cmsUInt32Number(sound.size()));
        // With one XYZ for all three, any RGB value lands on a multiple of the same colour: red,
        // green and blue can differ in lightness at most.
        cmsCIEXYZ grey = {0.3, 0.31, 0.26};
        for (const cmsTagSignature tag : {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag})
            cmsWriteTag(oneHue, tag, &grey);
        QTest::newRow("primaries all alike") << iccprofiles::saved(oneHue);
    }
    void anUnusableProfileLeavesSrgb()
    {
        QFETCH(QByteArray, bytes);
        const ColourDifference srgb;
        const ColourDifference monitor(bytes);
        // The constructor reports no failure; `space()` is how a caller learns that the bytes were
        // turned down.
        QCOMPARE(monitor.space(), ColourDifference::Space::Srgb);
        // A primary, a mixed colour and a grey must match a plain sRGB object in all three
        // coordinates, so nothing of a refused profile may linger in the conversion.
        for (const QRgb colour : {qRgb(255, 0, 0), qRgb(12, 200, 77), qRgb(128, 128, 128)}) {
            const ColourDifference::Lab expected = srgb.lab(colour);
            const ColourDifference::Lab found = monitor.lab(colour);
            QCOMPARE(found.L, expected.L);
            QCOMPARE(found.a, expected.a);
            QCOMPARE(found.b, expected.b);
        }
    }
};

// No GUI application is needed: `QRgb` is a plain number and the profiles are bytes in memory, so
// the test runs without a display.
QTEST_GUILESS_MAIN(ColourDifferenceTest)
#include "tst_colourdifference.moc"
