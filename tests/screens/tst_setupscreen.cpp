/*
 * Checks the setup screen as the player first meets it: where its controls lie, what they say, how
 * Tab and Enter behave, and what a close from outside leaves. Test functions build their own
 * Program before they touch the global screen pointers, so no state passes from one test to the
 * next. Two helpers serve them: a map from member names to widgets, for tests that go through the
 * controls by name, and a key presser that reports where the focus went. Where focus decides the
 * outcome, the screen is first shown and made active, as Qt has no focus widget without an active
 * window.
 */
#include "game/Farbabmiusterung1.h"
#include "game/GradeTable.h"
#include "game/Hardware1.h"
#include "game/MediaFiles.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/RadioGroup.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"
#include "tests/support/ScreensFixtures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <map>

using screensfixture::Program;

namespace {

// Maps each control's member name to its widget. The map holds plain pointers into the screen it
// is given, so it is built anew from the current Program's screen and not kept between tests. The
// names in the layout table must be keys here, as at() throws for any other.
std::map<QString, QWidget *> controls(const TSpektrolino &s)
{
    return {{"Image1", s.Image1},
            {"v", s.v},
            {"Panel3", s.Panel3},
            {"TextAnleitung", s.TextAnleitung},
            {"InhaltAnleitung", s.InhaltAnleitung},
            {"GroupBox1", s.GroupBox1},
            {"Label2", s.Label2},
            {"Label3", s.Label3},
            {"Spieler1Name", s.Spieler1Name},
            {"Spieler2Name", s.Spieler2Name},
            {"Schwierigkeitsstufe", s.Schwierigkeitsstufe},
            {"Ende", s.Ende},
            {"Button1", s.Button1},
            {"KAnzahlSpieler", s.KAnzahlSpieler},
            {"TitelAnleitung", s.TitelAnleitung},
            {"StaticText4", s.StaticText4},
            {"GroupBox2", s.GroupBox2},
            {"StaticText1", s.StaticText1},
            {"GroupBox4", s.GroupBox4},
            {"StaticText3", s.StaticText3},
            {"GroupBox3", s.GroupBox3},
            {"StaticText2", s.StaticText2},
            {"Anleitung", s.Anleitung},
            {"Logo", s.Logo},
            {"Label1", s.Label1},
            {"Ton", s.Ton},
            {"BHighScore", s.BHighScore},
            {"BAuswertung", s.BAuswertung}};
}

// The control that has the keyboard after count presses of key.
QWidget *afterKeys(int count, Qt::Key key)
{
    // The focus is asked for again before each press, since the press before may have moved it. A
    // count of 0 would just give the present focus.
    for (int i = 0; i < count; ++i)
        QTest::keyClick(QApplication::focusWidget(), key);
    return QApplication::focusWidget();
}

} // namespace

