/*
 * Builds the game screen without starting a game and checks the state its constructor leaves
 * behind. Every test makes its own screen, so none depends on another or on their order. Placement
 * is checked from a table: Qt Test runs the check once per row of the matching _data function, and
 * the row's names are turned into widgets through a lookup in the test. Stacking is read from the
 * order of each parent's child list.
 */
#include "game/Farbabmiusterung1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/Centring.h"
#include "platform/sound/SoundPlayer.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The game screen as built at start-up: hidden, centred, and its controls
// where the layout puts them, in their stacking order.
class GameScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void screenIsBuiltHiddenAndCentred()
    {
        // Has to exist before the screen is constructed, since the position is already compared
        // straight after construction.
        const DesktopSizeOverride desktop(QSize(1000, 700));
        TFarbabmusterung screen;
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.size(), QSize(808, 601));
        // Half of the space left over, rounded down: (1000 - 808) / 2 = 96 across and (700 - 601)
        // / 2 = 49.5, so 49, down.
        QCOMPARE(screen.pos(), QPoint(96, 49));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Farbabmusterung"));
        QVERIFY(screen.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!screen.SpielLaeuft());
    }

    // Geometry is relative to the named parent, so GroupBox1 at y 371 in Panel1, itself at y 45,
    // stands at y 416 on the form.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Image1") << "Image1"
                                << "form" << QRect(0, 0, 816, 48);
        QTest::newRow("Image2") << "Image2"
                                << "form" << QRect(0, 553, 800, 48);
        QTest::newRow("Boss") << "Boss"
                              << "form" << QRect(32, 568, 33, 25);
        QTest::newRow("Panel1") << "Panel1"
                                << "form" << QRect(0, 45, 816, 508);
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "Panel1" << QRect(435, 371, 278, 127);
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "Panel1" << QRect(435, 355, 278, 25);
        QTest::newRow("Testfeld") << "Testfeld"
                                  << "Panel1" << QRect(15, 23, 407, 476);
        QTest::newRow("GroupBox3") << "GroupBox3"
                                   << "Panel1" << QRect(15, 10, 407, 25);
        QTest::newRow("Ende") << "Ende"
                              << "form" << QRect(720, 500, 75, 25);
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        TFarbabmusterung screen;
        const QHash<QString, QWidget *> controls{
            {"Image1", screen.Image1},     {"Image2", screen.Image2},       {"Boss", screen.Boss},
            {"Panel1", screen.Panel1},     {"GroupBox1", screen.GroupBox1}, {"GroupBox2", screen.GroupBox2},
            {"Testfeld", screen.Testfeld}, {"GroupBox3", screen.GroupBox3}, {"Ende", screen.Ende},
        };
        // A name without an entry in the hash yields a null pointer, which the next check stops
        // before it is dereferenced.
        QWidget *control = controls.value(name);
        QVERIFY(control);
        // Any parent name other than "form" is taken as Panel1, so a row with a third parent needs
        // this line extended.
        QCOMPARE(control->parentWidget(), parent == "form" ? static_cast<QWidget *>(&screen) : screen.Panel1);
        QCOMPARE(control->geometry(), geometry);
    }

    // Title strips over their boxes, the clock in its box, the invisible
    // hot spot and the back button's caption; later controls lie on top.
    void stripsClockAndButton()
    {
        TFarbabmusterung screen;
        QCOMPARE(screen.StaticText1->text(), QStringLiteral(" Verbleibende Zeit"));
        QCOMPARE(screen.StaticText1->parentWidget(), screen.GroupBox2);
        QCOMPARE(screen.StaticText2->text(), QStringLiteral(" Spielfeld"));
        QCOMPARE(screen.StaticText2->parentWidget(), screen.GroupBox3);
        QCOMPARE(screen.StaticText2->width(), 403);
        QCOMPARE(screen.Uhr->parentWidget(), screen.GroupBox1);
        QCOMPARE(screen.Uhr->pos(), QPoint(11, 18));
        QVERIFY(!screen.Uhr->isPlaying());
        QVERIFY(screen.Boss->text().isEmpty());
        QVERIFY(!screen.Boss->autoFillBackground());
        QCOMPARE(screen.Ende->text(), QStringLiteral("Zurück"));
        QCOMPARE(screen.MediaPlayer->parent(), &screen);
        QCOMPARE(screen.Feldfarbe(), clBtnFace);
        QVERIFY(!screen.Image1->picture().isNull());
        QVERIFY(!screen.Image2->picture().isNull());

        // Qt keeps children in stacking order, the last one on top. It matters where rectangles
        // overlap: Ende (y 500 to 524) lies wholly within Panel1 (y 45 to 552), and Boss within
        // Image2.
        const QObjectList form = screen.children();
        QVERIFY(form.indexOf(screen.Boss) > form.indexOf(screen.Image2));
        QVERIFY(form.indexOf(screen.Ende) > form.indexOf(screen.Panel1));
        const QObjectList panel = screen.Panel1->children();
        // GroupBox2 ends at y 379 while GroupBox1 starts at 371, so the strip must lie above to
        // cover those nine rows.
        QVERIFY(panel.indexOf(screen.GroupBox2) > panel.indexOf(screen.GroupBox1));
        QVERIFY(panel.indexOf(screen.GroupBox3) > panel.indexOf(screen.Testfeld));
    }
};

QTEST_MAIN(GameScreenTest)
#include "tst_gamescreen.moc"
