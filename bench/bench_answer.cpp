// A judged answer: a game with the generated media, played offscreen with the
// reveal pause shortened to nothing; each press on a patch is timed from the
// press to the new pair on show. Then the reveal pause itself, for real.

#include "app/ScreenSet.h"
#include "bench/BenchSupport.h"
#include "game/Farbabmiusterung1.h"
#include "game/Hardware1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/Pause.h"
#include "platform/sound/SoundDevices.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A machine without sound: the game plays no cue and loads no sound plugin.
class NoSoundOutputs : public SoundDeviceQuery
{
public:
    int waveOutputCount() const override { return 0; }
    int midiOutputCount() const override { return 0; }
};

// The program's screens as start-up leaves them (ScreenSet's list), with the
// model objects the setup screen owns; the game plays on the game screen.
class Game
{
public:
    explicit Game(const std::string &directory)
    {
        qputenv("TEMP", QByteArray::fromStdString(directory));
        SoundDeviceQuery::install(&m_noSound);
        m_screens = std::make_unique<ScreenSet>();
        m_screens->createHiddenScreens();
        SoundDeviceQuery::install(nullptr);
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Konfiguration->SpielerName[1] = QStringLiteral("Bernd");
        Konfiguration->AnzahlSpieler = 1;
        Konfiguration->Schwierigkeitsstufe = 0;
        Konfiguration->WendeVorgabeAn(0);
        Tonausgabe->TonAn = 0;
    }

    ~Game()
    {
        if (Farbabmusterung->SpielLaeuft())
            HandlerGuard::run([] { Farbabmusterung->EndeClick(nullptr); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // As the setup screen's Ok starts it.
    void start()
    {
        HandlerGuard::run([] { Farbabmusterung->Spielstart(); });
    }

    TSpieler &player() const { return *Spielerliste[Farbabmusterung->AktiverSpieler - 1]; }
    TTafel &first() const { return *Tafeln[Farbabmusterung->ErsteTafel]; }
    TTafel &second() const { return *Tafeln[Farbabmusterung->ZweiteTafel]; }

    // A win would stop the run at the modal winner screen: a player about to
    // win starts again at level 1 (the next rise still deals a new colour set).
    void keepFromWinning()
    {
        TSpieler &active = player();
        if (active.Level < Levelstand->MaxLevel || active.Treffer[active.Level - 1] < 3)
            return;
        active.Level = 1;
        for (std::int32_t &hits : active.Treffer)
            hits = 0;
        Levelstand->SetzeLevel(1);
    }

private:
    NoSoundOutputs m_noSound;
    std::unique_ptr<ScreenSet> m_screens;
};

void printLine(const char *label, const std::vector<double> &times)
{
    std::printf("  %-34s median %6.2f ms   95th percentile %6.2f ms   max %6.2f ms\n", label, bench::median(times),
                bench::percentile(times, 95), bench::percentile(times, 100));
}

} // namespace

int main(int argc, char **argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options(argc, argv,
                                 {{"run-dir", SPEKTROLINO_RUN_DIR},
                                  {"game", SPEKTROLINO_BINARY},
                                  {"answers", "1000"},
                                  {"wrong-every", "7"},
                                  {"pauses", "20"},
                                  {"target", "5"},
                                  {"pause-tolerance", "15"}});
    QStringList errors;
    ErrorDisplay::installSink([&](const QString &, const QString &text) { errors.append(text); });

    // The game reads its media from the working directory.
    const bench::TemporaryDirectory work("spektrolino-bench-answer");
    bench::copyMediaFiles(options.text("run-dir"), options.text("game"), work.path());
    QDir::setCurrent(QString::fromStdString(work.path()));

    Game game(work.path());
    std::vector<double> handled; // press until the handler returned: new pair placed and shown
    std::vector<double> painted; // and until the event loop has painted it
    std::vector<double> cpu;     // CPU time of the press until painted: steady when the machine is busy
    int rightAnswers = 0;
    {
        const Pause::Shorten noPause(0);
        game.start();
        if (!Farbabmusterung->SpielLaeuft() || !errors.isEmpty())
            throw std::runtime_error("the game did not start: " + errors.join("; ").toStdString());
        QCoreApplication::processEvents();

        const int answers = options.integer("answers");
        const int wrongEvery = options.integer("wrong-every");
        for (int answer = 1; answer <= answers; ++answer) {
            game.keepFromWinning();
            const bool right = wrongEvery <= 0 || answer % wrongEvery != 0;
            const bool firstIsBrighter = game.first().Modus > game.second().Modus;
            TTafel &pressed = (firstIsBrighter == right) ? game.first() : game.second();
            rightAnswers += right;

            const double cpuStart = bench::ownCpuMs();
            const double start = bench::nowMs();
            QTest::mousePress(pressed.Flaeche, Qt::LeftButton, {}, QPoint(pressed.Breite / 2, pressed.Hoehe / 2));
            const double returned = bench::nowMs();
            QCoreApplication::processEvents();
            const double shown = bench::nowMs();
            cpu.push_back(bench::ownCpuMs() - cpuStart);
            handled.push_back(returned - start);
            painted.push_back(shown - start);
            QTest::mouseRelease(pressed.Flaeche, Qt::LeftButton, {}, QPoint(pressed.Breite / 2, pressed.Hoehe / 2));

            if (!Farbabmusterung->SpielLaeuft() || !errors.isEmpty())
                throw std::runtime_error("the game ended or failed after " + std::to_string(answer)
                                         + " answers: " + errors.join("; ").toStdString());
        }
    }

    // The pause at its real length, while the game's clock plays on.
    std::vector<double> pauses;
    for (int i = 0; i < options.integer("pauses"); ++i) {
        const double start = bench::nowMs();
        Pause::wait(500);
        pauses.push_back(bench::nowMs() - start);
    }

    const double target = options.number("target");
    const double tolerance = options.number("pause-tolerance");
    const double median = bench::median(handled);
    const double shortest = bench::percentile(pauses, 0);
    const double longest = bench::percentile(pauses, 100);
    std::printf("Judged answers, %zu presses (%d right, %zu wrong), offscreen, reveal pause shortened to 0:\n",
                handled.size(), rightAnswers, handled.size() - std::size_t(rightAnswers));
    printLine("press to new pair on show", handled);
    printLine("press to new pair painted", painted);
    printLine("CPU time, press to painted", cpu);
    std::printf("  target median under %.1f ms: %s\n", target, bench::verdict(median < target));
    std::printf("Reveal pause, %zu real Pause::wait(500): min %.1f ms   median %.1f ms   max %.1f ms   "
                "(target each within 500 +- %.0f ms: %s)\n",
                pauses.size(), shortest, bench::median(pauses), longest, tolerance,
                bench::verdict(shortest >= 500 - tolerance && longest <= 500 + tolerance));
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_answer: %s\n", error.what());
    return 1;
}
