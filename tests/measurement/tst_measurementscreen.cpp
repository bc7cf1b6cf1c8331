#include "game/Hardware1.h"
#include "game/MediaFiles.h"
#include "measurement/DisplayColours.h"
#include "measurement/MeasurementCsv.h"
#include "measurement/MeasurementScreen.h"
#include "measurement/MeasurementView.h"
#include "media/writers/WavWriter.h"
#include "platform/sound/SoundPlayer.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>

namespace {

// The mean code values of a patch as painted, read back from the widget.
std::array<double, 3> meanOf(const QImage &image, const QRect &patch)
{
    std::array<double, 3> sums = {};
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sums[0] += qRed(pixel);
            sums[1] += qGreen(pixel);
            sums[2] += qBlue(pixel);
        }
    }
    const double count = double(patch.width()) * patch.height();
    return {sums[0] / count / 255, sums[1] / count / 255, sums[2] / count / 255};
}

// The game's sound switch, on or off, while it lives.
class SoundSwitch
{
public:
    explicit SoundSwitch(bool on)
        : m_switch(nullptr, m_outputs)
    {
        m_switch.TonAn = on ? 1 : 0;
        Tonausgabe = &m_switch;
    }
    ~SoundSwitch() { Tonausgabe = nullptr; }
    SoundSwitch(const SoundSwitch &) = delete;
    SoundSwitch &operator=(const SoundSwitch &) = delete;

private:
    FakeSoundDevices m_outputs{1, 0};
    THardware m_switch;
};

// Answers every trial with the up arrow, going on after each pause, to the results.
void playToTheEnd(MeasurementScreen &screen)
{
    while (!screen.session()->finished()) {
        if (screen.Pages->currentIndex() == 2)
            QTest::mouseClick(screen.Continue, Qt::LeftButton);
        else
            QTest::keyClick(screen.View, Qt::Key_Up);
    }
}

} // namespace

