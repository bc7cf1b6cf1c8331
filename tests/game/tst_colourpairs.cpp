#include "tests/support/GameFixtures.h"

#include "platform/runtime/ProcessRandom.h"

#include <QLabel>

// Colour sets and pairs on the play field: the order and number of random
// draws, where the two patches go, the reveal, the field's background and
// the hidden answer display.
class ColourPairsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GameFixture> m_game;

    TFarbabmusterung *screen() const { return m_game->screen(); }

    void startGame(int grade)
    {
        GameFixture::Options options;
        options.grade = grade;
        m_game = std::make_unique<GameFixture>(options);
        m_game->start();
        QVERIFY(screen()->SpielLaeuft());
    }

    static bool shown(const QWidget *control) { return control->isVisibleTo(Farbabmusterung->Testfeld); }

private slots:
    void cleanup() { m_game.reset(); }

    void newColourSetDrawsInOrder_data()
    {
        QTest::addColumn<quint32>("signDraw");
        QTest::addColumn<int>("a");
        QTest::newRow("even: patch 0 up") << quint32(4) << 1;
        QTest::newRow("odd: patch 0 down") << quint32(3) << -1;
    }
    // Base colour (red, green, blue), the sign, patch 0's channel, patch 2's
    // channel, the first index, the second (drawn again while it hits the
    // first), the left and the top: eleven draws here, nothing more.
    void newColourSetDrawsInOrder()
    {
        QFETCH(quint32, signDraw);
        QFETCH(int, a);
        startGame(0);
        ProcessRandom::Script script{10, 20, 30, signDraw, 1, 0, 2, 5, 0, 40, 100};
        screen()->NeueFarben();
        QCOMPARE(script.drawsMade(), 11);
        QCOMPARE(script.overruns(), 0);

        const TTafel &basis = *Tafeln[1];
        QCOMPARE(basis.Modus, 0);
        QCOMPARE(QList<int>({basis.Rot, basis.Gruen, basis.Blau}), QList<int>({24, 34, 44}));
        QCOMPARE(Tafeln[0]->Modus, a);
        QCOMPARE(QList<int>({Tafeln[0]->Rot, Tafeln[0]->Gruen, Tafeln[0]->Blau}), QList<int>({24, 34 + 14 * a, 44}));
        QCOMPARE(Tafeln[2]->Modus, -a);
        QCOMPARE(QList<int>({Tafeln[2]->Rot, Tafeln[2]->Gruen, Tafeln[2]->Blau}), QList<int>({24 - 14 * a, 34, 44}));

        QCOMPARE(screen()->ErsteTafel, 2);
        QCOMPARE(screen()->ZweiteTafel, 0);
        QCOMPARE(Tafeln[2]->Links, 70);
        QCOMPARE(Tafeln[2]->Oben, 130);
        QCOMPARE(Tafeln[0]->Links, 145);
        QCOMPARE(Tafeln[0]->Oben, 130);
    }

    void pairIsTwoDifferentPatches_data()
    {
        QTest::addColumn<QList<quint32>>("indexDraws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("zweite");
        QTest::newRow("0, 1") << QList<quint32>{0, 1} << 0 << 1;
        QTest::newRow("1, 0") << QList<quint32>{1, 3} << 1 << 0;
        QTest::newRow("2, 1 after one repeat") << QList<quint32>{2, 2, 1} << 2 << 1;
        QTest::newRow("0, 2 after three repeats") << QList<quint32>{0, 0, 3, 6, 5} << 0 << 2;
    }
    // The second index is drawn again while it hits the first; the colour
    // set stays as it was.
    void pairIsTwoDifferentPatches()
    {
        QFETCH(QList<quint32>, indexDraws);
        startGame(0);
        const PackedColour colours[3] = {Tafeln[0]->Farbe, Tafeln[1]->Farbe, Tafeln[2]->Farbe};
        std::vector<quint32> draws(indexDraws.begin(), indexDraws.end());
        draws.insert(draws.end(), {7, 9});
        ProcessRandom::Script script(draws);
        screen()->NeuesPaar();
        QCOMPARE(script.drawsMade(), int(draws.size()));
        QCOMPARE(script.overruns(), 0);
        QTEST(int(screen()->ErsteTafel), "first");
        QTEST(int(screen()->ZweiteTafel), "zweite");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Tafeln[i]->Farbe, colours[i]);
        QVERIFY(Tafeln[screen()->ErsteTafel]->Modus != Tafeln[screen()->ZweiteTafel]->Modus);
    }

    void placementFollowsTheGrade_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QList<quint32>>("draws");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        // Draws after the two indices 0, 1: left, top, [own top], [red, green, blue].
        QTest::newRow("touching, one top") << 0 << QList<quint32>{151, 370} << QPoint(181, 400) << QPoint(256, 400);
        QTest::newRow("touching, lowest") << 1 << QList<quint32>{0, 0, 1, 2, 3} << QPoint(30, 30) << QPoint(105, 30);
        QTest::newRow("gap, own top") << 2 << QList<quint32>{151, 370, 0} << QPoint(181, 400) << QPoint(286, 30);
        QTest::newRow("gap, one top") << 3 << QList<quint32>{10, 20, 1, 2, 3} << QPoint(40, 50) << QPoint(145, 50);
        QTest::newRow("gap, own top, modulo")
            << 4 << QList<quint32>{152, 371, 370 + 371, 1, 2, 3} << QPoint(30, 30) << QPoint(135, 400);
    }
    // The first patch's left in 30..181 and top in 30..400; the second
    // touches it or keeps a 30-pixel gap, shares its top or gets its own;
    // shapes, labels and animations end up at the patch's place.
    void placementFollowsTheGrade()
    {
        QFETCH(int, grade);
        QFETCH(QList<quint32>, draws);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        startGame(grade);
        std::vector<quint32> allDraws{0, 1};
        allDraws.insert(allDraws.end(), draws.begin(), draws.end());
        ProcessRandom::Script script(allDraws);
        screen()->NeuesPaar();
        QCOMPARE(script.drawsMade(), int(allDraws.size()));
        QCOMPARE(script.overruns(), 0);

        const TTafel &p = *Tafeln[0];
        const TTafel &q = *Tafeln[1];
        QCOMPARE(QPoint(p.Links, p.Oben), first);
        QCOMPARE(QPoint(q.Links, q.Oben), second);
        for (const TTafel *patch : {&p, &q}) {
            QCOMPARE(patch->Flaeche->pos(), QPoint(patch->Links, patch->Oben));
            QCOMPARE(patch->Animation->pos(), QPoint(patch->Links, patch->Oben));
            QCOMPARE(patch->Beschriftung->pos(), QPoint(patch->Links + 25, patch->Oben));
            QVERIFY(shown(patch->Flaeche));
            QVERIFY(!shown(patch->Animation));
            QVERIFY(!shown(patch->Beschriftung));
            // The pair stays inside the field.
            QVERIFY(screen()->Testfeld->rect().contains(patch->Flaeche->geometry()));
        }
        QVERIFY(!shown(Tafeln[2]->Flaeche));
    }

    // Without room to spare nothing is drawn for a place: both patches stand
    // at 30 from the edges.
    void placementInAFieldWithoutRoomDrawsNothing()
    {
        startGame(4);
        screen()->Testfeld->resize(255, 105);
        ProcessRandom::Script script{1, 2, 9, 9, 9};
        screen()->Platzieren(1, 2);
        QCOMPARE(script.drawsMade(), 0);
        QCOMPARE(QPoint(Tafeln[1]->Links, Tafeln[1]->Oben), QPoint(30, 30));
        QCOMPARE(QPoint(Tafeln[2]->Links, Tafeln[2]->Oben), QPoint(135, 30));
    }

    void backgroundFollowsTheGrade_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QList<quint32>>("colourDraws");
        QTest::addColumn<PackedColour>("colour");
        QTest::newRow("plain field") << 0 << QList<quint32>{} << clBtnFace;
        QTest::newRow("random, highest") << 1 << QList<quint32>{254, 255, 509} << packColour(254, 0, 254);
        QTest::newRow("random, mixed") << 3 << QList<quint32>{1, 2, 3} << packColour(1, 2, 3);
    }
    // A random background is red, green, blue, each below 255: no channel is
    // ever 255. Without it the field goes back to the button face colour.
    void backgroundFollowsTheGrade()
    {
        QFETCH(int, grade);
        QFETCH(QList<quint32>, colourDraws);
        QFETCH(PackedColour, colour);
        startGame(grade);
        std::vector<quint32> allDraws{0, 1, 0, 0};
        allDraws.insert(allDraws.end(), colourDraws.begin(), colourDraws.end());
        ProcessRandom::Script script(allDraws);
        screen()->NeuesPaar();
        QCOMPARE(script.drawsMade(), int(allDraws.size()));
        QCOMPARE(screen()->Feldfarbe(), colour);
        QCOMPARE(screen()->Testfeld->palette().color(QPalette::Window), toQColor(colour));
    }

    // A grade without a random background sets the field back after a pair
    // of one with it.
    void plainGradeResetsARandomBackground()
    {
        startGame(1);
        {
            ProcessRandom::Script script{0, 1, 0, 0, 7, 8, 9};
            screen()->NeuesPaar();
        }
        QCOMPARE(screen()->Feldfarbe(), packColour(7, 8, 9));
        Konfiguration->WendeVorgabeAn(0);
        screen()->NeuesPaar();
        QCOMPARE(screen()->Feldfarbe(), clBtnFace);
    }

    // During the 500 ms wait only the pair's animations are on show and
    // playing; afterwards only the pair's shapes.
    void revealShowsOnlyTheAnimationsMeanwhile()
    {
        startGame(0);
        Pause::Shorten pause(30);
        ProcessRandom::Script script{2, 0, 0, 0};
        bool checked = false;
        QTimer::singleShot(0, screen(), [&] {
            checked = true;
            for (int i = 0; i < 3; ++i) {
                const bool inPair = i != 1;
                QCOMPARE(shown(Tafeln[i]->Animation), inPair);
                if (inPair)
                    QVERIFY(Tafeln[i]->Animation->isPlaying());
                QVERIFY(!shown(Tafeln[i]->Flaeche));
                QVERIFY(!shown(Tafeln[i]->Beschriftung));
            }
        });
        screen()->NeuesPaar();
        QVERIFY(checked);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!shown(Tafeln[i]->Animation));
            QCOMPARE(shown(Tafeln[i]->Flaeche), i != 1);
        }
    }

    // The hot spot shows all three labels, also that of the patch not on
    // show; the next pair shows only its two; a second click hides them all.
    void hiddenAnswerDisplayShowsTheModes()
    {
        startGame(0);
        {
            ProcessRandom::Script script{0, 2, 0, 0};
            screen()->NeuesPaar();
        }
        QTest::mouseClick(screen()->Boss, Qt::LeftButton);
        QVERIFY(BossModus);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(shown(Tafeln[i]->Beschriftung));
            QCOMPARE(Tafeln[i]->Beschriftung->text(), QString::asprintf("Modus %d      ", Tafeln[i]->Modus));
        }
        {
            ProcessRandom::Script script{1, 2, 0, 0};
            screen()->NeuesPaar();
        }
        QVERIFY(!shown(Tafeln[0]->Beschriftung));
        QVERIFY(shown(Tafeln[1]->Beschriftung));
        QVERIFY(shown(Tafeln[2]->Beschriftung));
        QCOMPARE(Tafeln[1]->Beschriftung->pos(), QPoint(Tafeln[1]->Links + 25, Tafeln[1]->Oben));

        QTest::mouseClick(screen()->Boss, Qt::LeftButton);
        QVERIFY(!BossModus);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!shown(Tafeln[i]->Beschriftung));
    }

    // A click is a press and a release on the hot spot: a press elsewhere
    // released on it, or a right click, switches nothing.
    void hiddenAnswerDisplayNeedsAClickOnTheHotSpot()
    {
        startGame(0);
        QTest::mouseClick(screen()->Boss, Qt::RightButton);
        QVERIFY(!BossModus);
        QTest::mousePress(screen()->Boss, Qt::LeftButton);
        QTest::mouseRelease(screen()->Boss, Qt::LeftButton, {}, QPoint(60, 40));
        QVERIFY(!BossModus);
    }

    // A press on the part of a patch that its mode label covers is neither
    // judged nor a click beside the patches.
    void pressOnAModeLabelCountsForNothing()
    {
        startGame(0);
        QTest::mouseClick(screen()->Boss, Qt::LeftButton);
        const TTafel &first = m_game->first();
        const std::int32_t points = m_game->activePlayer().Punkte;
        const std::int32_t errors = m_game->activePlayer().Fehler;
        const std::uint64_t draws = ProcessRandom::drawCount();
        QTest::mouseClick(first.Beschriftung, Qt::LeftButton);
        QCOMPARE(ProcessRandom::drawCount(), draws);
        QCOMPARE(m_game->activePlayer().Punkte, points);
        QCOMPARE(m_game->activePlayer().Fehler, errors);
    }
};

QTEST_MAIN(ColourPairsTest)
#include "tst_colourpairs.moc"
