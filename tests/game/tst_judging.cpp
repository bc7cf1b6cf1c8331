#include "platform/controls/FormWindow.h"
#include "tests/support/GameFixtures.h"

#include "game/GradeTable.h"
#include "game/MediaFiles.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "platform/runtime/ProcessRandom.h"
#include "platform/sound/SoundPlayer.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>

// Judging answers: right and wrong presses, clicks beside the patches,
// points by grade, forfeited clocks, the rise from level to level, the win
// and the sound cues.
class JudgingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GameFixture> m_game;

    TFarbabmusterung *screen() const { return m_game->screen(); }
    TSpieler &player() const { return m_game->activePlayer(); }

    void startGame(int grade, bool sound = false, int players = 1)
    {
        GameFixture::Options options;
        options.grade = grade;
        options.sound = sound;
        options.players = players;
        m_game = std::make_unique<GameFixture>(options);
        m_game->start();
        QVERIFY(screen()->SpielLaeuft());
    }

    static int indexOfMode(int modus)
    {
        for (int i = 0; i < 3; ++i) {
            if (Tafeln[i]->Modus == modus)
                return i;
        }
        return -1;
    }

    // Puts the patches of the given modes on show, in this order.
    void showPair(int firstMode, int secondMode) const
    {
        const int first = indexOfMode(firstMode);
        const int second = indexOfMode(secondMode);
        std::vector<quint32> draws{quint32(first), quint32(second), 0, 0, 0, 0, 0, 0};
        ProcessRandom::Script script(draws);
        screen()->NeuesPaar();
        QCOMPARE(screen()->ErsteTafel, first);
        QCOMPARE(screen()->ZweiteTafel, second);
    }

    static QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