// The setup screen's layout, its first state and its keyboard handling.
class SetupScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // A row gives a control, its parent and its geometry within that parent; an empty parent
    // stands for the screen itself. Positions add up through the parents: Label1 at 2,7 in Logo,
    // Logo at 12,228 in Panel3 and Panel3 at 0,300 put the label at 14,535 on the screen.
    void controlsSitWhereTheDesignPutsThem_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        const struct
        {
            const char *control;
            const char *parent;
            QRect geometry;
        } table[] = {
            {"Image1", "", {0, 0, 816, 300}},
            {"v", "", {0, 553, 800, 48}},
            {"Panel3", "", {0, 300, 816, 255}},
            {"TextAnleitung", "Panel3", {12, 12, 287, 213}},
            {"InhaltAnleitung", "TextAnleitung", {8, 27, 273, 166}},
            {"GroupBox1", "Panel3", {320, 119, 237, 106}},
            {"Label2", "GroupBox1", {8, 25, 53, 16}},
            {"Label3", "GroupBox1", {8, 63, 53, 16}},
            {"Spieler1Name", "GroupBox1", {88, 25, 129, 24}},
            {"Spieler2Name", "GroupBox1", {88, 61, 129, 24}},
            {"Schwierigkeitsstufe", "Panel3", {575, 21, 128, 204}},
            {"Ende", "Panel3", {720, 160, 75, 25}},
            {"Button1", "Panel3", {720, 200, 75, 25}},
            {"KAnzahlSpieler", "Panel3", {320, 16, 237, 90}},
            {"TitelAnleitung", "Panel3", {12, 5, 287, 26}},
            {"StaticText4", "TitelAnleitung", {2, 7, 283, 17}},
            {"GroupBox2", "Panel3", {320, 5, 237, 27}},
            {"StaticText1", "GroupBox2", {2, 8, 233, 17}},
            {"GroupBox4", "Panel3", {575, 5, 128, 27}},
            {"StaticText3", "GroupBox4", {2, 8, 124, 17}},
            {"GroupBox3", "Panel3", {320, 109, 237, 27}},
            {"StaticText2", "GroupBox3", {2, 8, 233, 17}},
            {"Anleitung", "Panel3", {720, 119, 75, 25}},
            {"Logo", "Panel3", {12, 228, 784, 25}},
            {"Label1", "Logo", {2, 7, 780, 16}},
            {"Ton", "Panel3", {720, 79, 75, 25}},
            {"BHighScore", "Panel3", {720, 38, 75, 25}},
            {"BAuswertung", "Panel3", {720, 5, 75, 25}},
        };
        // The control's name is also the row's tag, so a failure says which control has moved.
        for (const auto &row : table)
            QTest::newRow(row.control) << QString::fromLatin1(row.control) << QString::fromLatin1(row.parent)
                                       << row.geometry;
    }
    void controlsSitWhereTheDesignPutsThem()
    {
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        Program program;
        const auto all = controls(*Spektrolino);
        QWidget *widget = all.at(control);
        QVERIFY(widget);
        // The parent is compared before the geometry, because the same numbers under another
        // parent would be another place on the screen.
        QCOMPARE(widget->parentWidget(), parent.isEmpty() ? Spektrolino : all.at(parent));
        QCOMPARE(widget->geometry(), geometry);
    }

    // Later controls of a parent lie above earlier ones: each title strip
    // above the box it titles.
    void titleStripsLieAboveTheirBoxes()
    {
        Program program;
        // Qt keeps siblings in children() in stacking order, the topmost last. The order matters
        // because strip and box overlap: GroupBox2 covers y 5 to 31 of the panel and
        // KAnzahlSpieler begins at 16, so 16 rows belong to whichever lies on top.
        const QObjectList &children = Spektrolino->Panel3->children();
        // Both widgets must be direct children of Panel3, since indexOf gives -1 for any other.
        const auto above = [&](QWidget *upper, QWidget *lower) {
            return children.indexOf(upper) > children.indexOf(lower);
        };
        QVERIFY(above(Spektrolino->GroupBox2, Spektrolino->KAnzahlSpieler));
        QVERIFY(above(Spektrolino->GroupBox3, Spektrolino->GroupBox1));
        QVERIFY(above(Spektrolino->GroupBox4, Spektrolino->Schwierigkeitsstufe));
        QVERIFY(above(Spektrolino->TitelAnleitung, Spektrolino->TextAnleitung));
    }

    void startsWithTheDesignedContent()
    {
        Program program;
        const TSpektrolino &s = *Spektrolino;
        QCOMPARE(s.windowTitle(), QStringLiteral("Spektrolino"));
        // The height fits the layout table: the bottom picture's control starts at 553 and is 48
        // high, which ends at 601.
        QCOMPARE(s.size(), QSize(808, 601));
        QCOMPARE(s.Image1->picture().size(), QSize(800, 300));
        QCOMPARE(s.v->picture().size(), QSize(800, 45));
        QCOMPARE(s.Spieler1Name->text(), QStringLiteral("Spieler 1"));
        QCOMPARE(s.Spieler2Name->text(), QStringLiteral("Spieler 2"));
        QCOMPARE(s.Spieler1Name->maxLength(), 20);
        QCOMPARE(s.Spieler2Name->maxLength(), 20);
        QCOMPARE(s.KAnzahlSpieler->items(), QStringList({"1 Spieler", "2 Spieler"}));
        QCOMPARE(s.KAnzahlSpieler->itemIndex(), 0);
        // The expected items come from GradeTable in its own order, so item n has to be grade n;
        // an item index can then be used as an index into the table.
        QStringList grades;
        for (const GradeTable::Grade &grade : GradeTable::grades)
            grades.append(QString::fromUtf8(grade.name));
        QCOMPARE(s.Schwierigkeitsstufe->items(), grades);
        QCOMPARE(s.Schwierigkeitsstufe->itemIndex(), 0);
        QCOMPARE(s.StaticText1->text(), QStringLiteral(" Anzahl Spieler"));
        QCOMPARE(s.StaticText2->text(), QStringLiteral(" Geben Sie den Namen der Spieler ein"));
        QCOMPARE(s.StaticText3->text(), QStringLiteral(" Schwierigkeitsstufe"));
        QCOMPARE(s.StaticText4->text(), QStringLiteral(" Spielanleitung"));
        QCOMPARE(s.Button1->text(), QStringLiteral("Ok"));
        QVERIFY(s.Button1->isDefault());
        QCOMPARE(s.Ende->text(), QStringLiteral("Ende"));
        QCOMPARE(s.Anleitung->text(), QStringLiteral("Anleitung"));
        QCOMPARE(s.BHighScore->text(), QStringLiteral("Highscoreliste"));
        QCOMPARE(s.BAuswertung->text(), QStringLiteral("Auswertung"));
        QVERIFY(!s.BAuswertung->isDefault());
        // The instructions are hidden; the reader holds its placeholder line.
        QVERIFY(!s.TextAnleitung->isVisibleTo(Spektrolino));
        // isVisibleTo tells whether a control would show together with the screen. On a screen
        // that is not shown, isVisible would be false for every control and prove nothing.
        QVERIFY(!s.TitelAnleitung->isVisibleTo(Spektrolino));
        QVERIFY(!s.Logo->isVisibleTo(Spektrolino));
        QCOMPARE(s.InhaltAnleitung->toPlainText(), QStringLiteral("InhaltAnleitung"));
        QVERIFY(s.InhaltAnleitung->isReadOnly());
        // The credits: one line, white on the title blue.
        QVERIFY(!s.Label1->text().contains(QLatin1Char('\n')));
        QCOMPARE(s.Label1->palette().color(QPalette::Window), QColor(0, 128, 255));
        QCOMPARE(s.Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(s.Label1->font().pixelSize(), 12);
    }

    // First focus on the first name; Tab walks the designed order (the
    // instructions only while shown), Shift+Tab walks it back, and each
    // radio group is one stop at its selected item.
    void keyboardOrderFollowsTheDesign()
    {
        // One wave output keeps the sound button enabled. With no outputs it is disabled, and Tab
        // would pass over it.
        Program program({.wave = 1});
        TSpektrolino &s = *Spektrolino;
        // Item 3 instead of the first, so that a group which always took the focus at item 0 would
        // fail.
        s.Schwierigkeitsstufe->setItemIndex(3);
        QVERIFY(Program::showActive(Spektrolino));
        QCOMPARE(QApplication::focusWidget(), s.Spieler1Name);

        // The list starts after the first name and ends with it, so ten Tabs close the ring and
        // the steps back below start from a known place.
        const QList<QWidget *> order = {s.Spieler2Name,
                                        s.Schwierigkeitsstufe->button(3),
                                        s.Ende,
                                        s.Button1,
                                        s.KAnzahlSpieler->button(0),
                                        s.Anleitung,
                                        s.Ton,
                                        s.BHighScore,
                                        s.BAuswertung,
                                        s.Spieler1Name};
        for (QWidget *next : order)
            QCOMPARE(afterKeys(1, Qt::Key_Tab), next);
        QCOMPARE(afterKeys(1, Qt::Key_Backtab), s.BAuswertung);
        // Four more steps back from BAuswertung: BHighScore, Ton, Anleitung, then the player
        // count.
        QCOMPARE(afterKeys(4, Qt::Key_Backtab), s.KAnzahlSpieler->button(0));

        program.dir.write(MediaFiles::instructions, "{\\rtf1\\ansi Anleitung\\par}");
        s.Anleitung->click();
        // Focus goes back to the stop just before the reader, which now comes between the player
        // count and Anleitung. The second Tab must leave the reader again and not be kept as
        // input.
        s.KAnzahlSpieler->setFocus();
        QCOMPARE(afterKeys(1, Qt::Key_Tab), s.InhaltAnleitung);
        QCOMPARE(afterKeys(1, Qt::Key_Tab), s.Anleitung);
    }

    // "Auswertung" came to a screen laid out without it: it lies on no other
    // control, whether the instructions are shown or not, and opens the
    // results screen over this one.
    void resultsButtonLiesOnNoOtherControl()
    {
        Program program;
        TSpektrolino &s = *Spektrolino;
        program.dir.write(MediaFiles::instructions, "{\\rtf1\\ansi Anleitung\\par}");
        // The controls have different parents, so both rectangles are put into screen coordinates
        // before they are compared. The button at 720,5 in Panel3 becomes 720,305 and ends at y
        // 329; BHighScore below it begins at 338.
        const QRect button(s.BAuswertung->mapTo(Spektrolino, QPoint(0, 0)), s.BAuswertung->size());
        // The hidden state has to come first: the click in the second round shows the
        // instructions, and they stay shown.
        for (const bool instructions : {false, true}) {
            if (instructions)
                s.Anleitung->click();
            for (const auto &[name, control] : controls(s)) {
                // Left out are the button itself, the controls that hold it, which it must
                // overlap, and hidden ones, which cannot cover it.
                if (control == s.BAuswertung || control == s.Panel3 || !control->isVisibleTo(Spektrolino)
                    || control->isAncestorOf(s.BAuswertung))
                    continue;
                const QRect other(control->mapTo(Spektrolino, QPoint(0, 0)), control->size());
                QVERIFY2(!button.intersects(other), qPrintable(name));
            }
        }
        QVERIFY(Program::showActive(Spektrolino));
        FormWindow *results = program.screenSet->screen(QStringLiteral("Auswertung"));
        // Still hidden before the key press, so the check after it proves that the press opened
        // the screen.
        QVERIFY(results && !results->isVisible());
        QTest::keyClick(s.BAuswertung, Qt::Key_Space);
        QVERIFY(results->isVisible());
        QVERIFY(program.errors.texts.isEmpty());
    }

    // Enter presses Ok unless another button has the focus: then that one.
    void enterPressesTheFocusedButton()
    {
        // With an output the sound starts switched on and its button can take the focus, so a
        // single press must lead to TonAn 0.
        Program program({.wave = 1});
        TSpektrolino &s = *Spektrolino;
        QVERIFY(Program::showActive(Spektrolino));
        s.Ton->setFocus();
        QTest::keyClick(s.Ton, Qt::Key_Return);
        QCOMPARE(Tonausgabe->TonAn, 0);
        QCOMPARE(s.Ton->text(), QStringLiteral("Ton ein"));
        // Shows that the same Enter did not reach Ok as well.
        QVERIFY(!Farbabmusterung->SpielLaeuft());
        // Enter in the instructions is the reader's and starts nothing.
        program.dir.write(MediaFiles::instructions, "{\\rtf1\\ansi Anleitung\\par}");
        s.Anleitung->click();
        s.InhaltAnleitung->setFocus();
        QTest::keyClick(s.InhaltAnleitung, Qt::Key_Return);
        QVERIFY(!Farbabmusterung->SpielLaeuft());
        // Back in a name field, Enter is the Ok button's again.
        s.Spieler1Name->setFocus();
        QTest::keyClick(s.Spieler1Name, Qt::Key_Return);
        // No game was running up to here, so it is this last Enter that started one.
        QVERIFY(Farbabmusterung->SpielLaeuft());
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A close from outside (the window manager's) hides the screen; the
    // start screen stays, and its "Start" brings the screen back as it was.
    void closeFromOutsideHidesTheScreen()
    {
        Program program;
        SpektrolinoStart->show();
        // The setup screen is opened through "Start", the same way it is brought back after the
        // close.
        SpektrolinoStart->Ok->click();
        QVERIFY(Spektrolino->isVisible());
        // A name other than the initial "Spieler 1", so that a screen set up afresh could be told
        // from the one that was hidden.
        Spektrolino->Spieler1Name->setText(QStringLiteral("Anna"));
        QVERIFY(closeFromOutside(Spektrolino));
        QVERIFY(!Spektrolino->isVisible());
        QVERIFY(SpektrolinoStart->isVisible());
        SpektrolinoStart->Ok->click();
        QVERIFY(Spektrolino->isVisible());
        QCOMPARE(Spektrolino->Spieler1Name->text(), QStringLiteral("Anna"));
        QVERIFY(program.errors.texts.isEmpty());
    }
};

// QTEST_MAIN supplies the main function with the QApplication that widgets need, and runs the
// private slots.
QTEST_MAIN(SetupScreenTest)
#include "tst_setupscreen.moc"
