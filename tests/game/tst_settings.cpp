/*
 * Checks the two globals that hold a game's rules: the settings in Konfiguration and the level
 * tracker in Levelstand. Both are made anew for every test, so a preset applied in one cannot
 * reach the next. Presets are compared with their row in GradeTable, while the tracker is checked
 * through the settings, since SetzeLevel() leaves its result in Konfiguration->Farbabstand.
 */
#include "game/GradeTable.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"

#include <QTest>

#include <memory>

// The settings with their construction values and difficulty presets, and
// the level tracker that keeps the colour step in step with the level.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The settings come first and go last, because the tracker writes into them.
        Konfiguration = new TKonfiguration;
        Levelstand = new TLevel;
    }
    void cleanup()
    {
        delete Levelstand;
        Levelstand = nullptr;
        delete Konfiguration;
        Konfiguration = nullptr;
    }

    // The fixed rule constants hold from construction on; both names are empty.
    void newSettingsHoldTheRuleConstants()
    {
        QCOMPARE(Konfiguration->TrefferProLevel, 5);
        QCOMPARE(Konfiguration->AnzahlSpieler, 2);
        QCOMPARE(Konfiguration->UhrenProZug, 9);
        // Only the starting value: unlike the other numbers here, this one is replaced by a
        // preset.
        QCOMPARE(Konfiguration->UhrWiederholungen, 2);
        QCOMPARE(Konfiguration->FehlerProUhr, 5);
        QVERIFY(Konfiguration->SpielerName[0].isEmpty());
        QVERIFY(Konfiguration->SpielerName[1].isEmpty());
        QCOMPARE(Levelstand->MaxLevel, 10);
    }

    void presetWritesItsRow_data()
    {
        QTest::addColumn<int>("grade");
        for (int grade = 0; grade < GradeTable::count; ++grade)
            QTest::newRow(GradeTable::grades[grade].name) << grade;
    }
    // Each grade writes its seven preset fields and leaves the rule constants alone.
    void presetWritesItsRow()
    {
        QFETCH(int, grade);
        // Values that differ from the expected 0 and 255, so the checks below pass only if the
        // preset really writes both fields.
        Konfiguration->FarbeMin = 99;
        Konfiguration->FarbeMax = 99;
        Konfiguration->UhrWiederholungen = 7;
        Konfiguration->WendeVorgabeAn(grade);
        const GradeTable::Grade &preset = GradeTable::grades[grade];
        // The colour range is the same for every grade and is not taken from the table.
        QCOMPARE(Konfiguration->FarbeMin, 0);
        QCOMPARE(Konfiguration->FarbeMax, 255);
        QCOMPARE(Konfiguration->ZufallsHintergrund, preset.randomBackground);
        QCOMPARE(Konfiguration->MitAbstand, preset.patchesApart);
        QCOMPARE(Konfiguration->ZufallsHoehe, preset.randomHeights);
        QCOMPARE(Konfiguration->UhrWiederholungen, preset.clockRepeats);
        QCOMPARE(Konfiguration->Tafelform, preset.patchShape);
        QCOMPARE(Konfiguration->TrefferProLevel, 5);
        QCOMPARE(Konfiguration->UhrenProZug, 9);
        QCOMPARE(Konfiguration->FehlerProUhr, 5);
    }

    void presetOutsideTheGradesWritesNothing_data()
    {
        QTest::addColumn<int>("grade");
        // The nearest values on either side of the grades 0 to 4.
        QTest::newRow("-1") << -1;
        QTest::newRow("5") << 5;
    }
    void presetOutsideTheGradesWritesNothing()
    {
        QFETCH(int, grade);
        // Grade 3 sets a known state first; the checks below are its values, which the second call
        // must leave as they are.
        Konfiguration->WendeVorgabeAn(3);
        Konfiguration->WendeVorgabeAn(grade);
        QCOMPARE(Konfiguration->Tafelform, stCircle);
        QVERIFY(Konfiguration->ZufallsHintergrund);
        QVERIFY(!Konfiguration->ZufallsHoehe);
        QCOMPARE(Konfiguration->UhrWiederholungen, 2);
    }

    void colourStepIsFifteenMinusTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("colourStep");
        QTest::newRow("1") << 1 << 14;
        QTest::newRow("2") << 2 << 13;
        // At the top level the step is 15 - 10 = 5, so it stays above zero through all ten levels.
        QTest::newRow("10") << 10 << 5;
    }
    void colourStepIsFifteenMinusTheLevel()
    {
        QFETCH(int, level);
        Levelstand->SetzeLevel(level);
        // QTEST compares with the named column of the current row and needs the same type, hence
        // the cast to int.
        QTEST(int(Konfiguration->Farbabstand), "colourStep");
    }

    // Rising from level 10 leaves 11, beyond MaxLevel: the winning condition.
    void risingFromTheTopLevelGoesBeyondMaxLevel()
    {
        std::int32_t level = 10;
        // The caller's variable is raised in place and not held at MaxLevel. A win is therefore
        // level > MaxLevel; testing for >= would end the game before level 10 is played.
        Levelstand->Aufsteigen(level);
        QCOMPARE(level, 11);
        QVERIFY(level > Levelstand->MaxLevel);
        std::int32_t first = 1;
        Levelstand->Aufsteigen(first);
        QCOMPARE(first, 2);
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
