// The difficulty grades as the game has them, written out once: the settings,
// the judging, the setup screen, the instructions and the other tests take
// them from game/GradeTable.h, so a wrong row there fails here.
#include "game/GradeTable.h"

#include <QTest>

class GradeTableTest : public QObject
{
    Q_OBJECT

private slots:
    void gradesHaveTheirNamesPointsAndPresets_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("randomBackground");
        QTest::addColumn<bool>("patchesApart");
        QTest::addColumn<bool>("randomHeights");
        QTest::addColumn<int>("clockRepeats");
        QTest::addColumn<int>("patchShape");
        QTest::newRow("0") << 0 << "Sehr leicht" << 10 << false << false << false << 2 << int(stRoundRect);
        QTest::newRow("1") << 1 << "Leicht" << 20 << true << false << false << 2 << int(stEllipse);
        QTest::newRow("2") << 2 << "Mittel" << 30 << false << true << true << 2 << int(stRoundSquare);
        QTest::newRow("3") << 3 << "Schwer" << 40 << true << true << false << 2 << int(stCircle);
        QTest::newRow("4") << 4 << "Sehr schwer" << 50 << true << true << true << 1 << int(stCircle);
    }
    void gradesHaveTheirNamesPointsAndPresets()
    {
        QFETCH(int, grade);
        const GradeTable::Grade *row = GradeTable::find(grade);
        QVERIFY(row);
        QTEST(QString::fromUtf8(row->name), "name");
        QTEST(int(row->points), "points");
        QTEST(row->randomBackground, "randomBackground");
        QTEST(row->patchesApart, "patchesApart");
        QTEST(row->randomHeights, "randomHeights");
        QTEST(int(row->clockRepeats), "clockRepeats");
        QTEST(int(row->patchShape), "patchShape");
    }

    // Five grades and no more: an index beyond them finds no row.
    void thereAreFiveGrades()
    {
        QCOMPARE(GradeTable::count, 5);
        QVERIFY(!GradeTable::find(-1));
        QVERIFY(!GradeTable::find(5));
    }
};

QTEST_MAIN(GradeTableTest)
#include "tst_gradetable.moc"
