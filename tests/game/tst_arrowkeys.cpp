#include "tests/support/GameFixtures.h"

#include "game/GradeTable.h"
#include "platform/runtime/ProcessRandom.h"

#include <QApplication>
#include <QKeyEvent>

// Answering with the arrow keys: Left presses the left patch of the pair on
// show, Right the right one, exactly as the mouse would; every other key,
// every other screen and every moment without a pair on show takes none.
class PfeiltastenTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GameFixture> m_spiel;

    TFarbabmusterung *screen() const { return m_spiel->screen(); }
    TSpieler &player() const { return m_spiel->activePlayer(); }

    void startGame(int grade = 0, int players = 1)
    {
        GameFixture::Options options;
        options.grade = grade;
        options.players = players;
        m_spiel = std::make_unique<GameFixture>(options);
        m_spiel->start();
        QVERIFY(screen()->SpielLaeuft());
        QVERIFY(QTest::qWaitForWindowActive(screen()));
    }

    // Puts patches erste and zweite on show, in this order, the first at
    // 30 + 40 from the field's left edge.
    void showPair(int erste, int zweite) const
    {
        ProcessRandom::Script script{quint32(erste), quint32(zweite), 40, 100, 200, 0, 0, 0};
        screen()->NeuesPaar();
        QCOMPARE(screen()->ErsteTafel, erste);
        QCOMPARE(screen()->ZweiteTafel, zweite);
        QCOMPARE(Tafeln[erste]->Flaeche->x(), 70);
        QVERIFY(Tafeln[zweite]->Flaeche->x() > 70);
    }

    static int gewaehlt()
    {
        int index = -1;
        for (int i = 0; i < 3; ++i) {
            if (Tafeln[i]->Gewaehlt)
                index = index < 0 ? i : 3;
        }
        return index;
    }

    // What an answer changes; equal before and after a key means no answer.
    struct Stand
    {
        std::int32_t punkte;
        std::int32_t treffer;
        std::int32_t fehler;
        std::uint64_t zuege;
        bool operator==(const Stand &) const = default;
    };
    Stand stand() const
    {
        return {player().Punkte, player().Treffer[0], player().Fehler, ProcessRandom::drawCount()};
    }

