#include "tests/support/GameFixtures.h"

#include "game/MediaFiles.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/ProcessRandom.h"

#include <QLabel>
#include <QProgressBar>

// The course of a game: its start and end, the clock with its icons, the
// change of turns, a start that fails, and the order in which clock events
// and handlers meet.
class GameCourseTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GameFixture> m_game;

    TFarbabmusterung *screen() const { return m_game->screen(); }

    void startGame(int players = 1, int grade = 0)
    {
        GameFixture::Options options;
        options.players = players;
        options.grade = grade;
        m_game = std::make_unique<GameFixture>(options);
        m_game->start();
        QVERIFY(screen()->SpielLaeuft());
    }

    static QList<int> visibleIcons()
    {
        QList<int> visible;
        for (int i = 0; i < 12; ++i) {
            if (Uhren[i]->isVisibleTo(Farbabmusterung->GroupBox1))
                visible.append(i);
        }
        return visible;
    }

    static QList<int> range(int from, int to)
    {
        QList<int> numbers;
        for (int i = from; i < to; ++i)
            numbers.append(i);
        return numbers;
    }

    static QColor titleColour(const TSpieler &player) { return player.Titel->palette().color(QPalette::Window); }

    // What a game leaves in the screen once the event loop has deleted it.
    int gameControlsLeft() const
    {
        GameFixture::flushDeletes();
        return screen()->Testfeld->findChildren<QWidget *>().size()
               + screen()->GroupBox1->findChildren<ImageControl *>().size()
               + screen()->findChildren<QProgressBar *>().size();
    }

    void verifyNoGame() const
    {
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->isVisible());
        QVERIFY(!screen()->Uhr->isPlaying());
        QVERIFY(Spielerliste == nullptr);
        QVERIFY(Uhren == nullptr);
        for (const TTafel *patch : Tafeln)
            QVERIFY(patch == nullptr);
        QCOMPARE(gameControlsLeft(), 0);
    }

