#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "screens/NaechsterSpieler1.h"
#include "tests/support/ScreensFixtures.h"

#include <QLabel>
#include <QPushButton>

using screensfixture::Program;

// The next-player screen announces whose turn it is and is put away with its
// Ok button or Enter.
class NextPlayerScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsTheDesign()
    {
        Program program;
        TNaechsterSpieler &screen = *NaechsterSpieler;
        QCOMPARE(screen.windowTitle(), QStringLiteral("NaechsterSpieler"));
        QCOMPARE(screen.size(), QSize(808, 601));
        QCOMPARE(screen.Image1->geometry(), QRect(0, 0, 816, 300));
        QCOMPARE(screen.Image1->picture().size(), QSize(800, 300));
        QCOMPARE(screen.Image2->geometry(), QRect(0, 553, 800, 48));
        QCOMPARE(screen.Image2->picture().size(), QSize(800, 45));
        QCOMPARE(screen.Spielername->geometry(), QRect(276, 258, 517, 30));
        QCOMPARE(screen.Spielername->font().pixelSize(), 24);
        QVERIFY(screen.Spielername->wordWrap());
        // The panel starts left of the screen's edge, so the button sits at 712.
        QCOMPARE(screen.Panel1->geometry(), QRect(-8, 300, 816, 255));
        QCOMPARE(screen.Image3->geometry(), QRect(1, 1, 814, 253));
        QCOMPARE(screen.Image3->picture().size(), QSize(800, 255));
        QCOMPARE(screen.ok->geometry(), QRect(720, 200, 75, 25));
        QCOMPARE(screen.ok->mapTo(&screen, QPoint(0, 0)), QPoint(712, 500));
        QVERIFY(screen.ok->isDefault());
    }

    // Shown modeless like the turn hand-over shows it, Enter hides it again.
    void enterPressesOkAndHidesTheScreen()
    {
        Program program;
        NaechsterSpieler->Spielername->setText(QStringLiteral("Anna ist an der Reihe "));
        QVERIFY(Program::showActive(NaechsterSpieler));
        QCOMPARE(QApplication::focusWidget(), NaechsterSpieler->ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!NaechsterSpieler->isVisible());
        // The text stays for the next showing to replace.
        QCOMPARE(NaechsterSpieler->Spielername->text(), QStringLiteral("Anna ist an der Reihe "));
    }

    void okHidesTheScreen_data()
    {
        QTest::addColumn<bool>("fromOutside");
        QTest::newRow("Ok") << false;
        QTest::newRow("closed from outside") << true;
    }
    // Ok hides the screen; a close from outside (the window manager's) does
    // the same.
    void okHidesTheScreen()
    {
        QFETCH(bool, fromOutside);
        Program program;
        NaechsterSpieler->showModeless();
        if (fromOutside)
            QVERIFY(closeFromOutside(NaechsterSpieler));
        else
            NaechsterSpieler->ok->click();
        QVERIFY(!NaechsterSpieler->isVisible());
        QVERIFY(program.errors.texts.isEmpty());
    }
};

QTEST_MAIN(NextPlayerScreenTest)
#include "tst_nextplayerscreen.moc"