private slots:
    void cleanup() { m_spiel.reset(); }

    void arrowPressesThePatchOnItsSide_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("zweite");
        QTest::addColumn<bool>("vertauscht"); // the pair stands the other way round
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("gedrueckt");
        QTest::newRow("0 then 2, Left") << 0 << 0 << 2 << false << int(Qt::Key_Left) << 0;
        QTest::newRow("0 then 2, Right") << 0 << 0 << 2 << false << int(Qt::Key_Right) << 2;
        QTest::newRow("2 then 0, Left") << 0 << 2 << 0 << false << int(Qt::Key_Left) << 2;
        QTest::newRow("2 then 0, Right") << 0 << 2 << 0 << false << int(Qt::Key_Right) << 0;
        QTest::newRow("apart, 1 then 0, Left") << 2 << 1 << 0 << false << int(Qt::Key_Left) << 1;
        QTest::newRow("apart, 1 then 0, Right") << 2 << 1 << 0 << false << int(Qt::Key_Right) << 0;
        QTest::newRow("apart, 0 then 1, Left") << 2 << 0 << 1 << false << int(Qt::Key_Left) << 0;
        QTest::newRow("apart, 0 then 1, Right") << 2 << 0 << 1 << false << int(Qt::Key_Right) << 1;
        QTest::newRow("first on the right, Left") << 0 << 0 << 2 << true << int(Qt::Key_Left) << 2;
        QTest::newRow("first on the right, Right") << 0 << 0 << 2 << true << int(Qt::Key_Right) << 0;
    }
    // The key presses the patch standing on its side of the field, judged as
    // a press of the mouse: by Modus, with the grade's points, and a new pair.
    void arrowPressesThePatchOnItsSide()
    {
        QFETCH(int, grade);
        QFETCH(int, erste);
        QFETCH(int, zweite);
        QFETCH(bool, vertauscht);
        QFETCH(int, taste);
        QFETCH(int, gedrueckt);
        startGame(grade);
        showPair(erste, zweite);
        if (vertauscht) {
            std::swap(Tafeln[erste]->Links, Tafeln[zweite]->Links);
            Tafeln[erste]->Positioniere();
            Tafeln[zweite]->Positioniere();
        }
        const int andere = gedrueckt == erste ? zweite : erste;
        const bool richtig = Tafeln[gedrueckt]->Modus > Tafeln[andere]->Modus;
        const std::uint64_t drawsBefore = ProcessRandom::drawCount();

        GameFixture::type(Qt::Key(taste));

        QCOMPARE(gewaehlt(), gedrueckt);
        const int schritt = GradeTable::grades[grade].points;
        QCOMPARE(player().Punkte, richtig ? schritt : -schritt);
        QCOMPARE(player().Treffer[0], richtig ? 1 : 0);
        QCOMPARE(player().Fehler, richtig ? 0 : 1);
        QVERIFY(ProcessRandom::drawCount() > drawsBefore); // a new pair
        QVERIFY(m_spiel->first().Flaeche->isVisibleTo(screen()));
        QVERIFY(m_spiel->second().Flaeche->isVisibleTo(screen()));
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
    }

    // A key that waits through a reveal answers the pair that the reveal
    // brought, on its side of the field.
    void keyDuringARevealAnswersTheNextPair()
    {
        startGame();
        Pause::Shorten pause(20);
        showPair(0, 2);
        const bool ersteRechtsRichtig = Tafeln[2]->Modus > Tafeln[0]->Modus;
        // The next pair: patches 1 and 2, patch 1 on the left.
        auto script = std::make_unique<ProcessRandom::Script>(std::initializer_list<quint32>{1, 2, 50, 100});
        const bool linksRichtig = Tafeln[1]->Modus > Tafeln[2]->Modus;
        QTimer::singleShot(0, screen(), [&] {
            QWindow *fenster = screen()->windowHandle();
            QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
            QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
        });
        // To the focused button: unlike a key to the window, this handles no
        // further events once the answer is done.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(script->drawsMade(), 4);
        script.reset();
        QCOMPARE(screen()->ErsteTafel, 1);
        QCOMPARE(screen()->ZweiteTafel, 2);
        QCOMPARE(player().Treffer[0] + player().Fehler, 1);
        QCOMPARE(player().Treffer[0], ersteRechtsRichtig ? 1 : 0);

        QTRY_COMPARE(player().Treffer[0] + player().Fehler, 2);
        QCOMPARE(player().Treffer[0], int(ersteRechtsRichtig) + int(linksRichtig));
        QCOMPARE(Tafeln[1]->Gewaehlt, 1);
    }

    // A key held down answers once, as a held mouse button does: the
    // keyboard's repeats are no presses, nor do they move the focus.
    void heldKeyAnswersOnce()
    {
        startGame();
        QWindow *fenster = QGuiApplication::focusWindow();
        QCOMPARE(fenster, screen()->windowHandle());
        qt_handleKeyEvent(fenster, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        for (int i = 0; i < 3; ++i) {
            qt_handleKeyEvent(fenster, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
            qt_handleKeyEvent(fenster, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        }
        qt_handleKeyEvent(fenster, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::processEvents();
        QCOMPARE(player().Treffer[0] + player().Fehler, 1);
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
    }

    void otherKeysDoNotAnswer_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier);
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier);
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier);
    }
    // No other key, nor an arrow with a modifier, answers; the game goes on
    // and "Zurück" keeps the focus.
    void otherKeysDoNotAnswer()
    {
        QFETCH(int, taste);
        QFETCH(int, modifiers);
        startGame();
        const Stand vorher = stand();
        GameFixture::type(Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
        QVERIFY(stand() == vorher);
        QVERIFY(screen()->SpielLaeuft());
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
    }

    void backButtonKeepsItsKeys_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    // "Zurück" has the focus from the start and keeps it while the arrows
    // answer; Space and Enter press it as before and end the game.
    void backButtonKeepsItsKeys()
    {
        QFETCH(int, taste);
        startGame();
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QCOMPARE(player().Treffer[0] + player().Fehler, 2);
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);

        GameFixture::type(Qt::Key(taste));
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->isVisible());
        QVERIFY(m_spiel->errors.texts.isEmpty());
    }

    // Without a pair on show (the field is empty, as while a press is
    // judged) the arrows do nothing.
    void noPairOnShowTakesNoAnswer()
    {
        startGame();
        m_spiel->first().Flaeche->hide();
        const Stand vorher = stand();
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QVERIFY(stand() == vorher);
        QCOMPARE(gewaehlt(), -1);
    }

    void noGameTakesNoAnswer_data()
    {
        QTest::addColumn<bool>("gespielt");
        QTest::newRow("before the first game") << false;
        QTest::newRow("after a game") << true;
    }
    // With no game running the arrows do nothing, even on the game screen
    // in front.
    void noGameTakesNoAnswer()
    {
        QFETCH(bool, gespielt);
        m_spiel = std::make_unique<GameFixture>();
        if (gespielt) {
            m_spiel->start();
            QTest::mouseClick(screen()->Ende, Qt::LeftButton);
            QVERIFY(!screen()->SpielLaeuft());
        }
        screen()->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(screen()));
        const std::uint64_t drawsBefore = ProcessRandom::drawCount();
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QCOMPARE(ProcessRandom::drawCount(), drawsBefore);
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(m_spiel->errors.texts.isEmpty());
    }

    // Two players use the same keys, each in their own turn. While the
    // next-player screen is in front the keys belong to it and answer
    // nothing; its Ok gives the keyboard back to the game screen, where they
    // answer for the player whose turn it is.
    void bothPlayersAnswerWithTheSameKeys()
    {
        startGame(0, 2);
        GameFixture::type(m_spiel->arrowFor(m_spiel->brighter()));
        QCOMPARE(m_spiel->player(0).Treffer[0], 1);

        screen()->VerbrauchteUhren = 8;
        GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 2);
        QVERIFY(QTest::qWaitForWindowActive(NaechsterSpieler));
        const Stand vorher = stand();
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QTest::keyClick(screen(), Qt::Key_Left); // not to the screen that lacks the keyboard either
        QVERIFY(stand() == vorher);
        QVERIFY(NaechsterSpieler->isVisible());

        GameFixture::type(Qt::Key_Return); // its Ok
        QVERIFY(!NaechsterSpieler->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(screen()));
        GameFixture::type(m_spiel->arrowFor(m_spiel->darker()));
        GameFixture::type(m_spiel->arrowFor(m_spiel->brighter()));
        QCOMPARE(m_spiel->player(1).Treffer[0], 1);
        QCOMPARE(m_spiel->player(1).Fehler, 1);
        QCOMPARE(m_spiel->player(0).Treffer[0], 1);
        QCOMPARE(m_spiel->player(0).Fehler, 0);
    }
};

QTEST_MAIN(PfeiltastenTest)
#include "tst_pfeiltasten.moc"
