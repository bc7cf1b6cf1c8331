#include "results/HistoryReader.h"

#include "platform/files/RegularFile.h"
#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A game's reaction times are kept for their median up to this many.
constexpr std::size_t mostReactions = 100000;
// Names counted in one game of the file; a game has one or two.
constexpr std::size_t mostPlayersPerGame = 4;
constexpr std::size_t blockSize = 1 << 20;

// One player's answers in one game, or in several taken together.
struct Answers
{
    ResponseTally red;
    ResponseTally green;
    int answers = 0;
    int right = 0;
    int unanswered = 0;
    std::vector<int> reactions;

    void add(Channel channel, double de00, std::optional<bool> correct, int reactionMs)
    {
        if (!correct) {
            ++unanswered;
            return;
        }
        ++answers;
        right += *correct ? 1 : 0;
        if (channel == Channel::Red)
            red.add(de00, *correct);
        else if (channel == Channel::Green)
            green.add(de00, *correct);
        if (reactions.size() < mostReactions)
            reactions.push_back(reactionMs);
    }
};

// The players of one game of the file, by name as written (UTF-8).
struct GameBlock
{
    QByteArray id;
    std::vector<std::pair<QByteArray, Answers>> players;

    Answers *player(QByteArrayView name)
    {
        for (auto &[known, answers] : players) {
            if (known == name)
                return &answers;
        }
        if (players.size() >= mostPlayersPerGame)
            return nullptr;
        players.emplace_back(name.toByteArray(), Answers{});
        return &players.back().second;
    }
};

// One player's history: a point a game until HistoryPoints are there, then
// neighbours taken together in twos, and so on.
class History
{
public:
    struct Stretch
    {
        std::int64_t from = 0;
        std::int64_t to = 0;
        int games = 0;
        ResponseTally red;
        ResponseTally green;
    };

    void add(std::int64_t from, std::int64_t to, const ResponseTally &red, const ResponseTally &green)
    {
        if (m_stretches.empty() || m_stretches.back().games >= m_gamesPerPoint) {
            if (m_stretches.size() == std::size_t(HistoryReader::HistoryPoints))
                halve();
            m_stretches.push_back({from, to, 0, {}, {}});
        }
        Stretch &last = m_stretches.back();
        last.to = to;
        last.games += 1;
        last.red.merge(red);
        last.green.merge(green);
    }

    const std::vector<Stretch> &stretches() const { return m_stretches; }

private:
    void halve()
    {
        std::vector<Stretch> merged;
        for (std::size_t i = 0; i + 1 < m_stretches.size(); i += 2) {
            Stretch both = m_stretches[i];
            both.to = m_stretches[i + 1].to;
            both.games += m_stretches[i + 1].games;
            both.red.merge(m_stretches[i + 1].red);
            both.green.merge(m_stretches[i + 1].green);
            merged.push_back(std::move(both));
        }
        m_stretches = std::move(merged);
        m_gamesPerPoint *= 2;
    }

    std::vector<Stretch> m_stretches;
    int m_gamesPerPoint = 1;
};

enum class Reading
{
    Done,
    Missing,    // no file: no history yet
    Unreadable, // a file that could not be opened, locked or read
};

