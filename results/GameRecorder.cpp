/*
 * Collects a game's pairs in memory and turns them into history lines when the game closes.
 * startGame opens m_current, record fills it, and finishGame or saveCutShort moves the game out,
 * computes its differences and hands it to append; only finishGame also keeps it in m_last. The
 * clock and the desktop's profile reader are pointers shared by all recorders, which the override
 * objects swap and put back, so nested overrides must end in reverse order.
 */
#include "results/GameRecorder.h"

#include "platform/runtime/PlatformError.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/MonitorProfile.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <chrono>
#include <cmath>

namespace {
std::int64_t systemSteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
GameRecorder::Clock steadyClock = &systemSteadyMs;
GameRecorder::ProfileReader desktopProfile = &MonitorProfile::read;

void takeDifferences(RecordedGame &game, const ColourDifference &difference)
{
    game.space = difference.space();
    for (PairRecord &pair : game.pairs) {
        const ColourDifference::Lab left = difference.lab(pair.left);
        const ColourDifference::Lab right = difference.lab(pair.right);
        pair.de00 = ColourDifference::between(left, right);
        pair.dl = std::abs(left.L - right.L);
    }
}
} // namespace

// The lambda looks desktopProfile up at each call, so a ProfileOverride made after the recorder
// still takes effect.
GameRecorder::GameRecorder()
    : m_profileSource([](int screen) { return desktopProfile(screen); })
{
}

void GameRecorder::startGame(const QStringList &players, int screen)
{
    // This has to come before m_current and m_screen change: finishGame still needs the old game's
    // pairs and its screen.
    if (m_current)
        finishGame();
    m_current = RecordedGame{newGameId(), players, {}, ColourDifference::Space::Srgb};
    m_screen = screen;
}

void GameRecorder::record(PairRecord pair)
{
    if (!m_current)
        return;
    pair.game = m_current->id;
    // A wrong answer can be early as well: what counts is that there is a judgement, not which
    // one.
    pair.early = pair.correct.has_value() && pair.reactionMs < PairRecord::EarliestAnswerMs;
    m_current->pairs.push_back(std::move(pair));
}

void GameRecorder::finishGame()
{
    if (!m_current)
        return;
    RecordedGame game = std::move(*m_current);
    // Moving from an optional leaves it engaged, so it is this reset that closes the game.
    m_current.reset();
    if (game.pairs.empty())
        return; // a game that never showed a pair measured nothing

    takeDifferences(game, ColourDifference(m_profileSource ? m_profileSource(m_screen) : QByteArray()));
    // Kept before the write, so that lastGame has the game even when append fails.
    m_last = std::move(game);
    append(*m_last);
}

bool GameRecorder::saveCutShort()
{
    if (!m_current)
        return false;
    RecordedGame game = std::move(*m_current);
    m_current.reset();
    if (game.pairs.empty())
        return false;
    takeDifferences(game, ColourDifference());
    for (PairRecord &pair : game.pairs)
        pair.cutShort = true;
    return append(game);
}

bool GameRecorder::append(const RecordedGame &game)
{
    try {
        HistoryFile::appendToHistory(lines(game));
    } catch (const PlatformError &error) {
        m_writeProblem = error.message();
        return false;
    }
    m_writeProblem.reset();
    return true;
}

QByteArray GameRecorder::lines(const RecordedGame &game)
{
    QByteArray text;
    for (const PairRecord &pair : game.pairs)
        text += HistoryCsv::format(pair, game.space);
    return text;
}

// The time the game started and a random part, so that games of copies
// started in the same second differ. Not from the game's own generator:
// recording must not change a single draw of the game.
QString GameRecorder::newGameId()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The bound is 16^6, so six hex digits are enough; 2af is padded to 0002af, which makes the id
    // 23 characters long.
    const quint32 random = QRandomGenerator::global()->bounded(0x1000000u);
    return now.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + QLatin1Char('-')
           + QString::number(random, 16).rightJustified(6, QLatin1Char('0'));
}

std::int64_t GameRecorder::steadyMs()
{
    return steadyClock();
}

GameRecorder::ClockOverride::ClockOverride(Clock clock)
    : m_previous(steadyClock)
{
    steadyClock = clock;
}

GameRecorder::ClockOverride::~ClockOverride()
{
    steadyClock = m_previous;
}

GameRecorder::ProfileOverride::ProfileOverride(ProfileReader reader)
    : m_previous(desktopProfile)
{
    desktopProfile = reader;
}

GameRecorder::ProfileOverride::~ProfileOverride()
{
    desktopProfile = m_previous;
}
