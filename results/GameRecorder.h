#pragma once

#include "results/ColourDifference.h"
#include "results/PairRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A game as recorded: its pairs in the order they were on show, the players
// in their turn order, and which colours the differences were taken as.
struct RecordedGame
{
    QString id;
    QStringList players;
    std::vector<PairRecord> pairs;
    ColourDifference::Space space = ColourDifference::Space::Srgb;
};

// What the game measured, game by game: the game screen hands over each
// pair when it leaves the screen, one call per pair, which only keeps it in
// memory. At the end of the game the colour differences are computed and
// the game's lines appended to the history file at once, so no press ever
// waits for the colour science or the disk.
class GameRecorder
{
public:
    GameRecorder();

    // A new game of these players, on the desktop's screen of that index
    // (QGuiApplication::screens()); a game still open is finished first.
    void startGame(const QStringList &players, int screen = 0);
    // The one call per pair: the record as the game filled it in; the game's
    // id and whether the answer came early are set here. Ignored while no
    // game is open.
    void record(PairRecord pair);
    // Computes the differences (through the profile of the game's monitor
    // where the desktop names one), appends the game to the history file and
    // keeps it as the last game. A file that cannot be written is kept as
    // the write problem for the results screen to tell, never a box here:
    // the game's end has boxes of its own. A game without a pair leaves
    // everything as it was.
    void finishGame();
    // For a program stopped in the middle of a game (a signal, a logout, a
    // lost display): appends the pairs of the game under way, each marked
    // cut short, with the differences taken as sRGB (no window system is
    // asked), and closes the game. No widget, no box; once per game. Whether
    // it wrote lines.
    bool saveCutShort();

    // Why the last write to the history file failed; none after one that
    // succeeded.
    const std::optional<QString> &writeProblem() const { return m_writeProblem; }

    bool isRecording() const { return m_current.has_value(); }
    // The last finished game of this run, if any.
    const RecordedGame *lastGame() const { return m_last ? &*m_last : nullptr; }

    // Where the monitor's profile comes from, by the screen's index: the
    // desktop's (MonitorProfile::read, or what a ProfileOverride puts in
    // its place) unless a test gives this recorder its own.
    using ProfileSource = std::function<QByteArray(int screen)>;
    void setProfileSource(ProfileSource source) { m_profileSource = std::move(source); }
    using ProfileReader = QByteArray (*)(int screen);
    class ProfileOverride
    {
    public:
        explicit ProfileOverride(ProfileReader reader);
        ~ProfileOverride();
        ProfileOverride(const ProfileOverride &) = delete;
        ProfileOverride &operator=(const ProfileOverride &) = delete;

    private:
        ProfileReader m_previous;
    };

    // The history file's lines of a game.
    static QByteArray lines(const RecordedGame &game);

    // Milliseconds of a steady clock, for the time from a pair's showing to
    // its answer; tests set their own.
    static std::int64_t steadyMs();
    using Clock = std::int64_t (*)();
    class ClockOverride
    {
    public:
        explicit ClockOverride(Clock clock);
        ~ClockOverride();
        ClockOverride(const ClockOverride &) = delete;
        ClockOverride &operator=(const ClockOverride &) = delete;

    private:
        Clock m_previous;
    };

private:
    static QString newGameId();
    bool append(const RecordedGame &game);

    std::optional<RecordedGame> m_current;
    std::optional<RecordedGame> m_last;
    int m_screen = 0;
    ProfileSource m_profileSource;
    std::optional<QString> m_writeProblem;
};
