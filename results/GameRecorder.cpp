#include "results/GameRecorder.h"

#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/PlatformError.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/MonitorProfile.h"

#include <QDateTime>
#include <QRandomGenerator>

GameRecorder::GameRecorder() : m_profileSource(&MonitorProfile::read) {}

void GameRecorder::startGame(const QStringList &players)
{
    if (m_current)
        finishGame();
    m_current = RecordedGame{newGameId(), players, {}, ColourDifference::Space::Srgb};
}

void GameRecorder::record(PairRecord pair)
{
    if (!m_current)
        return;
    pair.game = m_current->id;
    m_current->pairs.push_back(std::move(pair));
}

void GameRecorder::finishGame()
{
    if (!m_current)
        return;
    RecordedGame game = std::move(*m_current);
    m_current.reset();
    if (game.pairs.empty())
        return; // a game that never showed a pair measured nothing

    const ColourDifference difference(m_profileSource ? m_profileSource() : QByteArray());
    game.space = difference.space();
    for (PairRecord &pair : game.pairs)
        pair.de00 = difference.between(pair.left, pair.right);
    m_last = std::move(game);
    try {
        HistoryFile::appendToHistory(lines(*m_last));
    } catch (const PlatformError &error) {
        ErrorDisplay::showMessage(error.message());
    }
}

QByteArray GameRecorder::lines(const RecordedGame &game)
{
    QByteArray text;
    for (const PairRecord &pair : game.pairs)
        text += HistoryCsv::format(pair);
    return text;
}

// The time the game started and a random part, so that games of copies
// started in the same second differ. Not from the game's own generator:
// recording must not change a single draw of the game.
QString GameRecorder::newGameId()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const quint32 random = QRandomGenerator::global()->bounded(0x1000000u);
    return now.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + QLatin1Char('-') +
           QString::number(random, 16).rightJustified(6, QLatin1Char('0'));
}
