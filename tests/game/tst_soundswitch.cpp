#include "game/Hardware1.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QTest>

// The sound switch: on when the system has a wave or a MIDI output, shown on
// the setup screen's sound button as the action the button performs.
class SoundSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void soundIsOnWithAnyOutputDevice_data()
    {
        QTest::addColumn<int>("wave");
        QTest::addColumn<int>("midi");
        QTest::addColumn<int>("tonAn");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << 0 << 0 << 0 << "Ton ein" << false;
        QTest::newRow("wave only") << 2 << 0 << 1 << "Ton aus" << true;
        QTest::newRow("MIDI only") << 0 << 1 << 1 << "Ton aus" << true;
        QTest::newRow("both") << 1 << 1 << 1 << "Ton aus" << true;
    }
    void soundIsOnWithAnyOutputDevice()
    {
        QFETCH(int, wave);
        QFETCH(int, midi);
        QPushButton button;
        const FakeSoundDevices devices(wave, midi);
        const THardware hardware(&button, devices);
        QTEST(int(hardware.TonAn), "tonAn");
        QTEST(button.text(), "caption");
        QTEST(button.isEnabled(), "enabled");
    }

    // The query the program uses is the one installed, as on the real system.
    void theInstalledQueryIsAskedByDefault()
    {
        const FakeSoundDevices none(0, 0);
        SoundDeviceQuery::install(&none);
        QPushButton button;
        const THardware hardware(&button);
        SoundDeviceQuery::install(nullptr);
        QCOMPARE(int(hardware.TonAn), 0);
        QVERIFY(!button.isEnabled());
    }

    // Each switch flips the state and the caption; two return to the start.
    void switchingTwiceReturnsToTheFirstState()
    {
        QPushButton button;
        const FakeSoundDevices devices(1, 0);
        THardware hardware(&button, devices);
        hardware.Umschalten();
        QCOMPARE(int(hardware.TonAn), 0);
        QCOMPARE(button.text(), QStringLiteral("Ton ein"));
        hardware.Umschalten();
        QCOMPARE(int(hardware.TonAn), 1);
        QCOMPARE(button.text(), QStringLiteral("Ton aus"));
    }
};

QTEST_MAIN(SoundSwitchTest)
#include "tst_soundswitch.moc"