private slots:
    void cleanup() { m_game.reset(); }

    void brighterPatchIsTheRightAnswer_data()
    {
        QTest::addColumn<int>("firstMode");
        QTest::addColumn<int>("secondMode");
        QTest::addColumn<bool>("pressFirst");
        QTest::addColumn<bool>("right");
        QTest::newRow("base, +1: press +1") << 0 << 1 << false << true;
        QTest::newRow("base, +1: press base") << 0 << 1 << true << false;
        QTest::newRow("-1, base: press base") << -1 << 0 << false << true;
        QTest::newRow("-1, base: press -1") << -1 << 0 << true << false;
        QTest::newRow("+1, -1: press +1") << 1 << -1 << true << true;
        QTest::newRow("+1, -1: press -1") << 1 << -1 << false << false;
    }
    // The answer is right when the pressed patch has the larger Modus; it
    // moves the points by the grade's step, counts a hit or an error, and a
    // new pair comes on show.
    void brighterPatchIsTheRightAnswer()
    {
        QFETCH(int, firstMode);
        QFETCH(int, secondMode);
        QFETCH(bool, pressFirst);
        QFETCH(bool, right);
        startGame(2);
        showPair(firstMode, secondMode);
        const std::uint64_t drawsBefore = ProcessRandom::drawCount();
        GameFixture::press(pressFirst ? m_game->first() : m_game->second());

        QCOMPARE(player().Punkte, right ? 30 : -30);
        QCOMPARE(player().Treffer[0], right ? 1 : 0);
        QCOMPARE(player().Fehler, right ? 0 : 1);
        QCOMPARE(player().PunkteWert->text(), right ? QStringLiteral(" 30") : QStringLiteral(" -30"));
        QCOMPARE(player().LevelBalken[0]->value(), right ? 1 : 0);
        QCOMPARE(player().FehlerBalken->value(), right ? 0 : 1);
        QVERIFY(ProcessRandom::drawCount() > drawsBefore); // a new pair
        QVERIFY(m_game->first().Flaeche->isVisibleTo(screen()));
        QVERIFY(m_game->second().Flaeche->isVisibleTo(screen()));
        int selected = 0;
        for (const TTafel *patch : Tafeln)
            selected += patch->Gewaehlt;
        QCOMPARE(selected, 1);
    }

    void pointsFollowTheGrade_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("step");
        for (int grade = 0; grade < GradeTable::count; ++grade)
            QTest::addRow("grade %d", grade) << grade << int(GradeTable::grades[grade].points);
    }
    // 10 to 50 points a step; a wrong start makes the score negative.
    void pointsFollowTheGrade()
    {
        QFETCH(int, grade);
        QFETCH(int, step);
        startGame(grade);
        m_game->pressDarker();
        QCOMPARE(player().Punkte, -step);
        m_game->clickField();
        QCOMPARE(player().Punkte, -2 * step);
        m_game->pressBrighter();
        m_game->pressBrighter();
        m_game->pressBrighter();
        QCOMPARE(player().Punkte, step);
    }

    // A click beside the patches is a wrong answer with a new pair; it never
    // raises a level.
    void clickBesideThePatchesIsAnError()
    {
        startGame(2);
        player().Treffer[0] = 5;
        const std::uint64_t drawsBefore = ProcessRandom::drawCount();
        m_game->clickField();
        QCOMPARE(player().Punkte, -30);
        QCOMPARE(player().Fehler, 1);
        QCOMPARE(player().Level, 1);
        QCOMPARE(player().PunkteWert->text(), QStringLiteral(" -30"));
        QVERIFY(ProcessRandom::drawCount() > drawsBefore);

        // A right press, a press and release elsewhere, or a drag off the
        // field is no click on the field.
        QTest::mouseClick(screen()->Testfeld, Qt::RightButton, {}, QPoint(5, 240));
        QTest::mousePress(screen()->Testfeld, Qt::LeftButton, {}, QPoint(5, 240));
        QTest::mouseRelease(screen()->Testfeld, Qt::LeftButton, {}, QPoint(500, 240));
        QCOMPARE(player().Fehler, 1);
    }

    void sixthErrorForfeitsAClock_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("wrong presses") << false;
        QTest::newRow("clicks beside") << true;
    }
    // Five errors are tolerated; the sixth forfeits a clock and the count
    // starts again, and the panel's error bar follows.
    void sixthErrorForfeitsAClock()
    {
        QFETCH(bool, beside);
        startGame(0);
        const auto wrongAnswer = [&] { beside ? m_game->clickField() : m_game->pressDarker(); };
        for (int i = 0; i < 5; ++i)
            wrongAnswer();
        QCOMPARE(player().Fehler, 5);
        QCOMPARE(player().FehlerBalken->value(), 5);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        wrongAnswer();
        QCOMPARE(player().Fehler, 0);
        QCOMPARE(player().FehlerBalken->value(), 0);
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        QCOMPARE(player().Punkte, -60);
    }

    // The fifth hit at a level raises the player with a narrower step and a
    // new colour set (two reveals in a row); the panel still marks the old
    // level with its five hits until the next judged answer.
    void fifthHitRaisesTheLevel()
    {
        startGame(2);
        player().Treffer[0] = 4;
        showPair(1, 0);
        {
            // The right answer: base colour, sign, two channels, a pair, and
            // then another pair of the new set.
            ProcessRandom::Script script{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0};
            m_game->press(*Tafeln[indexOfMode(1)]);
            QCOMPARE(script.drawsMade(), 16);
            QCOMPARE(script.overruns(), 0);
        }
        QCOMPARE(player().Level, 2);
        QCOMPARE(player().Treffer[0], 5);
        QCOMPARE(Konfiguration->Farbabstand, 13);
        QCOMPARE(Tafeln[1]->Rot, 13);
        QCOMPARE(Tafeln[0]->Rot, 26); // shifted by the new step
        QCOMPARE(screen()->ErsteTafel, 2);
        QCOMPARE(screen()->ZweiteTafel, 0);
        QCOMPARE(textColour(player().LevelText[0]), toQColor(clRed));
        QCOMPARE(textColour(player().LevelText[1]), toQColor(clBlack));
        QCOMPARE(player().LevelBalken[0]->value(), 5);

        m_game->pressBrighter();
        QCOMPARE(player().Treffer[1], 1);
        QCOMPARE(textColour(player().LevelText[0]), toQColor(clBlack));
        QCOMPARE(textColour(player().LevelText[1]), toQColor(clRed));
    }

    // Hits count for the player whose turn it is, at that player's level.
    void hitsCountForTheActivePlayer()
    {
        startGame(0, false, 2);
        screen()->Spielerwechsel();
        QCOMPARE(screen()->AktiverSpieler, 2);
        m_game->player(1).Level = 3;
        m_game->pressBrighter();
        QCOMPARE(m_game->player(1).Treffer[2], 1);
        QCOMPARE(m_game->player(1).Punkte, 10);
        QCOMPARE(m_game->player(0).Punkte, 0);
        QCOMPARE(m_game->player(0).Treffer[0], 0);
    }

    void cuesFollowTheAnswer_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("answer"); // 0 right, 1 wrong press, 2 beside
        QTest::addColumn<QString>("file");
        QTest::newRow("right") << true << 0 << MediaFiles::rightAnswerCue;
        QTest::newRow("wrong") << true << 1 << MediaFiles::wrongAnswerCue;
        QTest::newRow("beside") << true << 2 << MediaFiles::wrongAnswerCue;
        QTest::newRow("sound off") << false << 0 << "";
    }
    // Each answer plays its cue (file name, open, play) while sound is on;
    // with sound off the player is not touched.
    void cuesFollowTheAnswer()
    {
        QFETCH(bool, sound);
        QFETCH(int, answer);
        QFETCH(QString, file);
        startGame(0, sound);
        if (answer == 0)
            m_game->pressBrighter();
        else if (answer == 1)
            m_game->pressDarker();
        else
            m_game->clickField();
        QCOMPARE(screen()->MediaPlayer->fileName(), file);
        QCOMPARE(screen()->MediaPlayer->openCount(), sound ? 1 : 0);
        QCOMPARE(screen()->MediaPlayer->playCount(), sound ? 1 : 0);
        QVERIFY(m_game->errors.texts.isEmpty());
    }

    void missingCueNeverStopsTheJudging_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reports");
        QTest::newRow("right-answer cue") << MediaFiles::rightAnswerCue << 6;
        QTest::newRow("wrong-answer cue") << MediaFiles::wrongAnswerCue << 2;
        QTest::newRow("win cue") << MediaFiles::winCue << 1;
    }
    // A cue that cannot be played is reported with the sound player's own
    // text each time, and every answer is judged to its end all the same:
    // the panel, a new pair, the rise from level 9 to 10, and the win with
    // the winner screen and the record in the high score file.
    void missingCueNeverStopsTheJudging()
    {
        QFETCH(QString, file);
        QFETCH(int, reports);
        startGame(0, true);
        QVERIFY(QFile::remove(m_game->dir.filePath(file)));
        player().Level = 9;
        player().Treffer[8] = 4;
        const auto pairOnShow = [&] {
            return m_game->first().Flaeche->isVisibleTo(screen()) && m_game->second().Flaeche->isVisibleTo(screen());
        };

        m_game->pressDarker();
        QCOMPARE(player().PunkteWert->text(), QStringLiteral(" -10"));
        QVERIFY(pairOnShow());
        m_game->clickField();
        QCOMPARE(player().Fehler, 2);
        QVERIFY(pairOnShow());
        m_game->pressBrighter();
        QCOMPARE(player().Level, 10);
        QCOMPARE(Konfiguration->Farbabstand, 5);
        QCOMPARE(player().PunkteWert->text(), QStringLiteral(" -10"));
        QVERIFY(pairOnShow());
        for (int hit = 0; hit < 4; ++hit)
            m_game->pressBrighter();
        QCOMPARE(player().Treffer[9], 4);

        WinnerScreenCloser closer([&] {
            QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
            QCOMPARE(Gewonnen->Uhrenverbrauch->text(), QStringLiteral(" 40"));
        });
        m_game->pressBrighter();
        QCOMPARE(closer.shown, 1);
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->isVisible());

        QCOMPARE(m_game->errors.texts.size(), reports);
        for (const QString &text : m_game->errors.texts)
            QVERIFY2(text.contains(file), qPrintable(text));
        QCOMPARE(m_game->errors.captions, QStringList(reports, QStringLiteral("Spektrolino")));
        const auto list = HighScoreFile::read(m_game->dir.filePath(HighScoreLocation::FileName));
        QCOMPARE(list.entries.size(), 1);
        QCOMPARE(list.entries[0].Punkte, 40);
        QCOMPARE(list.entries[0].Name, QStringLiteral("Anna"));
    }

    // Rising beyond level 10 wins: the win cue after the right-answer cue,
    // the winner screen for the active player while the game still stands,
    // the record in the high score file, and after the screen is closed the
    // clock stopped and the game ended. The pressed patch goes with the game
    // and nothing of it is touched afterwards (address sanitizer).
    void fifthHitAtLevelTenWins()
    {
        startGame(3, true, 2);
        screen()->Spielerwechsel();
        TSpieler &winner = player();
        winner.Level = 10;
        winner.Treffer[9] = 4;
        winner.Punkte = 860;
        QPointer<ShapeControl> pressed = m_game->brighter().Flaeche;

        bool checked = false;
        WinnerScreenCloser closer([&] {
            checked = true;
            QVERIFY(screen()->SpielLaeuft());
            QCOMPARE(screen()->MediaPlayer->fileName(), QString(MediaFiles::winCue));
            QCOMPARE(screen()->MediaPlayer->playCount(), 2);
            QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Bernd"));
            QCOMPARE(Gewonnen->Uhrenverbrauch->text(), QStringLiteral(" 900"));
            QVERIFY(QFile::exists(m_game->dir.filePath(HighScoreLocation::FileName)));
        });
        m_game->pressBrighter();

        QCOMPARE(closer.shown, 1);
        QVERIFY(checked);
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->isVisible());
        QVERIFY(!screen()->Uhr->isPlaying());
        QCOMPARE(UhrAngehalten, 1);
        QVERIFY(Spielerliste == nullptr);
        QVERIFY(Uhren == nullptr);
        for (const TTafel *patch : Tafeln)
            QVERIFY(patch == nullptr);
        QVERIFY(!screen()->MediaPlayer->isOpen());
        QVERIFY(m_game->errors.texts.isEmpty());
        QFile file(m_game->dir.filePath(HighScoreLocation::FileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), 150);

        // The pressed patch's controls are deleted by the event loop.
        QVERIFY(pressed);
        QVERIFY(!pressed->isVisibleTo(screen()));
        GameFixture::flushDeletes();
        QVERIFY(!pressed);
        QVERIFY(screen()->Testfeld->findChildren<QWidget *>().isEmpty());
    }

    // The clock goes on behind the modal winner screen: a time unit that
    // ends meanwhile is handled at once, and nothing of it survives the end.
    void clockEventsAreHandledBehindTheWinnerScreen()
    {
        startGame(0);
        player().Level = 10;
        player().Treffer[9] = 4;
        int clocksBehindWinnerScreen = -1;
        WinnerScreenCloser closer([&] {
            GameFixture::endClockUnit();
            clocksBehindWinnerScreen = screen()->VerbrauchteUhren;
            QVERIFY(screen()->Uhr->isPlaying());
        });
        m_game->pressBrighter();
        QCOMPARE(clocksBehindWinnerScreen, 1);
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->Uhr->isPlaying());
        QCOMPARE(HandlerGuard::pendingCount(), 0);
    }

    // A turn that ends behind the winner screen is announced, and the
    // winner screen stays the one that takes input until it is closed.
    void turnChangeBehindTheWinnerScreen()
    {
        startGame(0, false, 2);
        NaechsterSpieler->hide();
        player().Level = 10;
        player().Treffer[9] = 4;
        screen()->VerbrauchteUhren = 8;
        WinnerScreenCloser closer([&] {
            GameFixture::endClockUnit();
            QCOMPARE(screen()->AktiverSpieler, 2);
            QVERIFY(NaechsterSpieler->isVisible());
            QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Bernd ist an der Reihe "));
            QCOMPARE(FormWindow::modalOnTop(), Gewonnen);
        });
        m_game->pressBrighter();
        QCOMPARE(closer.shown, 1);
        QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
        QVERIFY(!Gewonnen->isVisible());
        QVERIFY(!screen()->SpielLaeuft());
    }

    // The same with the real clock: units of a fast clip end by themselves
    // while the winner screen is up.
    void realClockRunsBehindTheWinnerScreen()
    {
        GameFixture::Options options;
        options.clockMicrosecondsPerFrame = gamemedia::FastFrameMicroseconds;
        m_game = std::make_unique<GameFixture>(options);
        m_game->start();
        player().Level = 10;
        player().Treffer[9] = 4;
        int clocksBehindWinnerScreen = 0;
        WinnerScreenCloser closer([&] {
            const int before = screen()->VerbrauchteUhren;
            QVERIFY(QTest::qWaitFor([&] { return screen()->VerbrauchteUhren > before; }, 10000));
            clocksBehindWinnerScreen = screen()->VerbrauchteUhren - before;
        });
        m_game->pressBrighter();
        QVERIFY(clocksBehindWinnerScreen > 0);
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->Uhr->isPlaying());
        QTest::qWait(50);
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(m_game->errors.texts.isEmpty());
    }

    // A new game after a win starts afresh.
    void newGameAfterAWinStartsAfresh()
    {
        startGame(0, false, 2);
        screen()->Spielerwechsel();
        player().Level = 10;
        player().Treffer[9] = 4;
        {
            WinnerScreenCloser closer;
            QTest::mouseClick(screen()->Boss, Qt::LeftButton);
            m_game->pressBrighter();
        }
        QVERIFY(!screen()->SpielLaeuft());
        m_game->start();
        QVERIFY(screen()->SpielLaeuft());
        QVERIFY(screen()->isVisible());
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(Konfiguration->Farbabstand, 14);
        QVERIFY(!BossModus);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(m_game->player(i).Punkte, 0);
            QCOMPARE(m_game->player(i).Level, 1);
            QCOMPARE(m_game->player(i).Treffer[9], 0);
        }
        QVERIFY(screen()->Uhr->isPlaying());
        QCOMPARE(UhrAngehalten, 0);
    }
};

QTEST_MAIN(JudgingTest)
#include "tst_judging.moc"
