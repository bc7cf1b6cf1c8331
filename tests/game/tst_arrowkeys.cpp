#include "tests/support/GameFixtures.h"

#include "game/GradeTable.h"
#include "platform/runtime/ProcessRandom.h"

#include <QApplication>
#include <QKeyEvent>

// Answering with the arrow keys: Left presses the left patch of the pair on
// show, Right the right one, exactly as the mouse would; every other key,
// every other screen and every moment without a pair on show takes none.
class ArrowKeysTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GameFixture> m_game;

    TFarbabmusterung *screen() const { return m_game->screen(); }
    TSpieler &player() const { return m_game->activePlayer(); }

    void startGame(int grade = 0, int players = 1)
    {
        GameFixture::Options options;
        options.grade = grade;
        options.players = players;
        m_game = std::make_unique<GameFixture>(options);
        m_game->start();
        QVERIFY(screen()->SpielLaeuft());
        // The game screen comes in front of a next-player screen shown
        // before it; the window system activates it a moment later.
        QTRY_VERIFY(screen()->isActiveWindow());
    }

    // Puts patches first and second on show, in this order, the first at
    // 30 + 40 from the field's left edge.
    void showPair(int first, int second) const
    {
        ProcessRandom::Script script{quint32(first), quint32(second), 40, 100, 200, 0, 0, 0};
        screen()->NeuesPaar();
        QCOMPARE(screen()->ErsteTafel, first);
        QCOMPARE(screen()->ZweiteTafel, second);
        QCOMPARE(Tafeln[first]->Flaeche->x(), 70);
        QVERIFY(Tafeln[second]->Flaeche->x() > 70);
    }

    static int selected()
    {
        int index = -1;
        for (int i = 0; i < 3; ++i) {
            if (Tafeln[i]->Gewaehlt)
                index = index < 0 ? i : 3;
        }
        return index;
    }

    // What an answer changes; equal before and after a key means no answer.
    struct Record
    {
        std::int32_t points;
        std::int32_t hits;
        std::int32_t errors;
        std::uint64_t draws;
        bool operator==(const Record &) const = default;
    };
    Record record() const
    {
        return {player().Punkte, player().Treffer[0], player().Fehler, ProcessRandom::drawCount()};
    }

