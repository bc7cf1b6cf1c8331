#include "highscore/HighScore1.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "highscore/HighScoreRecord.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/StringGrid.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/HighScoreFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>

namespace {
const QString HscName = HighScoreLocation::FileName;

QStringList row(const StringGrid &grid, int r)
{
    return {grid.cell(0, r), grid.cell(1, r), grid.cell(2, r)};
}

QStringList blankRow()
{
    return {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
}

// Column 0 of the rows shown.
QStringList scoresShown(const StringGrid &grid)
{
    QStringList scores;
    for (int r = 0; r < grid.rowCount(); ++r)
        scores.append(grid.cell(0, r));
    return scores;
}

QList<int> range(int from, int to)
{
    QList<int> values;
    for (int value = from; value <= to; ++value)
        values.append(value);
    return values;
}

int readCalls = 0;
ssize_t twoRecordsThenThrow(int fd, void *data, std::size_t count)
{
    if (readCalls++ == 0)
        return ::read(fd, data, std::min<std::size_t>(count, 2 * HighScoreRecord::Length));
    throw PlatformError(QStringLiteral("read broke"));
}
} // namespace

// The high score screen shows the best entries of the file, highest first,
// in a grid whose score and name columns show and whose third never does.
class HighScoreScreenTest : public QObject
{
    Q_OBJECT
private slots:
    // The screen as laid out: size, caption, list settings, heading.
    void screenIsLaidOut()
    {
        THighScore screen;
        QCOMPARE(screen.size(), QSize(810, 601));
        QCOMPARE(screen.windowTitle(), QStringLiteral("#"));
        QVERIFY(screen.Dateiname.isEmpty());
        QCOMPARE(screen.Liste->geometry(), QRect(8, 16, 380, 193));
        QCOMPARE(screen.Liste->parentWidget(), screen.GroupBox1);
        QCOMPARE(screen.Liste->colCount(), 3);
        QCOMPARE(screen.Liste->rowCount(), 5);
        QCOMPARE(screen.Liste->fixedRows(), 1);
        QCOMPARE(screen.Liste->colWidth(1), 145);
        QVERIFY(screen.Liste->font().bold());
        QCOMPARE(screen.Ok->text(), QStringLiteral("Ok"));
        QCOMPARE(screen.Loeschen->text(), QStringLiteral("Löschen"));
        QCOMPARE(screen.StaticText1->text(), QStringLiteral(" Punkte                     Name"));
        QCOMPARE(screen.StaticText1->parentWidget(), screen.GroupBox2);
        QVERIFY(!screen.Image1->picture().isNull());
        QVERIFY(!screen.Image2->picture().isNull());
    }

    // Opening composes the path from TEMP, reads the file and shows the screen.
    void openingReadsTheFileAndShowsTheScreen()
    {
        HighScoreDirectory dir;
        dir.writeRecords({{120, "Anna"}, {-30, "Bob"}, {870, "Carla"}});
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HscName);

