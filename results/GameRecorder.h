#pragma once

#include "results/ColourDifference.h"
#include "results/PairRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

    // A new game of these players; a game still open is finished first.
    void startGame(const QStringList &players);
    // The one call per pair: the record as the game filled it in; the game's
    // id is set here. Ignored while no game is open.
    void record(PairRecord pair);
    // Computes the differences (through the monitor's profile where the
    // desktop names one), appends the game to the history file and keeps it
    // as the last game. A file that cannot be written is reported in the
    // error box; the game stays the last one all the same. A game without a
    // pair leaves everything as it was.
    void finishGame();

    bool isRecording() const { return m_current.has_value(); }
    // The last finished game of this run, if any.
    const RecordedGame *lastGame() const { return m_last ? &*m_last : nullptr; }

    // Where the monitor's profile comes from: the X root window's
    // _ICC_PROFILE unless a test gives its own.
    using ProfileSource = std::function<QByteArray()>;
    void setProfileSource(ProfileSource source) { m_profileSource = std::move(source); }

    // The history file's lines of a game.
    static QByteArray lines(const RecordedGame &game);

private:
    static QString newGameId();

    std::optional<RecordedGame> m_current;
    std::optional<RecordedGame> m_last;
    ProfileSource m_profileSource;
};
