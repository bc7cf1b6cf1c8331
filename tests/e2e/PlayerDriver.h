#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// Drives the real program in an X server the way a player would: xdotool for
// keys and clicks, the root window's pixels read back from the X server, and
// tesseract to read text off the screen.
class PlayerDriver
{
public:
    PlayerDriver();
    ~PlayerDriver();
    PlayerDriver(const PlayerDriver &) = delete;
    PlayerDriver &operator=(const PlayerDriver &) = delete;

    // Copies the media into a fresh directory (leaving out the files named),
    // lets prepare change them, and starts the program there, with TEMP
    // pointing into it too.
    bool start(const QStringList &leaveOut = {}, const std::function<bool(const QString &workDir)> &prepare = {});
    // The program's environment: the test's, with TEMP, QT_QPA_PLATFORM=xcb
    // and LANGUAGE=de (the program in German whatever the machine's
    // language), unless changed before start().
    QProcessEnvironment &environment() { return m_environment; }
    bool isRunning() const;
    qint64 processId() const { return m_program.processId(); }
    // Waits for the program to end by itself; returns its exit code or -1.
    int waitForExit(int milliseconds);
    QString output() const;
    QString workDir() const { return m_dir.path(); }

    // Screens are found by their name, as the program's window lists them in
    // its property _SPEKTROLINO_SCREENS (ScreenSet's names), never by their
    // captions, which follow the language; the error box by its X window role
    // "ErrorDisplay".
    // The geometry on the desktop of the program's screen of that name on show.
    QRect window(const QString &screen, int timeoutMs = 10000) const;
    int visibleWindowCount(const QString &screen) const;
    // The program's visible X windows that show the screen of that name.
    QStringList windowIds(const QString &screen) const;
    // The program's visible X windows.
    QStringList visibleWindows() const;
    // The screens on show in that window, bottom to top, at their places in it.
    struct ScreenPlace
    {
        QString name;
        QRect place;
    };
    static QList<ScreenPlace> screensIn(const QString &windowId);
    // The names of the screens on show, bottom to top.
    QStringList stack() const;

    // The X window the window manager has active (_NET_ACTIVE_WINDOW), and
    // the one with the keyboard focus, as xdotool gives their ids.
    static QString activeWindow();
    static QString focusWindow();
    // Activates the window as a taskbar does: _NET_ACTIVE_WINDOW to the
    // window manager.
    static void activate(const QString &windowId);

    void click(QPoint screen) const;
    void key(const QString &keys) const;
    void type(const QString &text) const;
    void moveMouse(QPoint screen) const;

    QImage screenshot() const;
    // Text in the screen area, read by OCR; empty when no OCR is installed.
    QString readText(const QRect &area) const;
    static bool hasOcr();

    // A pair of patches on the play field, as a look at the screen finds it.
    struct Pair
    {
        QRgb brighter = 0;
        QRgb darker = 0;
        QPoint brighterCentre;
        QPoint darkerCentre;

        // The arrow key for the brighter patch, or for the darker one.
        QString key(bool forBrighter) const;
        bool operator==(const Pair &) const = default;
    };
    // The pair on the play field (the game screen's, at field) in screen, if
    // one is on show.
    static std::optional<Pair> pairOnShow(const QImage &screen, const QRect &field);

    // On the setup screen at that place: through the keyboard from the first
    // name to the player count, and two players there.
    void chooseTwoPlayers(const QRect &setup) const;

    // Answers with the arrow keys, the brighter patch each time, on the game
    // screen at that place until the winner screen shows; false if it does
    // not within 600 looks. A key sent as a clock runs out is held through
    // the reveal and answers the next pair: for a game without a wrong
    // answer, slow the clock down (slowClock).
    bool playToWin(const QRect &game) const;
    // For start(): the clock clip in workDir with each frame shown a hundred
    // times as long, so that no clock runs out during a game.
    static bool slowClock(const QString &workDir);

    // Polls every 100 ms until condition holds or timeoutMs has passed.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

    // Runs a tool (xdotool, xprop …) and returns what it printed; empty if it
    // did not end within the time.
    static QString run(const QString &program, const QStringList &arguments, int timeoutMs = 10000);

private:

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    QProcess m_program;
};
