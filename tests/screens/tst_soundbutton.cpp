/*
 * Compares the setup screen's sound button with Tonausgabe->TonAn, at the start and after presses.
 * Caption and state are opposites: "Ton aus" goes with TonAn 1, "Ton ein" with 0.
 */
#include "game/Hardware1.h"
#include "screens/Spektrolino1.h"
#include "tests/support/ScreensFixtures.h"

#include <QPushButton>

using screensfixture::Program;

// The sound button names what it will do, and is off for good without any
// sound output.
class SoundButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void captionFollowsTheSoundOutputs_data()
    {
        QTest::addColumn<int>("wave");
        QTest::addColumn<int>("midi");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("tonAn");
        // Only this row expects a disabled button; either kind of output alone is enough to enable
        // it and start with sound.
        QTest::newRow("no outputs") << 0 << 0 << QStringLiteral("Ton ein") << false << 0;
        QTest::newRow("MIDI only") << 0 << 1 << QStringLiteral("Ton aus") << true << 1;
        QTest::newRow("wave only") << 2 << 0 << QStringLiteral("Ton aus") << true << 1;
        QTest::newRow("both") << 1 << 1 << QStringLiteral("Ton aus") << true << 1;
    }
    void captionFollowsTheSoundOutputs()
    {
        QFETCH(int, wave);
        QFETCH(int, midi);
        Program program({.wave = wave, .midi = midi});
        // QTEST takes the expected value from the named column of the current row.
        QTEST(Spektrolino->Ton->text(), "caption");
        QTEST(Spektrolino->Ton->isEnabled(), "enabled");
        // The cast matches the column's int type.
        QTEST(int(Tonausgabe->TonAn), "tonAn");
    }

    // Each press flips the sound; two presses return to the first state.
    void twoPressesReturnToTheFirstState()
    {
        // One wave output, so the sound starts on and the first press turns it off.
        Program program({.wave = 1});
        Spektrolino->Ton->click();
        QCOMPARE(Spektrolino->Ton->text(), QStringLiteral("Ton ein"));
        QCOMPARE(Tonausgabe->TonAn, 0);
        Spektrolino->Ton->click();
        QCOMPARE(Spektrolino->Ton->text(), QStringLiteral("Ton aus"));
        QCOMPARE(Tonausgabe->TonAn, 1);
    }
};

QTEST_MAIN(SoundButtonTest)
#include "tst_soundbutton.moc"
