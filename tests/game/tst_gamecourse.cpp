#include "tests/support/GameFixtures.h"

#include "game/MediaFiles.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/ProcessRandom.h"

#include <QLabel>
#include <QProgressBar>

// The course of a game: its start and end, the clock with its icons, the
// change of turns, a start that fails, and the order in which clock events
// and handlers meet.
class SpielablaufTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GameFixture> m_spiel;

    TFarbabmusterung *screen() const { return m_spiel->screen(); }

    void startGame(int players = 1, int grade = 0)
    {
        GameFixture::Options options;
        options.players = players;
        options.grade = grade;
        m_spiel = std::make_unique<GameFixture>(options);
        m_spiel->start();
        QVERIFY(screen()->SpielLaeuft());
    }

    static QList<int> visibleIcons()
    {
        QList<int> sichtbar;
        for (int i = 0; i < 12; ++i) {
            if (Uhren[i]->isVisibleTo(Farbabmusterung->GroupBox1))
                sichtbar.append(i);
        }
        return sichtbar;
    }

    static QList<int> range(int from, int to)
    {
        QList<int> zahlen;
        for (int i = from; i < to; ++i)
            zahlen.append(i);
        return zahlen;
    }

    static QColor titleColour(const TSpieler &spieler) { return spieler.Titel->palette().color(QPalette::Window); }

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
        for (const TTafel *tafel : Tafeln)
            QVERIFY(tafel == nullptr);
        QCOMPARE(gameControlsLeft(), 0);
    }