// The measurement screen as painted: read back from the real widget, the
// odd patch differs from a grey of its own luminance by the ΔE00 recorded,
// within the dither's mean; the three others are neutral and alike but for
// the lightness jitter of the chromatic trials. A whole measurement played
// with the arrow keys pauses between blocks, writes every answer and ends
// on the thresholds.
class MeasurementScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void patchesShowTheRecordedDifference()
    {
        const QTemporaryDir dir;
        MeasurementScreen screen;
        screen.setFilePath(dir.filePath(QStringLiteral("m.csv")));
        screen.resize(808, 601);
        screen.begin(42);
        const DisplayColours &colours = screen.generator().colours();
        int chromaticWithJitter = 0;
        int chromatic = 0;
        for (int i = 0; i < 24; ++i) {
            const MeasurementTrial trial = screen.session()->current();
            const QImage image = screen.View->grab().toImage();
            std::array<DisplayColours::Lab, MeasurementTrial::Positions> labs;
            for (int p = 0; p < MeasurementTrial::Positions; ++p) {
                const std::array<double, 3> mean = meanOf(image, screen.View->patchRect(p));
                // The dither's mean over whole tiles is the colour to the step.
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(std::lround(mean[std::size_t(c)] * DitheredColour::Highest),
                             long(trial.patches[std::size_t(p)].steps()[std::size_t(c)]));
                labs[std::size_t(p)] = colours.lab(mean);
            }
            const DisplayColours::Lab odd = labs[std::size_t(trial.oddPosition)];
            const DisplayColours::Xyz oddXyz = colours.xyz(meanOf(image, screen.View->patchRect(trial.oddPosition)));
            // On the lightness axis the others are that grey; on the confusion
            // lines it is the grey of the odd one's own luminance.
            const DisplayColours::Lab greyOfOdd =
                MeasurementAxes::isChromatic(trial.axis)
                    ? colours.labFromXyz(DisplayColours::xyzOf(colours.white(), oddXyz[1]))
                    : labs[std::size_t((trial.oddPosition + 1) % MeasurementTrial::Positions)];
            // One dither step is about 0.006 ΔE00 at this grey.
            QVERIFY2(std::abs(ColourDifference::between(odd, greyOfOdd) - trial.shown) < 0.03,
                     qPrintable(
                         QStringLiteral("%1 %2").arg(ColourDifference::between(odd, greyOfOdd)).arg(trial.shown)));
            QVERIFY(std::abs(trial.shown - trial.asked) < 0.02 + 0.01 * trial.asked);
            double lowest = 100;
            double highest = 0;
            for (int p = 0; p < MeasurementTrial::Positions; ++p) {
                if (p == trial.oddPosition)
                    continue;
                const DisplayColours::Lab &other = labs[std::size_t(p)];
                QVERIFY(std::abs(other.a) < 0.05 && std::abs(other.b) < 0.05); // neutral
                lowest = std::min(lowest, other.L);
                highest = std::max(highest, other.L);
            }
            if (MeasurementAxes::isChromatic(trial.axis)) {
                ++chromatic;
                chromaticWithJitter += highest - lowest > 0.3 ? 1 : 0;
            } else {
                QVERIFY(highest - lowest < 0.01); // the three alike
            }
            // The surround is the neutral grey.
            const DisplayColours::Lab surround = colours.lab(meanOf(image, {0, 0, 16, 16}));
            QVERIFY(std::abs(surround.a) < 0.05 && std::abs(surround.b) < 0.05);
            QTest::keyClick(screen.View, Qt::Key_Up);
        }
        QVERIFY(chromatic > 0);
        QVERIFY(chromaticWithJitter >= chromatic * 3 / 4);
        QCOMPARE(screen.session()->done(), 24);
    }

    void wholeMeasurementWithPauses()
    {
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.csv"));
        MeasurementScreen screen;
        screen.setFilePath(path);
        screen.begin(7);
        const std::array<Qt::Key, 4> keys = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
        int pauses = 0;
        while (!screen.session()->finished()) {
            if (screen.Continue->isVisible() || screen.Pages->currentIndex() == 2) {
                ++pauses;
                QTest::mouseClick(screen.Continue, Qt::LeftButton);
                continue;
            }
            // Right whenever the difference is above 1.
            const MeasurementTrial &trial = screen.session()->current();
            const int pressed = trial.shown > 1 ? trial.oddPosition : (trial.oddPosition + 1) % 4;
            QTest::keyClick(screen.View, keys[std::size_t(pressed)]);
        }
        QCOMPARE(pauses, MeasurementSession::Blocks - 1);
        QCOMPARE(screen.Pages->currentIndex(), 3);
        QVERIFY(screen.Figures->text().contains(QStringLiteral("ΔE00")));
        QVERIFY(screen.NotATest->text().contains(QStringLiteral("kein medizinischer Test")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int lines = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            MeasurementRecord record;
            lines += MeasurementCsv::parse(line.chopped(1), record) ? 1 : 0;
        }
        QCOMPARE(lines, MeasurementSession::TotalTrials);
        for (const MeasurementAxis axis : MeasurementAxes::All) {
            const ThresholdInterval estimate = screen.session()->estimate(axis);
            QVERIFY(estimate.lower < 1.3 && estimate.upper > 0.8);
        }
    }

    // After each answer the same tick, right or wrong, while the game's sound
    // is on. A tick that cannot be played never stops the measurement nor
    // opens a box: the results say it, once a run.
    void tickAfterEachAnswer_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QByteArray>("tickFile"); // empty: missing
        QTest::addColumn<bool>("plays");
        const QByteArray wav = writeWav(QList<qint16>(400, 1000), 8000);
        QTest::newRow("sound on") << true << wav << true;
        QTest::newRow("sound off") << false << wav << false;
        QTest::newRow("missing") << true << QByteArray() << false;
        QTest::newRow("no sound") << true << QByteArray("kein Klang\n") << false;
    }
    void tickAfterEachAnswer()
    {
        QFETCH(bool, soundOn);
        QFETCH(QByteArray, tickFile);
        QFETCH(bool, plays);
        const TemporaryWorkingDirectory dir;
        if (!tickFile.isEmpty())
            dir.write(QString::fromLatin1(MediaFiles::measurementTick), tickFile);
        const SoundSwitch sound(soundOn);
        const ErrorRecorder errors;
        MeasurementScreen screen;
        screen.setFilePath(dir.filePath(QStringLiteral("m.csv")));
        const bool fails = soundOn && !plays;
        for (int run = 0; run < 2; ++run) {
            screen.begin(11 + run);
            QTest::keyClick(screen.View, Qt::Key_Up);
            QTest::keyClick(screen.View, Qt::Key_Down);
            QCOMPARE(screen.tickPlayer().playCount(), plays ? 2 + run * MeasurementSession::TotalTrials : 0);
            playToTheEnd(screen);
            QCOMPARE(screen.Pages->currentIndex(), 3);
            QCOMPARE(screen.tickPlayer().playCount(), plays ? (run + 1) * MeasurementSession::TotalTrials : 0);
            // Said on the first measurement's results only.
            QCOMPARE(screen.Words->text().count(QString::fromLatin1(MediaFiles::measurementTick)),
                     fails && run == 0 ? 1 : 0);
        }
        QCOMPARE(errors.texts, QStringList());
        if (!soundOn)
            QCOMPARE(screen.tickPlayer().openCount(), 0);
    }

    // A confusion line far above the others is named with care, never as a
    // diagnosis; even thresholds get no such sentence.
    void plainWordsNameAPatternCarefully_data()
    {
        QTest::addColumn<double>("protan");
        QTest::addColumn<double>("tritan");
        QTest::addColumn<bool>("named");
        QTest::newRow("even") << 1.0 << 1.2 << false;
        QTest::newRow("protan twice") << 2.0 << 1.0 << false;
        QTest::newRow("protan four times") << 4.0 << 1.0 << true;
        QTest::newRow("tritan four times") << 1.0 << 4.0 << true;
    }
    void plainWordsNameAPatternCarefully()
    {
        QFETCH(double, protan);
        QFETCH(double, tritan);
        QFETCH(bool, named);
        MeasurementSummary summary;
        for (ThresholdInterval &axis : summary.axes)
            axis.value = 1;
        summary.axes[std::size_t(MeasurementAxes::index(MeasurementAxis::Protan))].value = protan;
        summary.axes[std::size_t(MeasurementAxes::index(MeasurementAxis::Tritan))].value = tritan;
        const QString words = MeasurementScreen::plainWords(summary);
        QCOMPARE(words.contains(QStringLiteral("typisch")), named);
        QCOMPARE(words.contains(QStringLiteral("keine Diagnose")), named);
    }
};

QTEST_MAIN(MeasurementScreenTest)
#include "tst_measurementscreen.moc"
