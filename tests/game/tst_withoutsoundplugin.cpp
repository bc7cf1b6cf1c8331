#include "game/Hardware1.h"
#include "game/MediaFiles.h"
#include "media/writers/WavWriter.h"
#include "platform/runtime/PlatformError.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundPlayer.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QTest>

// Where the sound plugin cannot be loaded, the program goes on without sound:
// the sound switch finds no output, as on a machine without sound, and the
// cues' files are still checked, so a missing one is reported all the same.
class WithoutSoundPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A file in the plugin's place that is no plugin at all.
        m_dir.write(QStringLiteral("libspektrolino_sound.so"), "kein Modul\n");
        SoundBackend::setPluginPath(m_dir.filePath(QStringLiteral("libspektrolino_sound.so")));
    }

    void theSoundButtonIsGreyedAndSaysTonEin()
    {
        QPushButton button;
        const THardware hardware(&button);
        QCOMPARE(int(hardware.TonAn), 0);
        QCOMPARE(button.text(), QStringLiteral("Ton ein"));
        QVERIFY(!button.isEnabled());
        QCOMPARE(SoundBackend::engine(), nullptr);
        QVERIFY(!SoundBackend::loadError().isEmpty());
    }

    void cuesStillCheckTheirFilesAndPlayNothing()
    {
        m_dir.write(MediaFiles::rightAnswerCue, writeWav(QList<qint16>(400, 1000), 8000));
        SoundPlayer player;
        player.setFileName(MediaFiles::rightAnswerCue);
        player.open();
        player.play();
        QCOMPARE(player.playCount(), 1);

        player.setFileName(MediaFiles::wrongAnswerCue);
        QVERIFY_THROWS_EXCEPTION(PlatformError, player.open());
    }

private:
    TemporaryWorkingDirectory m_dir;
};

QTEST_MAIN(WithoutSoundPluginTest)
#include "tst_withoutsoundplugin.moc"