private slots:
    void cleanup() { m_game.reset(); }

    void arrowPressesThePatchOnItsSide_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("swapped"); // the pair stands the other way round
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pressed");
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
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, swapped);
        QFETCH(int, key);
        QFETCH(int, pressed);
        startGame(grade);
        showPair(first, second);
        if (swapped) {
            std::swap(Tafeln[first]->Links, Tafeln[second]->Links);
            Tafeln[first]->Positioniere();
            Tafeln[second]->Positioniere();
        }
        const int other = pressed == first ? second : first;
        const bool right = Tafeln[pressed]->Modus > Tafeln[other]->Modus;
        const std::uint64_t drawsBefore = ProcessRandom::drawCount();

        GameFixture::type(Qt::Key(key));

        QCOMPARE(selected(), pressed);
        const int step = GradeTable::grades[grade].points;
        QCOMPARE(player().Punkte, right ? step : -step);
        QCOMPARE(player().Treffer[0], right ? 1 : 0);
        QCOMPARE(player().Fehler, right ? 0 : 1);
        QVERIFY(ProcessRandom::drawCount() > drawsBefore); // a new pair
        QVERIFY(m_game->first().Flaeche->isVisibleTo(screen()));
        QVERIFY(m_game->second().Flaeche->isVisibleTo(screen()));
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
    }

    // A key that waits through a reveal answers the pair that the reveal
    // brought, on its side of the field.
    void keyDuringARevealAnswersTheNextPair()
    {
        startGame();
        Pause::Shorten pause(20);
        showPair(0, 2);
        const bool firstOnTheRightIsRight = Tafeln[2]->Modus > Tafeln[0]->Modus;
        // The next pair: patches 1 and 2, patch 1 on the left.
        auto script = std::make_unique<ProcessRandom::Script>(std::initializer_list<quint32>{1, 2, 50, 100});
        const bool leftIsRight = Tafeln[1]->Modus > Tafeln[2]->Modus;
        QTimer::singleShot(0, screen(), [&] {
            QWindow *window = screen()->window()->windowHandle();
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
        });
        // To the focused button: unlike a key to the window, this handles no
        // further events once the answer is done.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(script->drawsMade(), 4);
        script.reset();
        QCOMPARE(screen()->ErsteTafel, 1);
        QCOMPARE(screen()->ZweiteTafel, 2);
        QCOMPARE(player().Treffer[0] + player().Fehler, 1);
        QCOMPARE(player().Treffer[0], firstOnTheRightIsRight ? 1 : 0);

        QTRY_COMPARE(player().Treffer[0] + player().Fehler, 2);
        QCOMPARE(player().Treffer[0], int(firstOnTheRightIsRight) + int(leftIsRight));
        QCOMPARE(Tafeln[1]->Gewaehlt, 1);
    }

    // A key held down answers once, as a held mouse button does: the
    // keyboard's repeats are no presses, nor do they move the focus.
    void heldKeyAnswersOnce()
    {
        startGame();
        QWindow *window = QGuiApplication::focusWindow();
        QCOMPARE(window, screen()->window()->windowHandle());
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        for (int i = 0; i < 3; ++i) {
            qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
            qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        }
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::processEvents();
        QCOMPARE(player().Treffer[0] + player().Fehler, 1);
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
    }

    void otherKeysDoNotAnswer_data()
    {
        QTest::addColumn<int>("key");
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
        QFETCH(int, key);
        QFETCH(int, modifiers);
        startGame();
        const Record before = record();
        GameFixture::type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(record() == before);
        QVERIFY(screen()->SpielLaeuft());
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
    }

    void backButtonKeepsItsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    // "Zurück" has the focus from the start and keeps it while the arrows
    // answer; Space and Enter press it as before and end the game.
    void backButtonKeepsItsKeys()
    {
        QFETCH(int, key);
        startGame();
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QCOMPARE(player().Treffer[0] + player().Fehler, 2);
        QCOMPARE(QApplication::focusWidget(), screen()->Ende);

        GameFixture::type(Qt::Key(key));
        QVERIFY(!screen()->SpielLaeuft());
        QVERIFY(!screen()->isVisible());
        QVERIFY(m_game->errors.texts.isEmpty());
    }

    // Without a pair on show (the field is empty, as while a press is
    // judged) the arrows do nothing.
    void noPairOnShowTakesNoAnswer()
    {
        startGame();
        m_game->first().Flaeche->hide();
        const Record before = record();
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QVERIFY(record() == before);
        QCOMPARE(selected(), -1);
    }

    void noGameTakesNoAnswer_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("before the first game") << false;
        QTest::newRow("after a game") << true;
    }
    // With no game running the arrows do nothing, even on the game screen
    // in front.
    void noGameTakesNoAnswer()
    {
        QFETCH(bool, playing);
        m_game = std::make_unique<GameFixture>();
        if (playing) {
            m_game->start();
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
        QVERIFY(m_game->errors.texts.isEmpty());
    }

    // Two players use the same keys, each in their own turn. While the
    // next-player screen is in front the keys belong to it and answer
    // nothing; its Ok gives the keyboard back to the game screen, where they
    // answer for the player whose turn it is.
    void bothPlayersAnswerWithTheSameKeys()
    {
        startGame(0, 2);
        GameFixture::type(m_game->arrowFor(m_game->brighter()));
        QCOMPARE(m_game->player(0).Treffer[0], 1);

        screen()->VerbrauchteUhren = 8;
        GameFixture::endClockUnit();
        QCOMPARE(screen()->AktiverSpieler, 2);
        QVERIFY(QTest::qWaitForWindowActive(NaechsterSpieler));
        const Record before = record();
        GameFixture::type(Qt::Key_Left);
        GameFixture::type(Qt::Key_Right);
        QTest::keyClick(screen(), Qt::Key_Left); // not to the screen that lacks the keyboard either
        QVERIFY(record() == before);
        QVERIFY(NaechsterSpieler->isVisible());

        GameFixture::type(Qt::Key_Return); // its Ok
        QVERIFY(!NaechsterSpieler->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(screen()));
        GameFixture::type(m_game->arrowFor(m_game->darker()));
        GameFixture::type(m_game->arrowFor(m_game->brighter()));
        QCOMPARE(m_game->player(1).Treffer[0], 1);
        QCOMPARE(m_game->player(1).Fehler, 1);
        QCOMPARE(m_game->player(0).Treffer[0], 1);
        QCOMPARE(m_game->player(0).Fehler, 0);
    }
};

QTEST_MAIN(ArrowKeysTest)
#include "tst_arrowkeys.moc"
