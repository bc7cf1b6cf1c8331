#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"
#include "tests/support/ScreensFixtures.h"

#include <QPushButton>

using screensfixture::Program;

// The start screen: title, cards and "Start", which brings up the setup
// screen over it while it stays up beneath.
class StartScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsTheDesign()
    {
        Program program;
        TSpektrolinoStart &screen = *SpektrolinoStart;
        QCOMPARE(screen.windowTitle(), QStringLiteral("SpektrolinoStart"));
        QCOMPARE(screen.size(), QSize(807, 601));
        QVERIFY(!screen.windowIcon().isNull());
        QCOMPARE(screen.Image1->geometry(), QRect(0, 0, 816, 300));
        QCOMPARE(screen.Image1->picture().size(), QSize(800, 300));
        QCOMPARE(screen.Image2->geometry(), QRect(0, 553, 800, 48));
        QCOMPARE(screen.Image2->picture().size(), QSize(800, 45));
        QCOMPARE(screen.Panel1->geometry(), QRect(0, 300, 816, 255));
        QCOMPARE(screen.Image3->parentWidget(), screen.Panel1);
        QCOMPARE(screen.Image3->geometry(), QRect(1, 1, 814, 253));
        QCOMPARE(screen.Image3->picture().size(), QSize(800, 255));
        QCOMPARE(screen.Ok->parentWidget(), screen.Panel1);
        QCOMPARE(screen.Ok->geometry(), QRect(720, 200, 75, 25));
        QCOMPARE(screen.Ok->text(), QStringLiteral("Start"));
        QVERIFY(screen.Ok->isDefault());
    }

    // "Start" is the only control that takes the keyboard, and has it at once.
    void startHasTheFocus()
    {
        Program program;
        program.screenSet->start();
        QVERIFY(Program::showActive(SpektrolinoStart));
        QCOMPARE(QApplication::focusWidget(), SpektrolinoStart->Ok);
        QTest::keyClick(SpektrolinoStart->Ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), SpektrolinoStart->Ok);
    }

    // Enter presses "Start": the setup screen comes up, the start screen stays.
    void enterShowsTheSetupScreen()
    {
        Program program;
        program.screenSet->start();
        QVERIFY(Program::showActive(SpektrolinoStart));
        QVERIFY(!Spektrolino->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Spektrolino->isVisible());
        QVERIFY(SpektrolinoStart->isVisible());
        // A second press only brings the setup screen to the front again.
        SpektrolinoStart->Ok->click();
        QVERIFY(Spektrolino->isVisible());
        QVERIFY(program.errors.texts.isEmpty());
    }
};

QTEST_MAIN(StartScreenTest)
#include "tst_startscreen.moc"
