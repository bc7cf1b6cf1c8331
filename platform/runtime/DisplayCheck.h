#pragma once

#include <QByteArray>

#include <chrono>

// Picks, before the application object is made, the window system the
// program shows itself on. Left to itself, Qt aborts with advice to reinstall
// the program when no platform plugin connects, hangs on a server that accepts
// and never answers, and on a Wayland desktop prefers Wayland, where the
// compositor places every window itself and the screens, which the program
// places and stacks on each other, come up scattered.
class DisplayCheck
{
public:
    // How long a display server may take to answer.
    static constexpr std::chrono::milliseconds deadline{2000};

    // A platform the player named (QT_QPA_PLATFORM, or -platform among the
    // arguments) is kept and must answer; else the X server of DISPLAY
    // (XWayland on a Wayland desktop), else the Wayland compositor of
    // WAYLAND_DISPLAY where Qt's Wayland plugin is installed, is set in
    // QT_QPA_PLATFORM. False when there is nothing to show the program on.
    static bool choosePlatform(int argc, char *argv[]);

private:
    static QByteArray namedPlatforms(int argc, char *argv[]);
    static bool answers(const QByteArray &platform);
    static bool waylandAnswers(const QByteArray &display);
    static bool pluginInstalled(const QByteArray &platform);
};