// Calls visit with every whole line of the file (without its line end),
// from the start or, for a file longer than LargestRead, from the first
// line that begins within its last LargestRead bytes. A line longer than
// LongestLine and a last line without its line end are left out.
template <typename Visit>
Reading forEachLine(const QString &path, Visit &&visit, bool &cut)
{
    RegularFile::Problem problem{};
    RegularFile::Descriptor file = RegularFile::open(path, RegularFile::Access::Read, problem);
    if (!file.isOpen())
        return problem == RegularFile::Problem::Missing ? Reading::Missing : Reading::Unreadable;
    if (!file.lock(RegularFile::Descriptor::Lock::Shared, HistoryFile::patience()))
        return Reading::Unreadable;
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0)
        return Reading::Unreadable;
    const std::int64_t start = std::max<std::int64_t>(0, std::int64_t(status.st_size) - HistoryReader::LargestRead);
    cut = start > 0;
    std::int64_t left = std::int64_t(status.st_size) - start;

    std::vector<char> block(blockSize);
    std::size_t filled = 0;
    bool skipping = cut; // the rest of a line begun before start, or of one too long
    std::int64_t offset = start;
    while (left > 0) {
        const ssize_t got = ::pread(file.fd(), block.data() + filled,
                                    std::size_t(std::min<std::int64_t>(std::int64_t(block.size() - filled), left)),
                                    off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Reading::Unreadable;
        if (got == 0)
            break;
        offset += got;
        left -= got;
        filled += std::size_t(got);
        std::size_t lineStart = 0;
        for (;;) {
            const char *end = static_cast<const char *>(
                std::memchr(block.data() + lineStart, '\n', filled - lineStart));
            if (!end)
                break;
            const std::size_t length = std::size_t(end - block.data()) - lineStart;
            if (!skipping && length <= std::size_t(HistoryReader::LongestLine)) {
                QByteArrayView line(block.data() + lineStart, qsizetype(length));
                if (line.endsWith('\r'))
                    line.chop(1);
                visit(line);
            }
            skipping = false;
            lineStart += length + 1;
        }
        std::copy(block.begin() + std::ptrdiff_t(lineStart), block.begin() + std::ptrdiff_t(filled), block.begin());
        filled -= lineStart;
        if (filled > std::size_t(HistoryReader::LongestLine)) {
            skipping = true;
            filled = 0;
        }
    }
    return Reading::Done;
}

std::optional<int> median(std::vector<int> values)
{
    if (values.empty())
        return std::nullopt;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    const int above = *middle;
    const int below = *std::max_element(values.begin(), middle);
    return (above + below) / 2;
}

PlayerResults resultsOf(const QString &name, const Answers &answers)
{
    PlayerResults player;
    player.name = name;
    player.red = PsychometricFit::estimate(answers.red, PsychometricFit::Interval::ProfileLikelihood);
    player.green = PsychometricFit::estimate(answers.green, PsychometricFit::Interval::ProfileLikelihood);
    player.redAnswers = answers.red;
    player.greenAnswers = answers.green;
    player.answers = answers.answers;
    player.right = answers.right;
    player.unanswered = answers.unanswered;
    player.medianReactionMs = median(answers.reactions);
    return player;
}

// The last game as this run recorded it.
GameBlock blockOf(const RecordedGame &game)
{
    GameBlock block;
    block.id = game.id.toUtf8();
    for (const QString &name : game.players)
        block.player(name.toUtf8());
    for (const PairRecord &pair : game.pairs) {
        if (Answers *answers = block.player(pair.player.toUtf8()))
            answers->add(pair.channel, pair.de00, pair.correct, pair.reactionMs);
    }
    return block;
}

// The file's last game: the lines after the last change of game id.
GameBlock lastBlockOf(const QString &path, Reading &reading, bool &cut)
{
    GameBlock block;
    HistoryCsv::Line line;
    QByteArray scratch;
    reading = forEachLine(
        path,
        [&](QByteArrayView text) {
            if (!HistoryCsv::parse(text, line, scratch))
                return;
            if (line.game != block.id)
                block = GameBlock{line.game.toByteArray(), {}};
            if (Answers *answers = block.player(line.player))
                answers->add(line.channel, line.de00, line.correct, line.reactionMs);
        },
        cut);
    return block;
}

