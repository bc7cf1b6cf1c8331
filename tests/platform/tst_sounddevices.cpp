#include "platform/sound/SoundDevices.h"
#include "tests/support/TestSupport.h"

#include <QTest>

class SoundDevicesTest : public QObject
{
    Q_OBJECT
private slots:
    // An installed query answers for the system until it is removed again.
    void installedQueryIsCurrentUntilRemoved()
    {
        const SoundDeviceQuery &system = SoundDeviceQuery::current();
        FakeSoundDevices onlyMidi(0, 3);
        SoundDeviceQuery::install(&onlyMidi);
        QCOMPARE(&SoundDeviceQuery::current(), &onlyMidi);
        QCOMPARE(SoundDeviceQuery::current().waveOutputCount(), 0);
        QCOMPARE(SoundDeviceQuery::current().midiOutputCount(), 3);
        SoundDeviceQuery::install(nullptr);
        QCOMPARE(&SoundDeviceQuery::current(), &system);
    }

    // The system's counts are real counts, whatever hardware the machine has.
    void systemCountsAreNotNegative()
    {
        const SoundDeviceQuery &system = SoundDeviceQuery::current();
        QVERIFY(system.waveOutputCount() >= 0);
        QVERIFY(system.midiOutputCount() >= 0);
    }
};

QTEST_MAIN(SoundDevicesTest)
#include "tst_sounddevices.moc"
