// The measurement's answer: a simulated observer plays a whole measurement
// offscreen, by arrow keys and clicks on the patches in turn; each press is
// timed until the next trial is painted, with the adaptive procedure's update,
// the next trial's colours and the tick in it. The presses that end a block
// (they write the file and show the pause) are left out. Then the procedure's
// update and the next trial alone, outside the window.

#include "bench/BenchSupport.h"
#include "game/Hardware1.h"
#include "game/MediaFiles.h"
#include "measurement/AdaptiveThreshold.h"
#include "measurement/DisplayColours.h"
#include "measurement/MeasurementScreen.h"
#include "measurement/MeasurementSession.h"
#include "measurement/MeasurementTrial.h"
#include "measurement/MeasurementView.h"
#include "measurement/TrialGenerator.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundDevices.h"
#include "platform/sound/SoundPlayer.h"
#include "results/MonitorProfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The sound switch as the setup screen leaves it on a machine with one output.
class OneOutput : public SoundDeviceQuery
{
public:
    int waveOutputCount() const override { return 1; }
    int midiOutputCount() const override { return 0; }
};

// Answers as an observer with one threshold on every axis (Weibull, slope 3):
// the odd patch with the share right the difference gives, else another.
class Observer
{
public:
    Observer(double threshold, std::uint32_t seed)
        : m_threshold(threshold)
        , m_random(seed)
    {
    }

    int press(const MeasurementTrial &trial)
    {
        const double right = AdaptiveThreshold::shareRight(trial.shown, m_threshold, 3);
        if (std::uniform_real_distribution<double>(0, 1)(m_random) < right)
            return trial.oddPosition;
        // Wrong: one of the other three.
        const int step = 1 + int(m_random() % (MeasurementTrial::Positions - 1));
        return (trial.oddPosition + step) % MeasurementTrial::Positions;
    }

private:
    double m_threshold;
    std::mt19937 m_random;
};

void printLine(const char *label, const std::vector<double> &times)
{
    std::printf("  %-40s median %6.3f ms   95th percentile %6.3f ms   worst %6.3f ms\n", label, bench::median(times),
                bench::percentile(times, 95), bench::percentile(times, 100));
}

constexpr std::array<Qt::Key, MeasurementTrial::Positions> arrows = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                                                                     Qt::Key_Left};
enum PageIndex {
    PausePage = 2,
};

} // namespace

int main(int argc, char **argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options(
        argc, argv,
        {{"run-dir", SPEKTROLINO_RUN_DIR}, {"seed", "1"}, {"threshold", "1"}, {"sound", "1"}, {"target", "1"}});
    QStringList errors;
    ErrorDisplay::installSink([&](const QString &, const QString &text) { errors.append(text); });
    SoundBackend::setPluginPath(QStringLiteral(SPEKTROLINO_SOUND_PLUGIN));

    // The tick is read from the working directory, as the program reads it.
    const bench::TemporaryDirectory work("spektrolino-bench-measurement");
    const QString tick = QString::fromLatin1(MediaFiles::measurementTick);
    if (!QFile::copy(QDir(QString::fromStdString(options.text("run-dir"))).filePath(tick),
                     QDir(QString::fromStdString(work.path())).filePath(tick)))
        throw std::runtime_error("no " + tick.toStdString() + " in " + options.text("run-dir"));
    QDir::setCurrent(QString::fromStdString(work.path()));

    const OneOutput oneOutput;
    THardware soundSwitch(nullptr, oneOutput);
    soundSwitch.TonAn = options.integer("sound") ? 1 : 0;
    Tonausgabe = &soundSwitch;

    const auto seed = std::uint32_t(options.integer("seed"));
    Observer observer(options.number("threshold"), seed);
    std::vector<double> handled; // press until the handler returned: answer weighed, next trial set
    std::vector<double> painted; // and until the event loop has painted it
    std::vector<double> cpu;     // processor time of the same: steady when the machine is busy
    std::vector<double> toPause; // the presses that end a block: file written, pause shown
    int ticks = 0;
    {
        MeasurementScreen screen;
        screen.setFilePath(QDir(QString::fromStdString(work.path())).filePath(QStringLiteral("measurements.csv")));
        screen.open();
        screen.begin(seed);
        QCoreApplication::processEvents();

        for (int trial = 0; !screen.session()->finished(); ++trial) {
            if (screen.Pages->currentIndex() == PausePage) {
                QTest::mouseClick(screen.Continue, Qt::LeftButton);
                QCoreApplication::processEvents();
            }
            const int position = observer.press(screen.session()->current());
            const bool byKey = trial % 2 == 0;
            const QPoint centre = screen.View->patchRect(position).center();

            const double cpuStart = bench::ownCpuMs();
            const double start = bench::nowMs();
            if (byKey)
                QTest::keyPress(screen.View, arrows[std::size_t(position)]);
            else
                QTest::mousePress(screen.View, Qt::LeftButton, {}, centre);
            const double returned = bench::nowMs();
            QCoreApplication::processEvents();
            const double shown = bench::nowMs();
            const double cpuUsed = bench::ownCpuMs() - cpuStart;
            if (byKey)
                QTest::keyRelease(screen.View, arrows[std::size_t(position)]);
            else
                QTest::mouseRelease(screen.View, Qt::LeftButton, {}, centre);

            if (screen.session()->done() != trial + 1)
                throw std::runtime_error("press " + std::to_string(trial + 1) + " was not taken");
            if (screen.session()->atPause() || screen.session()->finished()) {
                toPause.push_back(shown - start);
                continue;
            }
            handled.push_back(returned - start);
            painted.push_back(shown - start);
            cpu.push_back(cpuUsed);
        }
        ticks = screen.tickPlayer().playCount();
        if (!errors.isEmpty())
            throw std::runtime_error("the measurement reported: " + errors.join("; ").toStdString());
    }
    Tonausgabe = nullptr;

    // The procedure's update and the next trial's colours alone, as the
    // session makes them, for the same observer.
    const DisplayColours colours(MonitorProfile::read());
    const TrialGenerator generator(colours);
    MeasurementSession session(generator, seed);
    Observer sameObserver(options.number("threshold"), seed);
    std::vector<double> update;
    while (!session.finished()) {
        const int position = sameObserver.press(session.current());
        const double start = bench::nowMs();
        session.answer(position, 0);
        update.push_back(bench::nowMs() - start);
    }

    const double target = options.number("target");
    const double median = bench::median(painted);
    std::printf("Measurement answers, %zu presses (arrow keys and clicks in turn), offscreen, tick %s (%d played);"
                " %zu presses that end a block left out:\n",
                painted.size(), soundSwitch.TonAn ? "on" : "off", ticks, toPause.size());
    if (soundSwitch.TonAn)
        std::printf("  sound engine: %s\n", SoundBackend::engine() ? "loaded, the ticks went to the sound server"
                                                                   : qPrintable(SoundBackend::loadError()));
    printLine("press to next trial on show", handled);
    printLine("press to next trial painted", painted);
    printLine("CPU time, press to painted", cpu);
    printLine("press ending a block to pause painted", toPause);
    printLine("procedure's update and next trial alone", update);
    std::printf("  target median under %.1f ms: %s\n", target, bench::verdict(median < target));
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_measurement: %s\n", error.what());
    return 1;
}
