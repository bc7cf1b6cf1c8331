#include "game/Farbabmiusterung1.h"
#include "game/GradeTable.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "platform/runtime/HandlerGuard.h"
#include "results/ColourDifference.h"
#include "results/GameRecorder.h"
#include "results/HistoryFile.h"
#include "results/MonitorProfile.h"
#include "tests/support/GameFixtures.h"
#include "tests/support/IccProfiles.h"
#include "tests/support/TwoScreens.h"

#include <QFile>
#include <QTest>

#include <cstdint>

namespace {

// A steady clock that runs a set time between any two looks at it.
std::int64_t clockStep = 400;
std::int64_t steppingClock()
{
    static std::int64_t now = 0;
    return now += clockStep;
}

// The desktop's profiles: a wide-gamut one for the second screen only;
// the screens asked for are counted.
int profilesAsked = 0;
int lastScreenAsked = -1;
QByteArray secondScreenWideGamut(int screen)
{
    ++profilesAsked;
    lastScreenAsked = screen;
    return screen == 1 ? iccprofiles::wideGamut() : QByteArray();
}

// A press on a patch as the player makes it, through the press handler.
void pressOn(TTafel &patch)
{
    HandlerGuard::run([&patch] { patch.FlaecheMouseDown(patch.Flaeche, Qt::LeftButton, {}, 1, 1); });
}

} // namespace

// What the game screen hands the recorder: the time from a pair's
// appearing to its answer, answers sooner than an eye can marked early
// and judged as ever, and the differences taken through the profile of the
// screen the game is on.
class GameRecordingTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { twoscreens::install(); }

private slots:
    void earlyAnswersAreMarkedAndJudgedAsEver_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("early");
        QTest::newRow("at once (a press queued during the reveal)") << 0 << true;
        QTest::newRow("just too soon") << PairRecord::EarliestAnswerMs - 1 << true;
        QTest::newRow("just in time") << PairRecord::EarliestAnswerMs << false;
        QTest::newRow("a second") << 1000 << false;
    }
    void earlyAnswersAreMarkedAndJudgedAsEver()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, early);
        clockStep = afterMs;
        const GameRecorder::ClockOverride clock(&steppingClock);
        GameFixture game;
        game.start();
        const int points = game.activePlayer().Punkte;
        pressOn(game.brighter());
        pressOn(game.darker());
        QCOMPARE(game.activePlayer().Punkte, points); // one right, one wrong: judged as ever
        HandlerGuard::run([] { Farbabmusterung->EndeClick(Farbabmusterung->Ende); });
        const RecordedGame *last = Farbabmusterung->Aufzeichnung().lastGame();
        QVERIFY(last);
        QCOMPARE(last->pairs.size(), std::size_t(3)); // and the pair on show at the end
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(last->pairs[i].correct, std::optional<bool>(i == 0));
            QCOMPARE(last->pairs[i].reactionMs, afterMs);
            QCOMPARE(last->pairs[i].early, early);
        }
        QVERIFY(!last->pairs[2].early);
    }

    // The game on the second screen takes that screen's profile; on the
    // first, the first's (none here: sRGB).
    void theProfileIsThatOfTheGamesScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("screen");
        QTest::addColumn<ColourDifference::Space>("space");
        QTest::newRow("first screen") << qreal(1) << 0 << ColourDifference::Space::Srgb;
        QTest::newRow("second screen") << qreal(2) << 1 << ColourDifference::Space::MonitorProfile;
    }
    void theProfileIsThatOfTheGamesScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, screen);
        QFETCH(ColourDifference::Space, space);
        const GameRecorder::ProfileOverride profiles(&secondScreenWideGamut);
        profilesAsked = 0;
        GameFixture game;
        QVERIFY(twoscreens::showOn(*Farbabmusterung, ratio));
        QCOMPARE(MonitorProfile::indexOf(Farbabmusterung->screen()), screen);
        game.start();
        pressOn(game.brighter());
        HandlerGuard::run([] { Farbabmusterung->EndeClick(Farbabmusterung->Ende); });
        const RecordedGame *last = Farbabmusterung->Aufzeichnung().lastGame();
        QVERIFY(last);
        QCOMPARE(profilesAsked, 1);
        QCOMPARE(lastScreenAsked, screen);
        QCOMPARE(last->space, space);
        const ColourDifference expected(secondScreenWideGamut(screen));
        QCOMPARE(last->pairs[0].de00, expected.between(last->pairs[0].left, last->pairs[0].right));
    }

    // A program stopped mid-game: the game screen writes the pairs so far
    // and the one on show, marked cut short, once; the game goes on as it was.
    void aGameCutShortIsWrittenWithThePairOnShow()
    {
        clockStep = 400;
        const GameRecorder::ClockOverride clock(&steppingClock);
        GameFixture game;
        game.start();
        pressOn(game.brighter());
        QVERIFY(Farbabmusterung->aufzeichnungAbgebrochenSichern());
        QVERIFY(!Farbabmusterung->aufzeichnungAbgebrochenSichern());
        QVERIFY(Farbabmusterung->SpielLaeuft());
        QFile file(HistoryFile::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // the header, the answered pair, the pair on show, the end
        QVERIFY(lines[1].endsWith(",srgb,,1"));
        QVERIFY(lines[2].endsWith(",srgb,,1"));
        QVERIFY(game.errors.texts.isEmpty());
    }

    void eachScreenHasItsProperty()
    {
        QCOMPARE(MonitorProfile::propertyName(0), QByteArray("_ICC_PROFILE"));
        QCOMPARE(MonitorProfile::propertyName(1), QByteArray("_ICC_PROFILE_1"));
        QCOMPARE(MonitorProfile::propertyName(12), QByteArray("_ICC_PROFILE_12"));
        QCOMPARE(MonitorProfile::indexOf(nullptr), 0);
    }
};

QTEST_MAIN(GameRecordingTest)
#include "tst_gamerecording.moc"
