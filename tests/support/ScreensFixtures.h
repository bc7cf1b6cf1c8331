#pragma once

#include "app/ScreenSet.h"
#include "game/MediaFiles.h"
#include "media/writers/BmpWriter.h"
#include "platform/runtime/Centring.h"
#include "platform/runtime/Pause.h"
#include "platform/sound/SoundDevices.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

// Fixtures of the screen tests: the program's screens as start-up builds
// them, over fast media in a temporary working directory.
namespace screensfixture {

// Sound outputs of our choosing while the object lives; the sound switch asks
// once, when the setup screen is built, so install this before.
class SoundDevicesInstalled
{
public:
    SoundDevicesInstalled(int wave, int midi)
        : m_devices(wave, midi)
    {
        SoundDeviceQuery::install(&m_devices);
    }
    ~SoundDevicesInstalled() { SoundDeviceQuery::install(nullptr); }
    SoundDevicesInstalled(const SoundDevicesInstalled &) = delete;
    SoundDevicesInstalled &operator=(const SoundDevicesInstalled &) = delete;

private:
    FakeSoundDevices m_devices;
};

// TEMP names directory while the object lives, so high scores go there.
class TempDirectory
{
public:
    explicit TempDirectory(const QString &directory)
    {
        if (qEnvironmentVariableIsSet("TEMP"))
            m_previous = qgetenv("TEMP");
        qputenv("TEMP", QFile::encodeName(directory));
    }
    ~TempDirectory()
    {
        if (m_previous)
            qputenv("TEMP", *m_previous);
        else
            qunsetenv("TEMP");
    }
    TempDirectory(const TempDirectory &) = delete;
    TempDirectory &operator=(const TempDirectory &) = delete;

private:
    std::optional<QByteArray> m_previous;
};

// The reveal clip, a clock clip whose units never end by themselves during
// a test, and the clock picture.
inline void writeGameMedia(const TemporaryWorkingDirectory &dir)
{
    constexpr int SlowFrame = 10'000'000;
    dir.write(MediaFiles::revealClip, makeTestClip(13, QSize(75, 75), 1000));
    dir.write(MediaFiles::clockClip, makeTestClip(MediaFiles::clockFrames, QSize(100, 90), SlowFrame));
    QImage icon(30, 30, QImage::Format_RGB32);
    icon.fill(Qt::darkBlue);
    dir.write(MediaFiles::clockPicture, writeBmp24(icon));
}

// The screens as the program has them after start-up, on a 1024 x 768
// desktop, with the given sound outputs, no real pauses, errors recorded.
class Program
{
public:
    struct Options
    {
        int wave = 0;
        int midi = 0;
        bool media = true;
        bool hiddenScreens = true; // build the hidden screens at once
    };

    Program()
        : Program(Options{})
    {
    }
    explicit Program(const Options &options)
        : sound(options.wave, options.midi)
    {
        if (options.media)
            writeGameMedia(dir);
        screenSet = std::make_unique<ScreenSet>();
        if (options.hiddenScreens)
            screenSet->createHiddenScreens();
    }

    // Shows a screen and waits until it has the keyboard.
    static bool showActive(QWidget *screen)
    {
        screen->show();
        QApplication::setActiveWindow(screen);
        return QTest::qWaitForWindowActive(screen);
    }

    TemporaryWorkingDirectory dir;
    TempDirectory temp{dir.path()};
    ErrorRecorder errors;
    Pause::Shorten pause{0};
    DesktopSizeOverride desktop{QSize(1024, 768)};
    SoundDevicesInstalled sound;
    std::unique_ptr<ScreenSet> screenSet; // last, so it goes first
};

} // namespace screensfixture
