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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// A steady clock that runs 800 ms between any two looks at it: a simulated
// player answers in time, never early.
std::int64_t playersClock()
{
    static std::int64_t now = 0;
    return now += 800;
}

QRgb colourOf(const TTafel &patch)
{
    return qRgb(patch.Rot, patch.Gruen, patch.Blau);
}

// A player who judges brightness, as the task asks: right with a share that
// rises gradually with the pair's lightness difference ΔL*, a Weibull from
// guessing (1/2) to all right but a lapse of 0.02, three in four right at
// the threshold. Written here on its own, not taken from the fit.
struct Player
{
    double threshold = 1;
    double slope = 3;

    double shareRight(double dl) const
    {
        const double k = -std::log(1 - 0.25 / 0.48);
        return 0.5 + 0.48 * (1 - std::exp(-k * std::pow(dl / threshold, slope)));
    }
};

struct Answers
{
    ResponseTally red; // by ΔL*, as the figure to read is
    ResponseTally green;
};

// Plays games with the real pair generator (the game's generator seeded)
// and the real judging, through the patches' press handler, until each
// channel has want answered pairs in the games' records, or, with want 0,
// one game. The game screen stays hidden, so nothing is painted, and a game
// about to be won is ended with "Zurück" instead, so no winner screen is
// painted either: its records are a won game's but its last answer.
Answers play(GameFixture &game, const Player &player, std::uint32_t seed, int want)
{
    ProcessRandom::seed(seed);
    std::mt19937 coin(seed);
    std::uniform_real_distribution<double> chance(0, 1);
    const ColourDifference srgb;
    Answers answers;
    const auto enough = [&] { return want > 0 && answers.red.answers() >= want && answers.green.answers() >= want; };
    for (bool first = true; first || (want > 0 && !enough()); first = false) {
        game.start();
        Farbabmusterung->hide();
        while (Farbabmusterung->SpielLaeuft()) {
            const TSpieler &active = game.activePlayer();
            if (active.Level == Levelstand->MaxLevel
                && active.Treffer[active.Level - 1] + 1 >= Konfiguration->TrefferProLevel) {
                HandlerGuard::run([] { Farbabmusterung->EndeClick(Farbabmusterung->Ende); });
                break;
            }
            const double dl = std::abs(srgb.lab(colourOf(game.first())).L - srgb.lab(colourOf(game.second())).L);
            const bool right = chance(coin) < player.shareRight(dl);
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
            if (pair.correct && !pair.early && tally && (want == 0 || tally->answers() < want))
                tally->add(pair.dl, *pair.correct);
        }
    }
    return answers;
}

// What the runs of one kind of player gave, per channel taken together.
struct Outcome
{
    int estimates = 0; // channels fitted
    int within = 0;    // a figure within a fifth of the threshold
    int covered = 0;   // a measured figure whose 95 % interval holds the threshold
    int tooFew = 0;
    int below = 0;
    int above = 0;
    int measured = 0;
    int falseCensored = 0;      // "below" or "above" on the wrong side of the threshold
    std::vector<double> widths; // upper / lower of the closed intervals

    void add(const ThresholdEstimate &estimate, double threshold)
    {
        ++estimates;
        switch (estimate.kind) {
        case ThresholdEstimate::Kind::TooFewAnswers:
            ++tooFew;
            return;
        case ThresholdEstimate::Kind::Below:
            ++below;
            falseCensored += threshold >= estimate.value ? 1 : 0;
            return;
        case ThresholdEstimate::Kind::Above:
            ++above;
            falseCensored += threshold <= estimate.value ? 1 : 0;
            return;
        case ThresholdEstimate::Kind::Measured:
            break;
        }
        ++measured;
        if (!estimate.valueBelow && !estimate.valueAbove && std::abs(estimate.value - threshold) <= 0.2 * threshold)
            ++within;
        const bool lowerHolds = estimate.lowerOpen || estimate.lower <= threshold;
        const bool upperHolds = estimate.upperOpen || estimate.upper >= threshold;
        covered += lowerHolds && upperHolds ? 1 : 0;
        if (!estimate.lowerOpen && !estimate.upperOpen)
            widths.push_back(estimate.upper / estimate.lower);
    }