// Each player's games in the file, one point each; a game is the player's
// lines between two changes of game id. The lines of skippedGame are left
// out (the last game, added from memory).
std::vector<History> historiesOf(const QString &path, const std::vector<QByteArray> &names,
                                 const QByteArray &skippedGame, Reading &reading, bool &cut)
{
    struct Open
    {
        QByteArray game;
        std::int64_t from = 0;
        std::int64_t to = 0;
        ResponseTally red;
        ResponseTally green;
    };
    std::vector<History> histories(names.size());
    std::vector<std::optional<Open>> open(names.size());
    const auto close = [&](std::size_t player) {
        if (open[player]) {
            histories[player].add(open[player]->from, open[player]->to, open[player]->red, open[player]->green);
            open[player].reset();
        }
    };

    HistoryCsv::Line line;
    QByteArray scratch;
    reading = forEachLine(
        path,
        [&](QByteArrayView text) {
            if (!HistoryCsv::parse(text, line, scratch))
                return;
            const auto found = std::find(names.begin(), names.end(), line.player);
            if (found == names.end() || line.game == skippedGame)
                return;
            const auto player = std::size_t(found - names.begin());
            const std::int64_t time = HistoryCsv::secondsOf(line.time).value_or(0);
            if (open[player] && open[player]->game != line.game)
                close(player);
            if (!open[player])
                open[player] = Open{line.game.toByteArray(), time, time, {}, {}};
            open[player]->to = std::max(open[player]->to, time);
            if (line.correct && line.channel == Channel::Red)
                open[player]->red.add(line.de00, *line.correct);
            else if (line.correct && line.channel == Channel::Green)
                open[player]->green.add(line.de00, *line.correct);
        },
        cut);
    for (std::size_t player = 0; player < names.size(); ++player)
        close(player);
    return histories;
}

std::vector<HistoryPoint> pointsOf(const History &history)
{
    std::vector<HistoryPoint> points;
    for (const History::Stretch &stretch : history.stretches()) {
        HistoryPoint point;
        point.from = stretch.from;
        point.to = stretch.to;
        point.games = stretch.games;
        point.red = PsychometricFit::estimate(stretch.red, PsychometricFit::Interval::Without);
        point.green = PsychometricFit::estimate(stretch.green, PsychometricFit::Interval::Without);
        points.push_back(point);
    }
    return points;
}

std::pair<std::int64_t, std::int64_t> timeSpan(const RecordedGame &game, const QString &player)
{
    std::int64_t from = 0;
    std::int64_t to = 0;
    for (const PairRecord &pair : game.pairs) {
        if (pair.player != player)
            continue;
        const std::int64_t seconds = pair.shownAt / 1000;
        from = from == 0 ? seconds : std::min(from, seconds);
        to = std::max(to, seconds);
    }
    return {from, to};
}

} // namespace

ResultsSummary HistoryReader::summarise(const QString &path, const RecordedGame *lastGame,
                                        ColourDifference::Space space)
{
    ResultsSummary summary;
    Reading reading = Reading::Done;
    bool cut = false;
    GameBlock last;
    if (lastGame) {
        last = blockOf(*lastGame);
        summary.space = lastGame->space;
    } else {
        last = lastBlockOf(path, reading, cut);
        summary.space = space;
    }
    if (reading == Reading::Unreadable)
        summary.historyUnreadable = true;
    if (last.players.empty())
        return summary;

    std::vector<QByteArray> names;
    for (const auto &[name, answers] : last.players)
        names.push_back(name);
    std::vector<History> histories =
        historiesOf(path, names, lastGame ? last.id : QByteArray(), reading, cut);
    summary.historyUnreadable = summary.historyUnreadable || reading == Reading::Unreadable;
    summary.historyCut = cut;

    for (std::size_t i = 0; i < last.players.size(); ++i) {
        const QString name = QString::fromUtf8(last.players[i].first);
        PlayerResults player = resultsOf(name, last.players[i].second);
        const Answers &answers = last.players[i].second;
        if (lastGame && answers.answers + answers.unanswered > 0) {
            const auto [from, to] = timeSpan(*lastGame, name);
            histories[i].add(from, to, answers.red, answers.green);
        }
        player.history = pointsOf(histories[i]);
        summary.players.push_back(std::move(player));
    }
    return summary;
}
