// The fair floor for the memory benchmark: what a bare Qt program needs to
// keep three screens of the game's size up as the game keeps them during a
// game (start, setup and game screen stacked), each with one line of text,
// and one short sound loaded, ready to play, the way the game loads its
// sounds: our sound plugin (libpulse) loaded, the outputs counted, the file
// decoded by the game's sound player.
//   bench_three_windows SOUND.wav

#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundDevices.h"
#include "platform/sound/SoundPlayer.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    std::array<std::unique_ptr<QWidget>, 3> windows;
    int number = 0;
    for (auto &window : windows) {
        window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setFixedSize(808, 601);
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Fenster %1 von drei").arg(++number)));
        window->move((desktop.width() - window->width()) / 2, (desktop.height() - window->height()) / 2);
        window->show();
    }
    SoundBackend::setPluginPath(QStringLiteral(SPEKTROLINO_SOUND_PLUGIN));
    const SoundDeviceQuery &outputs = SoundDeviceQuery::current();
    if (outputs.waveOutputCount() + outputs.midiOutputCount() == 0)
        qWarning("bench_three_windows: no sound output: %s", qPrintable(SoundBackend::loadError()));
    SoundPlayer sound;
    if (argc > 1) {
        sound.setFileName(QString::fromLocal8Bit(argv[1]));
        sound.open();
    }
    return app.exec();
}