    double percent(int count) const { return estimates ? 100.0 * count / estimates : 0; }
    // Of the channels with a figure ("below" and "above" on the right side hold it too).
    double percentCovered() const
    {
        const int figures = estimates - tooFew;
        return figures ? 100.0 * (covered + below + above - falseCensored) / figures : 0;
    }
    double medianWidth() const
    {
        if (widths.empty())
            return 0;
        std::vector<double> sorted = widths;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

} // namespace

// The game's figure for players whose share right rises gradually (a
// Weibull in ΔL*, slopes 2 to 4, lapse 0.02), playing the real game: what
// one game and what 150 answers a channel give, as the documentation
// states it, held here with a margin. "Below" and "above" are never said
// on the wrong side of the threshold.
class SimulatedPlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void theFigureIsAsGoodAsStated_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("slope");
        QTest::addColumn<int>("answers");      // a channel's; 0 for one game
        QTest::addColumn<int>("leastWithin");  // percent of the channels
        QTest::addColumn<int>("leastCovered"); // percent of the channels with a figure
        QTest::addColumn<int>("mostTooFew");   // percent of the channels
        // Measured (docs/results.md): one game 18, 27, 36 % within a fifth,
        // intervals holding T 92, 95, 94 %, too few answers 27, 27, 16 %;
        // 150 answers 60, 79, 85 % within, intervals 93, 90, 94 %.
        QTest::newRow("one game, ΔL* 1, slope 2") << 1.0 << 2.0 << 0 << 10 << 85 << 35;
        QTest::newRow("one game, ΔL* 1, slope 4") << 1.0 << 4.0 << 0 << 18 << 85 << 35;
        QTest::newRow("one game, ΔL* 2, slope 3") << 2.0 << 3.0 << 0 << 26 << 85 << 25;
        QTest::newRow("150 answers, ΔL* 1, slope 2") << 1.0 << 2.0 << 150 << 50 << 85 << 0;
        QTest::newRow("150 answers, ΔL* 1, slope 4") << 1.0 << 4.0 << 150 << 70 << 83 << 0;
        QTest::newRow("150 answers, ΔL* 2, slope 3") << 2.0 << 3.0 << 150 << 75 << 85 << 0;
    }
    void theFigureIsAsGoodAsStated()
    {
        QFETCH(double, threshold);
        QFETCH(double, slope);
        QFETCH(int, answers);
        QFETCH(int, leastWithin);
        QFETCH(int, leastCovered);
        QFETCH(int, mostTooFew);
        const GameRecorder::ClockOverride clock(&playersClock);
        GameFixture game;
        const Player player{threshold, slope};
        Outcome outcome;
        constexpr std::uint32_t runs = 100;
        for (std::uint32_t run = 1; run <= runs; ++run) {
            const Answers played = play(game, player, run * 7919 + std::uint32_t(threshold * 10 + slope), answers);
            for (const ResponseTally *tally : {&played.red, &played.green}) {
                if (answers > 0)
                    QCOMPARE(tally->answers(), answers);
                outcome.add(PsychometricFit::estimate(*tally), threshold);
            }
        }
        qInfo("%s: within 20 %% %.0f %%, interval holds T %.0f %% (of those with a figure), too few %.0f %%, below "
              "%.0f %%, "
              "above %.0f %%, median closed interval x%.2f",
              QTest::currentDataTag(), outcome.percent(outcome.within), outcome.percentCovered(),
              outcome.percent(outcome.tooFew), outcome.percent(outcome.below), outcome.percent(outcome.above),
              outcome.medianWidth());
        QCOMPARE(outcome.falseCensored, 0);
        QVERIFY(outcome.percent(outcome.within) >= leastWithin);
        QVERIFY(outcome.percentCovered() >= leastCovered);
        QVERIFY(outcome.percent(outcome.tooFew) <= mostTooFew);
        QVERIFY(game.errors.texts.isEmpty());
    }

    // A player right at every difference: never a figure below the
    // smallest difference shown.
    void aPlayerBelowEveryDifferenceIsBelow()
    {
        const GameRecorder::ClockOverride clock(&playersClock);
        GameFixture game;
        for (std::uint32_t run = 1; run <= 5; ++run) {
            const Answers answers = play(game, Player{0.001, 4}, run, 150);
            for (const ResponseTally *tally : {&answers.red, &answers.green}) {
                const ThresholdEstimate estimate = PsychometricFit::estimate(*tally);
                QVERIFY(estimate.kind == ThresholdEstimate::Kind::Below
                        || (estimate.kind == ThresholdEstimate::Kind::Measured && estimate.valueBelow
                            && estimate.lowerOpen));
                QCOMPARE(estimate.value, tally->smallest());
            }
        }
    }
};

QTEST_MAIN(SimulatedPlayersTest)
#include "tst_simulatedplayers.moc"