        QCOMPARE(screen.Dateiname, dir.path() + QLatin1Char('/') + HscName);
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.Liste->rowCount(), 3);
        QCOMPARE(row(*screen.Liste, 0), QStringList({"870", "Carla", " "}));
        QCOMPARE(row(*screen.Liste, 1), QStringList({"120", "Anna", " "}));
        QCOMPARE(row(*screen.Liste, 2), QStringList({"-30", "Bob", " "}));
        QCOMPARE(screen.Liste->colWidth(0), 100);
        QCOMPARE(screen.Liste->colWidth(1), 150);
        QCOMPARE(screen.Liste->colWidth(2), 0);
        QCOMPARE(screen.Liste->col(), 2);
        QVERIFY(errors.texts.isEmpty());
    }

    // No file: one blank row, no message.
    void missingFileShowsOneBlankRow()
    {
        HighScoreDirectory dir;
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        QCOMPARE(screen.Liste->col(), 2);
        QVERIFY(errors.texts.isEmpty());
        QVERIFY(!QFile::exists(dir.file()));
    }

    // A pipe at the path, as anyone could plant it: the screen opens at once
    // with one blank row and no message.
    void pipeAtThePathShowsOneBlankRow()
    {
        HighScoreDirectory dir;
        QVERIFY(plant(Planted::Pipe, dir.file()));
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HscName);
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        QVERIFY(errors.texts.isEmpty());
    }

    // One entry gives up the fixed top row, also for later, longer lists.
    void oneEntryGivesUpTheFixedRowForGood()
    {
        HighScoreDirectory dir;
        THighScore screen;
        screen.Eintragen(HscName, QStringLiteral("Anna"), 120);
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(screen.Liste->fixedRows(), 0);
        QCOMPARE(row(*screen.Liste, 0), QStringList({"120", "Anna", " "}));

        dir.writeScores(range(1, 40));
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 30);
        QCOMPARE(screen.Liste->fixedRows(), 0);
        QCOMPARE(screen.Liste->cell(0, 0), QStringLiteral("40"));
        QCOMPARE(screen.Liste->cell(0, 29), QStringLiteral("11"));
    }

    // Five entries after twenty: five rows, the best one still fixed on top.
    void fiveAfterTwentyShowsFiveRows()
    {
        HighScoreDirectory dir;
        THighScore screen;
        dir.writeScores(range(1, 20));
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 20);
        QCOMPARE(screen.Liste->fixedRows(), 1);

        dir.writeScores({5, 3, 9, 1, 7});
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 5);
        QCOMPARE(screen.Liste->fixedRows(), 1);
        QCOMPARE(scoresShown(*screen.Liste), QStringList({"9", "7", "5", "3", "1"}));
    }

    // "Löschen" deletes the file and leaves one blank row; so does the next
    // opening.
    void loeschenDeletesTheFile()
    {
        HighScoreDirectory dir;
        dir.writeScores(range(1, 12));
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HscName);
        screen.Loeschen->click();

        QVERIFY(!QFile::exists(dir.file()));
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        QCOMPARE(screen.Liste->col(), 2);

        screen.Ok->click();
        QVERIFY(!screen.isVisible());
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        QVERIFY(errors.texts.isEmpty());
    }

    // Something at the path that cannot be deleted stays; the list is blank
    // anyway and no message is shown.
    void loeschenThatFailsIsIgnored()
    {
        HighScoreDirectory dir;
        QVERIFY(QDir(dir.path()).mkdir(HscName));
        QDir(dir.file()).mkdir(QStringLiteral("inhalt"));
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HscName);
        screen.Loeschen->click();
        QVERIFY(QFileInfo(dir.file()).isDir());
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        QVERIFY(errors.texts.isEmpty());
    }

    // A file in a write-protected directory cannot be deleted: the list is
    // blank, and the next opening shows the entries again.
    void loeschenOfAProtectedFileShowsItAgainLater()
    {
        if (!permissionsApply())
            QSKIP("root ignores file permissions");
        HighScoreDirectory dir;
        dir.writeScores({10, 20});
        QFile::Permissions before = QFile::permissions(dir.path());
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        THighScore screen;
        screen.Oeffnen(HscName);
        screen.Loeschen->click();
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        screen.Oeffnen(HscName);
        QCOMPARE(scoresShown(*screen.Liste), QStringList({"20", "10"}));
        QFile::setPermissions(dir.path(), before);
    }

    // A file held by another opener shows as an empty list, quietly.
    void heldFileShowsNothing()
    {
        HighScoreDirectory dir;
        dir.writeScores({10, 20});
        HeldFile other(dir.file());
        QVERIFY(other.held());
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HscName);
        QCOMPARE(screen.Liste->rowCount(), 1);
        QCOMPARE(row(*screen.Liste, 0), blankRow());
        QVERIFY(errors.texts.isEmpty());
    }

    // An exception while reading shows the box, then the entries read so far.
    void readErrorShowsTheBoxThenTheEntriesSoFar()
    {
        HighScoreDirectory dir;
        dir.writeScores({10, 20, 30, 40});
        ErrorRecorder errors;
        THighScore screen;
        readCalls = 0;
        HighScoreFile::SystemcallOverride seam(nullptr, &twoRecordsThenThrow);
        screen.Oeffnen(HscName);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
        QCOMPARE(scoresShown(*screen.Liste), QStringList({"20", "10"}));
    }

    // A close from outside (the window manager's) does what Ok does: the
    // screen is hidden, the list kept until the next opening refills it.
    void closeFromOutsideHidesTheScreenAsOkDoes_data()
    {
        QTest::addColumn<bool>("fromOutside");
        QTest::newRow("Ok") << false;
        QTest::newRow("closed from outside") << true;
    }
    void closeFromOutsideHidesTheScreenAsOkDoes()
    {
        QFETCH(bool, fromOutside);
        HighScoreDirectory dir;
        dir.writeScores({10, 20});
        THighScore screen;
        screen.Oeffnen(HscName);
        if (fromOutside)
            QVERIFY(closeFromOutside(&screen));
        else
            screen.Ok->click();
        QVERIFY(!screen.isVisible());
        QCOMPARE(scoresShown(*screen.Liste), QStringList({"20", "10"}));
        dir.writeScores({30});
        screen.Oeffnen(HscName);
        QVERIFY(screen.isVisible());
        QCOMPARE(scoresShown(*screen.Liste), QStringList({"30"}));
    }

    // Enter closes the screen, unless "Löschen" has the focus: only then does
    // it clear the list.
    void enterClearsOnlyFromLoeschen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Ok") << QStringLiteral("Ok") << true;
        QTest::newRow("Löschen") << QStringLiteral("Loeschen") << false;
        QTest::newRow("the list") << QStringLiteral("Liste") << true;
    }
    void enterClearsOnlyFromLoeschen()
    {
        QFETCH(QString, focus);
        QFETCH(bool, closes);
        HighScoreDirectory dir;
        dir.writeScores({10, 20});
        THighScore screen;
        screen.Oeffnen(HscName);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QWidget *target = focus == "Ok"         ? static_cast<QWidget *>(screen.Ok)
                          : focus == "Loeschen" ? static_cast<QWidget *>(screen.Loeschen)
                                                : static_cast<QWidget *>(screen.Liste);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);

        QTest::keyClick(target, Qt::Key_Return);

        QCOMPARE(screen.isVisible(), !closes);
        QCOMPARE(QFile::exists(dir.file()), closes);
        QCOMPARE(screen.Liste->rowCount(), closes ? 2 : 1);
    }

    // The keyboard reaches Ok first, then Löschen, then the list.
    void tabOrderIsOkLoeschenList()
    {
        HighScoreDirectory dir;
        THighScore screen;
        screen.Oeffnen(HscName);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(QApplication::focusWidget(), screen.Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.Loeschen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.Liste);
    }
};

QTEST_MAIN(HighScoreScreenTest)
#include "tst_highscorescreen.moc"