private slots:
    void cleanup() { m_game.reset(); }

    // A new game: three patches, a panel per player, the first player
    // active at step 14, twelve icons of which 0 to 8 show, the clock
    // running its first unit, and the screen on show.
    void startSetsUpAFreshGame()
    {
        startGame(2);
        QVERIFY(screen()->isVisible());
        for (const TTafel *patch : Tafeln) {
            QVERIFY(patch);
            QCOMPARE(patch->Flaeche->parentWidget(), screen()->Testfeld);
        }
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(Konfiguration->Farbabstand, 14);
        QVERIFY(!BossModus);
        QCOMPARE(m_game->player(0).Rahmen->geometry().left(), 435);
        QCOMPARE(m_game->player(1).Rahmen->geometry().left(), 595);
        QCOMPARE(titleColour(m_game->player(0)), toQColor(clTitleBlue));
        QCOMPARE(titleColour(m_game->player(1)), toQColor(clBtnFace));
        QCOMPARE(m_game->player(0).Rahmen->palette().color(QPalette::WindowText), toQColor(clRed));

        QCOMPARE(screen()->Uhr->fileName(), QString(MediaFiles::clockClip));
        QVERIFY(screen()->Uhr->isPlaying());
        QVERIFY(screen()->Uhr->isTransparent());
        QCOMPARE(UhrAngehalten, 0);

        for (int i = 0; i < 12; ++i) {
            QCOMPARE(Uhren[i]->parentWidget(), screen()->GroupBox1);
            QCOMPARE(Uhren[i]->pos(), QPoint(130 + 35 * (i / 3), 12 + 35 * (i % 3)));
            QCOMPARE(Uhren[i]->size(), gamemedia::IconSize);
            QVERIFY(Uhren[i]->isTransparent());
        }
        QCOMPARE(visibleIcons(), range(0, 9));
        QCOMPARE(Uhren[11]->pos(), QPoint(235, 82));
        // The next-player screen named the first player, behind the game.
        QVERIFY(NaechsterSpieler->isVisible());
        QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Anna ist an der Reihe "));
    }

    // The start draws only for its first colour set and pair.
    void startDrawsForTheFirstColourSet()
    {
        GameFixture::Options options;
        options.grade = 4;
        m_game = std::make_unique<GameFixture>(options);
        ProcessRandom::Script script{1, 2, 3, 0, 0, 1, 0, 1, 0, 0, 0, 7, 8, 9};
        m_game->start();
        QCOMPARE(script.drawsMade(), 14);
        QCOMPARE(script.overruns(), 0);
        QCOMPARE(screen()->Feldfarbe(), packColour(7, 8, 9));
    }

    // Each unit's end hides one more icon, from icon 0 on, column by column,
    // brings a new pair and starts the clock again.
    void clockUnitsHideTheIconsInOrder()
    {
        startGame();
        for (int unit = 1; unit <= 8; ++unit) {
            const PackedColour basis = Tafeln[1]->Farbe;
            ProcessRandom::Script script{0, 2, 5, 6};
            GameFixture::endClockUnit();
            QCOMPARE(script.drawsMade(), 4); // a pair of the same set
            QCOMPARE(Tafeln[1]->Farbe, basis);
            QCOMPARE(screen()->VerbrauchteUhren, unit);
            QCOMPARE(visibleIcons(), range(unit, 9));
            QVERIFY(screen()->Uhr->isPlaying());
            QCOMPARE(UhrAngehalten, 0);
        }
    }

    // With one player the ninth unit hands the turn back to the same player:
    // no next-player screen, nine fresh icons, a new colour set.
    void onePlayerKeepsTheTurn()
    {
        startGame();
        m_game->player(0).Level = 4;
        for (int i = 0; i < 8; ++i)
            GameFixture::endClockUnit();
        {
            // A pair of the old set, then a new set at the player's step and its pair.
            ProcessRandom::Script script{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
            GameFixture::endClockUnit();
            QCOMPARE(script.drawsMade(), 14);
        }
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(visibleIcons(), range(0, 9));
        QCOMPARE(Konfiguration->Farbabstand, 11);
        QCOMPARE(Tafeln[1]->Rot, 11);
        QCOMPARE(screen()->ErsteTafel, 2);
        QVERIFY(!NaechsterSpieler->isVisible());
        QVERIFY(screen()->Uhr->isPlaying());
    }

    // Two players take turns 1, 2, 1; each turn is announced with the name
    // of the player whose turn begins, and the titles and the step follow.
    void twoPlayersTakeTurns()
    {
        startGame(2);
        NaechsterSpieler->hide();
        m_game->player(1).Level = 3;
        for (int i = 0; i < 9; ++i)
            GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 2);
        QVERIFY(NaechsterSpieler->isVisible());
        QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Bernd ist an der Reihe "));
        QCOMPARE(titleColour(m_game->player(0)), toQColor(clBtnFace));
        QCOMPARE(titleColour(m_game->player(1)), toQColor(clTitleBlue));
        QCOMPARE(m_game->player(1).Rahmen->palette().color(QPalette::WindowText), toQColor(clRed));
        QCOMPARE(Konfiguration->Farbabstand, 12);
        QCOMPARE(visibleIcons(), range(0, 9));

        NaechsterSpieler->hide();
        for (int i = 0; i < 9; ++i)
            GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 1);
        QVERIFY(NaechsterSpieler->isVisible());
        QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Anna ist an der Reihe "));
        QCOMPARE(titleColour(m_game->player(0)), toQColor(clTitleBlue));
        QCOMPARE(titleColour(m_game->player(1)), toQColor(clBtnFace));
        QCOMPARE(Konfiguration->Farbabstand, 14);
    }

    // A forfeited clock vanishes together with the unit's own clock when the
    // unit ends, not before.
    void forfeitVanishesWithTheUnitsOwnClock()
    {
        startGame();
        for (int i = 0; i < 6; ++i)
            m_game->clickField();
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        QCOMPARE(visibleIcons(), range(0, 9));
        GameFixture::endClockUnit();
        QCOMPARE(screen()->VerbrauchteUhren, 2);
        QCOMPARE(visibleIcons(), range(2, 9));
    }

    void turnEndsAfterTheUnitThatReachesNine_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("forfeited");
        QTest::addColumn<QList<int>>("beforeTheEnd");
        QTest::newRow("forfeit reaches 9") << 8 << 1 << range(8, 9);
        QTest::newRow("forfeits carry past 9") << 7 << 4 << range(7, 9);
        QTest::newRow("forfeits carry past 12") << 1 << 12 << range(1, 9);
    }
    // The count may pass 9 by forfeits; the turn ends at the end of the
    // next unit, and only the twelve icons there are are ever touched.
    void turnEndsAfterTheUnitThatReachesNine()
    {
        QFETCH(int, units);
        QFETCH(int, forfeited);
        QFETCH(QList<int>, beforeTheEnd);
        startGame(2);
        for (int i = 0; i < units; ++i)
            GameFixture::endClockUnit();
        for (int i = 0; i < 6 * forfeited; ++i)
            m_game->clickField();
        QCOMPARE(screen()->VerbrauchteUhren, units + forfeited);
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(visibleIcons(), beforeTheEnd);
        GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 2);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(visibleIcons(), range(0, 9));
    }

    void backButtonEndsTheGameWithoutCountingAClock_data()
    {
        QTest::addColumn<bool>("fromOutside");
        QTest::newRow("Zurück") << false;
        QTest::newRow("closed from outside") << true;
    }
    // The back button, and likewise a close of the screen from outside (the
    // window manager's), stops the clock without counting a clock and ends
    // the game: everything of it goes, the screen is hidden, and no turn is
    // announced afterwards.
    void backButtonEndsTheGameWithoutCountingAClock()
    {
        QFETCH(bool, fromOutside);
        startGame(2);
        NaechsterSpieler->hide();
        GameFixture::endClockUnit();
        if (fromOutside)
            QVERIFY(closeFromOutside(screen()));
        else
            QTest::mouseClick(screen()->Ende, Qt::LeftButton);
        QCOMPARE(UhrAngehalten, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        verifyNoGame();
        QVERIFY(m_game->errors.texts.isEmpty());
        GameFixture::endClockUnit();
        QVERIFY(!NaechsterSpieler->isVisible());
        QCOMPARE(HandlerGuard::pendingCount(), 0);
    }

    // A close from outside while a handler still uses the game (a reveal's
    // pause) ends the game only once that handler has returned.
    void closeDuringARevealEndsTheGameAfterIt()
    {
        startGame();
        Pause::Shorten pause(20);
        bool runningDuringPause = false;
        QTimer::singleShot(0, screen(), [&] {
            closeFromOutside(screen());
            runningDuringPause = screen()->SpielLaeuft() && screen()->isVisible() && Tafeln[0] != nullptr;
        });
        m_game->clickField();
        QVERIFY(runningDuringPause);
        verifyNoGame();
        QVERIFY(m_game->errors.texts.isEmpty());
    }

    // While the winner screen is up the back button cannot be pressed, and a
    // close of the game screen is refused likewise; the win ends the game.
    void closeBehindTheWinnerScreenIsRefused()
    {
        startGame();
        m_game->activePlayer().Level = 10;
        m_game->activePlayer().Treffer[9] = 4;
        bool runningBehindWinner = false;
        WinnerScreenCloser closer([&] {
            closeFromOutside(screen());
            runningBehindWinner = screen()->SpielLaeuft() && screen()->isVisible();
        });
        m_game->pressBrighter();
        QCOMPARE(closer.shown, 1);
        QVERIFY(runningBehindWinner);
        verifyNoGame();
        QVERIFY(m_game->errors.texts.isEmpty());
    }

    // A new game after the back button starts with fresh players (0 points,
    // level 1), the first player active, step 14 and the answer display off.
    void newGameAfterTheBackButtonStartsAfresh()
    {
        startGame(2);
        GameFixture::endClockUnit();
        screen()->Spielerwechsel();
        m_game->player(1).Level = 6;
        m_game->pressBrighter();
        m_game->clickField();
        QTest::mouseClick(screen()->Boss, Qt::LeftButton);
        QVERIFY(BossModus);
        QTest::mouseClick(screen()->Ende, Qt::LeftButton);
        verifyNoGame();

        m_game->start();
        QVERIFY(screen()->SpielLaeuft());
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(Konfiguration->Farbabstand, 14);
        QVERIFY(!BossModus);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(m_game->player(i).Punkte, 0);
            QCOMPARE(m_game->player(i).Level, 1);
            QCOMPARE(m_game->player(i).Fehler, 0);
            QCOMPARE(m_game->player(i).Treffer[0], 0);
        }
        QCOMPARE(visibleIcons(), range(0, 9));
        QCOMPARE(screen()->Testfeld->findChildren<ShapeControl *>().size(), 3);
    }

    // Once the game is over no event reaches its freed objects: a clock end
    // still queued, a click on the field, the hot spot, the clock's stop.
    void noEventReachesAFinishedGame()
    {
        startGame();
        HandlerGuard::run([&] {
            // The clip's natural end, queued behind this handler.
            HandlerGuard::notify(screen()->Uhr, [&] { emit screen()->Uhr->stopped(); });
            screen()->EndeClick(screen()->Ende);
        });
        verifyNoGame();
        UhrAngehalten = 0;
        HandlerGuard::run([&] {
            screen()->UhrStop(screen()->Uhr);
            screen()->TestfeldClick(screen()->Testfeld);
            screen()->BossClick(screen()->Boss);
            screen()->UhrenAnzeigen();
        });
        QTest::mouseClick(screen()->Testfeld, Qt::LeftButton, {}, QPoint(5, 240));
        QTest::mouseClick(screen()->Boss, Qt::LeftButton);
        QVERIFY(m_game->errors.texts.isEmpty());
        verifyNoGame();
    }

    void startWithoutAMediaFileFailsCleanly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("halved"); // cut in half instead of missing
        QTest::newRow("reveal clip") << MediaFiles::revealClip << 2 << false;
        QTest::newRow("clock clip") << MediaFiles::clockClip << 2 << false;
        QTest::newRow("clock picture, one player") << MediaFiles::clockPicture << 1 << false;
        QTest::newRow("clock picture, two players") << MediaFiles::clockPicture << 2 << false;
        QTest::newRow("clock picture cut in half") << MediaFiles::clockPicture << 2 << true;
    }
    // The start fails with an error naming the file, releases everything it
    // had made (no clock left running, no turn announced), the program goes
    // on, and once the file is back the next start gives a clean game.
    void startWithoutAMediaFileFailsCleanly()
    {
        QFETCH(QString, file);
        QFETCH(int, players);
        QFETCH(bool, halved);
        GameFixture::Options options;
        options.players = players;
        m_game = std::make_unique<GameFixture>(options);
        const QString path = m_game->dir.filePath(file);
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray content = original.readAll();
        original.close();
        QVERIFY(QFile::remove(path));
        if (halved)
            m_game->dir.write(file, content.left(content.size() / 2));

        m_game->start();
        QCOMPARE(m_game->errors.texts.size(), 1);
        QVERIFY2(m_game->errors.texts[0].contains(file), qPrintable(m_game->errors.texts[0]));
        verifyNoGame();
        QVERIFY(!NaechsterSpieler->isVisible());
        QCOMPARE(HandlerGuard::depth(), 0);

        m_game->dir.write(file, content);
        m_game->start();
        QCOMPARE(m_game->errors.texts.size(), 1);
        QVERIFY(screen()->SpielLaeuft());
        QVERIFY(screen()->isVisible());
        QCOMPARE(screen()->Testfeld->findChildren<ShapeControl *>().size(), 3);
        QCOMPARE(screen()->GroupBox1->findChildren<ImageControl *>().size(), 12);
        QCOMPARE(screen()->findChildren<QProgressBar *>().size(), 11 * players);
        QCOMPARE(visibleIcons(), range(0, 9));
        QCOMPARE(screen()->AktiverSpieler, 1);
        GameFixture::endClockUnit();
        QCOMPARE(screen()->VerbrauchteUhren, 1);
    }

    // A clock unit that ends during a reveal is handled after the handler
    // that revealed, as a normal end of a unit.
    void unitEndingInARevealIsHandledAfterIt()
    {
        startGame();
        Pause::Shorten pause(20);
        int clocksDuringPause = -1;
        QTimer::singleShot(0, screen(), [&] {
            GameFixture::endClockUnit();
            clocksDuringPause = screen()->VerbrauchteUhren;
        });
        m_game->clickField();
        QCOMPARE(clocksDuringPause, 0);
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        QCOMPARE(visibleIcons(), range(1, 9));
    }

    // The real clock: a unit of a fast clip that ends while a press is being
    // handled is counted only after the handler, once.
    void unitEndingInAPressHandlerIsHandledAfterIt()
    {
        GameFixture::Options options;
        options.clockMicrosecondsPerFrame = gamemedia::FastFrameMicroseconds;
        m_game = std::make_unique<GameFixture>(options);
        m_game->start();
        int before = -1;
        int inHandler = -1;

        HandlerGuard::run([&] {
            before = screen()->VerbrauchteUhren;
            screen()->TestfeldClick(screen()->Testfeld);
            // The clip has ended by itself; its stop event waits in the queue.
            QVERIFY(QTest::qWaitFor([&] { return !screen()->Uhr->isPlaying(); }, 10000));
            QVERIFY(HandlerGuard::pendingCount() > 0);
            inHandler = screen()->VerbrauchteUhren;
        });
        QCOMPARE(inHandler, before);
        QCOMPARE(screen()->VerbrauchteUhren, before + 1 < 9 ? before + 1 : 0);
        QCOMPARE(HandlerGuard::pendingCount(), 0);
        QVERIFY(screen()->Uhr->isPlaying());
    }

    // Presses made during a reveal wait in the queue and are judged after
    // it, against the new pair at the place where they were made.
    void pressDuringARevealIsJudgedAgainstTheNewPair()
    {
        startGame();
        Pause::Shorten pause(20);
        // The next pair: patches 1 and 2, the first at (30 + 50, 30 + 100).
        auto script = std::make_unique<ProcessRandom::Script>(std::initializer_list<quint32>{1, 2, 50, 100});
        const int brighter = Tafeln[1]->Modus > Tafeln[2]->Modus ? 1 : 2;
        const QPoint inField(brighter == 1 ? 80 + 37 : 155 + 37, 130 + 37);
        const QPoint inWindow = screen()->Testfeld->mapTo(screen(), inField);
        QTimer::singleShot(0, screen(), [&] {
            QWindow *window = screen()->window()->windowHandle();
            const QPointF position(inWindow);
            const QPointF global = window->mapToGlobal(inWindow);
            QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, position, position, global,
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, position, position, global,
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        });
        m_game->clickField();
        QCOMPARE(script->drawsMade(), 4);
        script.reset();
        QCOMPARE(m_game->activePlayer().Fehler, 1);
        QCOMPARE(m_game->activePlayer().Treffer[0], 0);
        QCOMPARE(screen()->ErsteTafel, 1);
        QCOMPARE(screen()->ZweiteTafel, 2);
        QTRY_COMPARE(m_game->activePlayer().Treffer[0], 1);
        QCOMPARE(m_game->activePlayer().Fehler, 1);
    }
};

QTEST_MAIN(GameCourseTest)
#include "tst_gamecourse.moc"