private slots:
    void cleanup() { m_spiel.reset(); }

    // A new game: three patches, a panel per player, the first player
    // active at step 14, twelve icons of which 0 to 8 show, the clock
    // running its first unit, and the screen on show.
    void startSetsUpAFreshGame()
    {
        startGame(2);
        QVERIFY(screen()->isVisible());
        for (const TTafel *tafel : Tafeln) {
            QVERIFY(tafel);
            QCOMPARE(tafel->Flaeche->parentWidget(), screen()->Testfeld);
        }
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(Konfiguration->Farbabstand, 14);
        QVERIFY(!BossModus);
        QCOMPARE(m_spiel->player(0).Rahmen->geometry().left(), 435);
        QCOMPARE(m_spiel->player(1).Rahmen->geometry().left(), 595);
        QCOMPARE(titleColour(m_spiel->player(0)), toQColor(TitelBlau));
        QCOMPARE(titleColour(m_spiel->player(1)), toQColor(clBtnFace));
        QCOMPARE(m_spiel->player(0).Rahmen->palette().color(QPalette::WindowText), toQColor(clRed));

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
        m_spiel = std::make_unique<GameFixture>(options);
        ProcessRandom::Script script{1, 2, 3, 0, 0, 1, 0, 1, 0, 0, 0, 7, 8, 9};
        m_spiel->start();
        QCOMPARE(script.drawsMade(), 14);
        QCOMPARE(script.overruns(), 0);
        QCOMPARE(screen()->Feldfarbe(), packColour(7, 8, 9));
    }

    // Each unit's end hides one more icon, from icon 0 on, column by column,
    // brings a new pair and starts the clock again.
    void clockUnitsHideTheIconsInOrder()
    {
        startGame();
        for (int einheit = 1; einheit <= 8; ++einheit) {
            const PackedColour basis = Tafeln[1]->Farbe;
            ProcessRandom::Script script{0, 2, 5, 6};
            GameFixture::endClockUnit();
            QCOMPARE(script.drawsMade(), 4); // a pair of the same set
            QCOMPARE(Tafeln[1]->Farbe, basis);
            QCOMPARE(screen()->VerbrauchteUhren, einheit);
            QCOMPARE(visibleIcons(), range(einheit, 9));
            QVERIFY(screen()->Uhr->isPlaying());
            QCOMPARE(UhrAngehalten, 0);
        }
    }

    // With one player the ninth unit hands the turn back to the same player:
    // no next-player screen, nine fresh icons, a new colour set.
    void onePlayerKeepsTheTurn()
    {
        startGame();
        m_spiel->player(0).Level = 4;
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
        m_spiel->player(1).Level = 3;
        for (int i = 0; i < 9; ++i)
            GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 2);
        QVERIFY(NaechsterSpieler->isVisible());
        QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Bernd ist an der Reihe "));
        QCOMPARE(titleColour(m_spiel->player(0)), toQColor(clBtnFace));
        QCOMPARE(titleColour(m_spiel->player(1)), toQColor(TitelBlau));
        QCOMPARE(m_spiel->player(1).Rahmen->palette().color(QPalette::WindowText), toQColor(clRed));
        QCOMPARE(Konfiguration->Farbabstand, 12);
        QCOMPARE(visibleIcons(), range(0, 9));

        NaechsterSpieler->hide();
        for (int i = 0; i < 9; ++i)
            GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 1);
        QVERIFY(NaechsterSpieler->isVisible());
        QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Anna ist an der Reihe "));
        QCOMPARE(titleColour(m_spiel->player(0)), toQColor(TitelBlau));
        QCOMPARE(titleColour(m_spiel->player(1)), toQColor(clBtnFace));
        QCOMPARE(Konfiguration->Farbabstand, 14);
    }

    // A forfeited clock vanishes together with the unit's own clock when the
    // unit ends, not before.
    void forfeitVanishesWithTheUnitsOwnClock()
    {
        startGame();
        for (int i = 0; i < 6; ++i)
            m_spiel->clickField();
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        QCOMPARE(visibleIcons(), range(0, 9));
        GameFixture::endClockUnit();
        QCOMPARE(screen()->VerbrauchteUhren, 2);
        QCOMPARE(visibleIcons(), range(2, 9));
    }

    void turnEndsAfterTheUnitThatReachesNine_data()
    {
        QTest::addColumn<int>("einheiten");
        QTest::addColumn<int>("verwirkt");
        QTest::addColumn<QList<int>>("vorDemEnde");
        QTest::newRow("forfeit reaches 9") << 8 << 1 << range(8, 9);
        QTest::newRow("forfeits carry past 9") << 7 << 4 << range(7, 9);
        QTest::newRow("forfeits carry past 12") << 1 << 12 << range(1, 9);
    }
    // The count may pass 9 by forfeits; the turn ends at the end of the
    // next unit, and only the twelve icons there are are ever touched.
    void turnEndsAfterTheUnitThatReachesNine()
    {
        QFETCH(int, einheiten);
        QFETCH(int, verwirkt);
        QFETCH(QList<int>, vorDemEnde);
        startGame(2);
        for (int i = 0; i < einheiten; ++i)
            GameFixture::endClockUnit();
        for (int i = 0; i < 6 * verwirkt; ++i)
            m_spiel->clickField();
        QCOMPARE(screen()->VerbrauchteUhren, einheiten + verwirkt);
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(visibleIcons(), vorDemEnde);
        GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 2);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(visibleIcons(), range(0, 9));
    }

    void backButtonEndsTheGameWithoutCountingAClock_data()
    {
        QTest::addColumn<bool>("vonAussen");
        QTest::newRow("Zurück") << false;
        QTest::newRow("closed from outside") << true;
    }
    // The back button, and likewise a close of the screen from outside (the
    // window manager's), stops the clock without counting a clock and ends
    // the game: everything of it goes, the screen is hidden, and no turn is
    // announced afterwards.
    void backButtonEndsTheGameWithoutCountingAClock()
    {
        QFETCH(bool, vonAussen);
        startGame(2);
        NaechsterSpieler->hide();
        GameFixture::endClockUnit();
        if (vonAussen)
            QVERIFY(closeFromOutside(screen()));
        else
            QTest::mouseClick(screen()->Ende, Qt::LeftButton);
        QCOMPARE(UhrAngehalten, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        verifyNoGame();
        QVERIFY(m_spiel->errors.texts.isEmpty());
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
        bool laeuftInDerPause = false;
        QTimer::singleShot(0, screen(), [&] {
            closeFromOutside(screen());
            laeuftInDerPause = screen()->SpielLaeuft() && screen()->isVisible() && Tafeln[0] != nullptr;
        });
        m_spiel->clickField();
        QVERIFY(laeuftInDerPause);
        verifyNoGame();
        QVERIFY(m_spiel->errors.texts.isEmpty());
    }

    // While the winner screen is up the back button cannot be pressed, and a
    // close of the game screen is refused likewise; the win ends the game.
    void closeBehindTheWinnerScreenIsRefused()
    {
        startGame();
        m_spiel->activePlayer().Level = 10;
        m_spiel->activePlayer().Treffer[9] = 4;
        bool laeuftNochHinterDemSieger = false;
        WinnerScreenCloser closer([&] {
            closeFromOutside(screen());
            laeuftNochHinterDemSieger = screen()->SpielLaeuft() && screen()->isVisible();
        });
        m_spiel->pressBrighter();
        QCOMPARE(closer.shown, 1);
        QVERIFY(laeuftNochHinterDemSieger);
        verifyNoGame();
        QVERIFY(m_spiel->errors.texts.isEmpty());
    }

    // A new game after the back button starts with fresh players (0 points,
    // level 1), the first player active, step 14 and the answer display off.
    void newGameAfterTheBackButtonStartsAfresh()
    {
        startGame(2);
        GameFixture::endClockUnit();
        screen()->Spielerwechsel();
        m_spiel->player(1).Level = 6;
        m_spiel->pressBrighter();
        m_spiel->clickField();
        QTest::mouseClick(screen()->Boss, Qt::LeftButton);
        QVERIFY(BossModus);
        QTest::mouseClick(screen()->Ende, Qt::LeftButton);
        verifyNoGame();

        m_spiel->start();
        QVERIFY(screen()->SpielLaeuft());
        QCOMPARE(screen()->AktiverSpieler, 1);
        QCOMPARE(screen()->VerbrauchteUhren, 0);
        QCOMPARE(Konfiguration->Farbabstand, 14);
        QVERIFY(!BossModus);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(m_spiel->player(i).Punkte, 0);
            QCOMPARE(m_spiel->player(i).Level, 1);
            QCOMPARE(m_spiel->player(i).Fehler, 0);
            QCOMPARE(m_spiel->player(i).Treffer[0], 0);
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
        QVERIFY(m_spiel->errors.texts.isEmpty());
        verifyNoGame();
    }

    void startWithoutAMediaFileFailsCleanly_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("halbiert"); // cut in half instead of missing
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
        QFETCH(QString, datei);
        QFETCH(int, players);
        QFETCH(bool, halbiert);
        GameFixture::Options options;
        options.players = players;
        m_spiel = std::make_unique<GameFixture>(options);
        const QString pfad = m_spiel->dir.filePath(datei);
        QFile original(pfad);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray inhalt = original.readAll();
        original.close();
        QVERIFY(QFile::remove(pfad));
        if (halbiert)
            m_spiel->dir.write(datei, inhalt.left(inhalt.size() / 2));

        m_spiel->start();
        QCOMPARE(m_spiel->errors.texts.size(), 1);
        QVERIFY2(m_spiel->errors.texts[0].contains(datei), qPrintable(m_spiel->errors.texts[0]));
        verifyNoGame();
        QVERIFY(!NaechsterSpieler->isVisible());
        QCOMPARE(HandlerGuard::depth(), 0);

        m_spiel->dir.write(datei, inhalt);
        m_spiel->start();
        QCOMPARE(m_spiel->errors.texts.size(), 1);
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
        int uhrenInDerPause = -1;
        QTimer::singleShot(0, screen(), [&] {
            GameFixture::endClockUnit();
            uhrenInDerPause = screen()->VerbrauchteUhren;
        });
        m_spiel->clickField();
        QCOMPARE(uhrenInDerPause, 0);
        QCOMPARE(screen()->VerbrauchteUhren, 1);
        QCOMPARE(visibleIcons(), range(1, 9));
    }

    // The real clock: a unit of a fast clip that ends while a press is being
    // handled is counted only after the handler, once.
    void unitEndingInAPressHandlerIsHandledAfterIt()
    {
        GameFixture::Options options;
        options.clockMicrosecondsPerFrame = gamemedia::FastFrameMicroseconds;
        m_spiel = std::make_unique<GameFixture>(options);
        m_spiel->start();
        int vorher = -1;
        int imHandler = -1;
        
        HandlerGuard::run([&] {
            vorher = screen()->VerbrauchteUhren;
            screen()->TestfeldClick(screen()->Testfeld);
            // The clip has ended by itself; its stop event waits in the queue.
            QVERIFY(QTest::qWaitFor([&] { return !screen()->Uhr->isPlaying(); }, 10000));
            QVERIFY(HandlerGuard::pendingCount() > 0);
            imHandler = screen()->VerbrauchteUhren;
        });
        QCOMPARE(imHandler, vorher);
        QCOMPARE(screen()->VerbrauchteUhren, vorher + 1 < 9 ? vorher + 1 : 0);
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
        const int besser = Tafeln[1]->Modus > Tafeln[2]->Modus ? 1 : 2;
        const QPoint imFeld(besser == 1 ? 80 + 37 : 155 + 37, 130 + 37);
        const QPoint imFenster = screen()->Testfeld->mapTo(screen(), imFeld);
        QTimer::singleShot(0, screen(), [&] {
            QWindow *fenster = screen()->windowHandle();
            const QPointF stelle(imFenster);
            const QPointF global = fenster->mapToGlobal(imFenster);
            QCoreApplication::postEvent(fenster, new QMouseEvent(QEvent::MouseButtonPress, stelle, stelle, global,
                                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(fenster, new QMouseEvent(QEvent::MouseButtonRelease, stelle, stelle, global,
                                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        });
        m_spiel->clickField();
        QCOMPARE(script->drawsMade(), 4);
        script.reset();
        QCOMPARE(m_spiel->activePlayer().Fehler, 1);
        QCOMPARE(m_spiel->activePlayer().Treffer[0], 0);
        QCOMPARE(screen()->ErsteTafel, 1);
        QCOMPARE(screen()->ZweiteTafel, 2);
        QTRY_COMPARE(m_spiel->activePlayer().Treffer[0], 1);
        QCOMPARE(m_spiel->activePlayer().Fehler, 1);
    }
};

QTEST_MAIN(SpielablaufTest)
#include "tst_spielablauf.moc"
