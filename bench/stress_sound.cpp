// Plays cue after cue through the game's sound player as a quick player's
// answers would: a new cue every 0 to 30 ms at random, each one cutting off
// the one before, then ends the program. Run on demand by scripts/sound-stress.sh
// against a PulseAudio null sink; it passes when it ends with status 0.
#include "game/MediaFiles.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundEngine.h"
#include "platform/sound/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

namespace {

int argument(int argc, char **argv, int index, int fallback)
{
    return argc > index ? std::atoi(argv[index]) : fallback;
}

} // namespace

// stress_sound [cues [seed]]
int main(int argc, char **argv)
try {
    QCoreApplication app(argc, argv);
    SoundBackend::setPluginPath(QStringLiteral(SPEKTROLINO_SOUND_PLUGIN));
    QDir::setCurrent(QStringLiteral(SPEKTROLINO_RUN_DIR));
    const int total = argument(argc, argv, 1, 10000);
    std::mt19937 random(unsigned(argument(argc, argv, 2, 1)));
    std::uniform_int_distribution<int> gap(0, 30);
    std::uniform_int_distribution<int> cue(0, 2);

    SoundEngine *engine = SoundBackend::engine();
    if (!engine || engine->waveOutputCount() == 0) {
        std::fprintf(stderr, "no sound output: %s\n", qPrintable(SoundBackend::loadError()));
        return 2;
    }

    SoundPlayer player;
    int played = 0;
    QTimer next;
    next.setSingleShot(true);
    QObject::connect(&next, &QTimer::timeout, [&] {
        // As the game plays a cue: file name, open (closing the one before), play.
        player.setFileName(QString::fromLatin1(MediaFiles::cues[cue(random)]));
        player.open();
        player.play();
        if (++played == total)
            QCoreApplication::exit(0);
        else
            next.start(gap(random));
    });
    QElapsedTimer clock;
    clock.start();
    next.start(0);
    const int status = QCoreApplication::exec();
    const SoundStatistics statistics = engine->statistics();
    std::printf("%d cues in %.1f s, %d decodes, %d stream(s) made, %.1f MB of samples to the server\n", played,
                double(clock.elapsed()) / 1000, player.decodeCount(), statistics.streamsMade,
                double(statistics.bytesWritten) / 1e6);
    return status;
} catch (const std::exception &error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
