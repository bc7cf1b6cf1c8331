#include "game/Farbabmiusterung1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/ProcessRandom.h"
#include "results/ColourDifference.h"
#include "results/GameRecorder.h"
#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"
#include "tests/support/GameFixtures.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr int answersEach = 150;

struct Answers
{
    ResponseTally red;
    ResponseTally green;
};

QRgb colourOf(const TTafel &patch)
{
    return qRgb(patch.Rot, patch.Gruen, patch.Blau);
}

// A simulated player who tells the colours apart whenever their ΔE00 is at
// least threshold and guesses otherwise, with a coin of its own. It plays
// games with the real pair generator (the game's generator seeded) and the
// real judging, through the patches' press handler, until each channel has
// answersEach answered pairs in the games' records. The game screen stays
// hidden, so nothing is painted, and a game about to be won is ended with
// "Zurück" instead, so no winner screen is painted either.
Answers play(GameFixture &game, double threshold, std::uint32_t seed)
{
    ProcessRandom::seed(seed);
    std::mt19937 coin(seed);
    const ColourDifference srgb;
    Answers answers;
    while (answers.red.answers() < answersEach || answers.green.answers() < answersEach) {
        game.start();
        Farbabmusterung->hide();
        while (Farbabmusterung->SpielLaeuft()) {
            const TSpieler &player = game.activePlayer();
            if (player.Level == Levelstand->MaxLevel && player.Treffer[player.Level - 1] + 1 >= Konfiguration->TrefferProLevel) {
                HandlerGuard::run([] { Farbabmusterung->EndeClick(Farbabmusterung->Ende); });
                break;
            }
            const double de00 = srgb.between(colourOf(game.first()), colourOf(game.second()));
            const bool right = de00 >= threshold || coin() % 2 == 0;
            TTafel &pressed = right ? game.brighter() : game.darker();
            HandlerGuard::run([&pressed] { pressed.FlaecheMouseDown(pressed.Flaeche, Qt::LeftButton, {}, 1, 1); });
        }
        GameFixture::flushDeletes();
        const RecordedGame *last = Farbabmusterung->Aufzeichnung().lastGame();
        if (!last)
            break;
        for (const PairRecord &pair : last->pairs) {
            ResponseTally *tally = pair.channel == Channel::Red     ? &answers.red
                                   : pair.channel == Channel::Green ? &answers.green
                                                                    : nullptr;
            if (pair.correct && tally && tally->answers() < answersEach)
                tally->add(pair.de00, *pair.correct);
        }
    }
    return answers;
}

} // namespace

// The threshold fit against players of known threshold, playing the real
// game: their estimate lies near the threshold, and a player right at every
// difference the game shows is told "below", never given a figure.
class SimulatedPlayersTest : public QObject
{
    Q_OBJECT

private slots:
    // With 150 answered pairs of a channel the estimate lies within a fifth
    // of the threshold in at least 95 of 100 seeded runs, in each channel.
    void estimatesLieNearTheThreshold_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
        QTest::newRow("4") << 4.0;
    }
    void estimatesLieNearTheThreshold()
    {
        QFETCH(double, threshold);
        GameFixture game;
        int redNear = 0;
        int greenNear = 0;
        QString missed;
        for (std::uint32_t run = 1; run <= 100; ++run) {
            const Answers answers = play(game, threshold, run * 7919 + std::uint32_t(threshold * 10));
            QCOMPARE(answers.red.answers(), answersEach);
            QCOMPARE(answers.green.answers(), answersEach);
            const ThresholdEstimate red = PsychometricFit::estimate(answers.red, PsychometricFit::Interval::Without);
            const ThresholdEstimate green = PsychometricFit::estimate(answers.green, PsychometricFit::Interval::Without);
            const auto near = [threshold](const ThresholdEstimate &estimate) {
                return estimate.kind == ThresholdEstimate::Kind::Measured &&
                       std::abs(estimate.value - threshold) <= 0.2 * threshold;
            };
            redNear += near(red) ? 1 : 0;
            greenNear += near(green) ? 1 : 0;
            if (!near(red) || !near(green))
                missed += QStringLiteral(" run %1: %2 %3").arg(run).arg(red.value, 0, 'f', 2).arg(green.value, 0, 'f', 2);
        }
        qInfo("threshold %.0f: red within a fifth in %d of 100 runs, green in %d;%s", threshold, redNear, greenNear,
              qPrintable(missed));
        QVERIFY(redNear >= 95);
        QVERIFY(greenNear >= 95);
        QVERIFY(game.errors.texts.isEmpty());
    }

    // Right at every difference shown: "below" the smallest one answered.
    void aPlayerBelowEveryDifferenceIsBelow()
    {
        GameFixture game;
        for (std::uint32_t run = 1; run <= 5; ++run) {
            const Answers answers = play(game, 0.01, run);
            for (const ResponseTally *tally : {&answers.red, &answers.green}) {
                const ThresholdEstimate estimate = PsychometricFit::estimate(*tally, PsychometricFit::Interval::ProfileLikelihood);
                QCOMPARE(estimate.kind, ThresholdEstimate::Kind::Below);
                QCOMPARE(estimate.value, tally->smallest());
                QCOMPARE(tally->right(), answersEach);
            }
        }
    }
};

QTEST_MAIN(SimulatedPlayersTest)
#include "tst_simulatedplayers.moc"
