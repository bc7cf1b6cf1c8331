#include "results/HistoryReader.h"

#include "platform/files/RegularFile.h"
#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/PairColourCheck.h"

#include <algorithm>
#include <array>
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

// The game's answer to one pair, as a record or a line gives it.
struct Answer
{
    Channel channel = Channel::Red;
    double de00 = 0;
    double dl = 0;
    std::optional<bool> correct;
    int reactionMs = 0;
    bool early = false;
};

// A pair's answer added to the tallies of the table's figures that take its
// channel; an early one to none.
void addToFigures(ByFigure<ResponseTally> &tallies, const Answer &answer)
{
    if (!answer.correct || answer.early)
        return;
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const ResultsTable::Figure &figure = ResultsTable::figures[i];
        if (ResultsTable::takes(figure, answer.channel))
            tallies[i].add(ResultsTable::differenceOf(figure, answer.de00, answer.dl), *answer.correct);
    }
}

// One player's answers in one game, or in several taken together.
struct Answers
{
    ByFigure<ResponseTally> tallies;
    int answers = 0;
    int right = 0;
    int unanswered = 0;
    int early = 0;
    int grade = 0;
    std::vector<int> reactions;

    void add(const Answer &answer, int gradeOfGame)
    {
        grade = gradeOfGame;
        if (!answer.correct) {
            ++unanswered;
            return;
        }
        ++answers;
        right += *answer.correct ? 1 : 0;
        if (answer.early) {
            ++early;
            return;
        }
        addToFigures(tallies, answer);
        if (reactions.size() < mostReactions)
            reactions.push_back(answer.reactionMs);
    }
};

Answer answerOf(const PairRecord &pair)
{
    return {pair.channel, pair.de00, pair.dl, pair.correct, pair.reactionMs, pair.early};
}

Answer answerOf(const HistoryCsv::Line &line)
{
    return {line.channel, line.de00, line.dl.value_or(0), line.correct, line.reactionMs, line.early};
}

// The players of one game of the file, by name as written (UTF-8).
struct GameBlock
{
    QByteArray id;
    std::optional<ColourDifference::Space> space;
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
// neighbours of the same grade taken together in twos, and so on.
class History
{
public:
    struct Stretch
    {
        std::int64_t from = 0;
        std::int64_t to = 0;
        int games = 0;
        int grade = 0;
        ByFigure<ResponseTally> tallies;
    };

    void add(std::int64_t from, std::int64_t to, int grade, const ByFigure<ResponseTally> &tallies)
    {
        if (m_stretches.empty() || m_stretches.back().games >= m_gamesPerPoint || m_stretches.back().grade != grade) {
            while (m_stretches.size() >= std::size_t(HistoryReader::HistoryPoints) && halve()) {
            }
            m_stretches.push_back({from, to, 0, grade, {}});
        }
        Stretch &last = m_stretches.back();
        last.to = to;
        last.games += 1;
        // Only the figures drawn: the others would cost memory for nothing.
        for (std::size_t i = 0; i < last.tallies.size(); ++i) {
            if (ResultsTable::figures[i].primary)
                last.tallies[i].merge(tallies[i]);
        }
    }

    const std::vector<Stretch> &stretches() const { return m_stretches; }

private:
    // Neighbours of one grade taken together; false when none were (every
    // neighbour of another grade): then the history grows beyond its points.
    bool halve()
    {
        std::vector<Stretch> merged;
        bool any = false;
        for (std::size_t i = 0; i < m_stretches.size(); ++i) {
            if (i + 1 < m_stretches.size() && m_stretches[i].grade == m_stretches[i + 1].grade) {
                Stretch both = m_stretches[i];
                both.to = m_stretches[i + 1].to;
                both.games += m_stretches[i + 1].games;
                for (std::size_t f = 0; f < both.tallies.size(); ++f)
                    both.tallies[f].merge(m_stretches[i + 1].tallies[f]);
                merged.push_back(std::move(both));
                any = true;
                ++i;
            } else {
                merged.push_back(m_stretches[i]);
            }
        }
        m_stretches = std::move(merged);
        m_gamesPerPoint *= 2;
        return any;
    }

    std::vector<Stretch> m_stretches;
    int m_gamesPerPoint = 1;
};

enum class Reading {
    Done,
    Missing,    // no file: no history yet
    Unreadable, // a file that could not be opened, locked or read
};

// The file opened and locked for reading, and the part of it that is read:
// from start (0, or LargestRead before its end) to end.
struct OpenHistory
{
    RegularFile::Descriptor file;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

Reading openHistory(const QString &path, OpenHistory &open)
{
    RegularFile::Problem problem{};
    open.file = RegularFile::open(path, RegularFile::Access::Read, problem);
    if (!open.file.isOpen())
        return problem == RegularFile::Problem::Missing ? Reading::Missing : Reading::Unreadable;
    if (!open.file.lock(RegularFile::Descriptor::Lock::Shared, HistoryFile::patience()))
        return Reading::Unreadable;
    struct stat status = {};
    if (::fstat(open.file.fd(), &status) != 0)
        return Reading::Unreadable;
    open.end = std::int64_t(status.st_size);
    open.start = std::max<std::int64_t>(0, open.end - HistoryReader::LargestRead);
    return Reading::Done;
}

// Reads length bytes at offset into data; false when reading fails or
// the file ends before (it was cut meanwhile).
bool readAt(int fd, char *data, std::size_t length, std::int64_t offset)
{
    while (length > 0) {
        const ssize_t got = ::pread(fd, data, length, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        length -= std::size_t(got);
        offset += got;
    }
    return true;
}

// Calls visit with every whole line of the file (without its line end),
// from the start or, for a file longer than LargestRead, from the first
// line that begins within its last LargestRead bytes. A line longer than
// LongestLine and a last line without its line end are left out.
template <typename Visit>
Reading forEachLine(const QString &path, Visit &&visit, bool &cut)
{
    OpenHistory open;
    if (const Reading opened = openHistory(path, open); opened != Reading::Done)
        return opened;
    cut = open.start > 0;

    std::vector<char> block(blockSize);
    std::size_t filled = 0;
    bool skipping = cut; // the rest of a line begun before start, or of one too long
    for (std::int64_t offset = open.start; offset < open.end;) {
        const auto length = std::size_t(std::min<std::int64_t>(std::int64_t(block.size() - filled), open.end - offset));
        if (!readAt(open.file.fd(), block.data() + filled, length, offset))
            return Reading::Unreadable;
        offset += std::int64_t(length);
        filled += length;
        std::size_t lineStart = 0;
        for (;;) {
            const char *end = static_cast<const char *>(
                std::memchr(block.data() + lineStart, '\n', filled - lineStart));
            if (!end)
                break;
            const std::size_t lineLength = std::size_t(end - block.data()) - lineStart;
            if (!skipping && lineLength <= std::size_t(HistoryReader::LongestLine)) {
                QByteArrayView line(block.data() + lineStart, qsizetype(lineLength));
                if (line.endsWith('\r'))
                    line.chop(1);
                visit(line);
            }
            skipping = false;
            lineStart += lineLength + 1;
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

// The same backwards, from the last whole line, for as long as visit
// returns true: finding the last game costs the last game, not the file.
template <typename Visit>
Reading forEachLineBackwards(const QString &path, Visit &&visit)
{
    OpenHistory open;
    if (const Reading opened = openHistory(path, open); opened != Reading::Done)
        return opened;

    constexpr std::size_t chunk = 64 * 1024;
    std::vector<char> data;  // a chunk, then the start of the line it ends in
    std::vector<char> carry; // the part of a line whose start lies before what was read
    bool carryTooLong = false;
    bool lastPiece = true; // what follows the file's last line end: a line cut short, or nothing
    for (std::int64_t offset = open.end; offset > open.start;) {
        const auto length = std::size_t(std::min<std::int64_t>(std::int64_t(chunk), offset - open.start));
        offset -= std::int64_t(length);
        data.resize(length);
        if (!readAt(open.file.fd(), data.data(), length, offset))
            return Reading::Unreadable;
        data.insert(data.end(), carry.begin(), carry.end());
        std::size_t end = data.size();
        for (std::size_t i = length; i-- > 0;) {
            if (data[i] != '\n')
                continue;
            const std::size_t lineLength = end - (i + 1);
            const bool whole = !lastPiece && !(carryTooLong && end == data.size())
                               && lineLength <= std::size_t(HistoryReader::LongestLine);
            lastPiece = false;
            if (end == data.size())
                carryTooLong = false;
            if (whole) {
                QByteArrayView line(data.data() + i + 1, qsizetype(lineLength));
                if (line.endsWith('\r'))
                    line.chop(1);
                if (!visit(line))
                    return Reading::Done;
            }
            end = i;
        }
        carry.assign(data.begin(), data.begin() + std::ptrdiff_t(end));
        if (carry.size() > std::size_t(HistoryReader::LongestLine)) {
            carry.clear();
            carryTooLong = true;
        }
    }
    // The file's first line, unless it began before what is read.
    if (open.start == 0 && !lastPiece && !carryTooLong && !carry.empty()) {
        QByteArrayView line(carry.data(), qsizetype(carry.size()));
        if (line.endsWith('\r'))
            line.chop(1);
        visit(line);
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
    for (std::size_t i = 0; i < player.figures.size(); ++i)
        player.figures[i] = PsychometricFit::estimate(answers.tallies[i]);
    player.answersByFigure = answers.tallies;
    player.answers = answers.answers;
    player.right = answers.right;
    player.unanswered = answers.unanswered;
    player.early = answers.early;
    player.grade = answers.grade;
    player.medianReactionMs = median(answers.reactions);
    return player;
}

// The last game as this run recorded it.
GameBlock blockOf(const RecordedGame &game)
{
    GameBlock block;
    block.id = game.id.toUtf8();
    block.space = game.space;
    for (const QString &name : game.players)
        block.player(name.toUtf8());
    for (const PairRecord &pair : game.pairs) {
        if (Answers *answers = block.player(pair.player.toUtf8()))
            answers->add(answerOf(pair), pair.grade);
    }
    return block;
}

// The file's last game: the lines after the last change of game id, read
// from the end. Its players in the order of their first line.
GameBlock lastBlockOf(const QString &path, Reading &reading)
{
    GameBlock block;
    std::vector<std::pair<QByteArray, std::size_t>> firstLines; // a player's name, its first line counted from the end
    std::size_t counted = 0;
    HistoryCsv::Line line;
    QByteArray scratch;
    PairColourCheck check;
    reading = forEachLineBackwards(path, [&](QByteArrayView text) {
        if (!HistoryCsv::parse(text, line, scratch) || !check.holds(line))
            return true;
        if (block.id.isEmpty())
            block.id = line.game.toByteArray();
        else if (line.game != block.id)
            return false;
        block.space = line.space;
        ++counted;
        if (Answers *answers = block.player(line.player)) {
            answers->add(answerOf(line), line.grade);
            const auto known = std::find_if(firstLines.begin(), firstLines.end(),
                                            [&](const auto &entry) { return entry.first == line.player; });
            if (known == firstLines.end())
                firstLines.emplace_back(line.player.toByteArray(), counted);
            else
                known->second = counted;
        }
        return true;
    });
    // Read backwards: the player whose first line lies furthest from the end came first.
    std::sort(block.players.begin(), block.players.end(), [&](const auto &one, const auto &other) {
        const auto at = [&](const QByteArray &name) {
            return std::find_if(firstLines.begin(), firstLines.end(),
                                [&](const auto &entry) { return entry.first == name; })
                ->second;
        };
        return at(one.first) > at(other.first);
    });
    return block;
}

// Each player's games in the file, one point each; a game is the player's
// lines between two changes of game id. The lines of skippedGame are left
// out (the last game, added from memory).
std::vector<History> historiesOf(const QString &path, const std::vector<QByteArray> &names,
                                 const QByteArray &skippedGame, Reading &reading, bool &cut)
{
    // A player's game while its lines are read; its times are taken from
    // the first and the last line only.
    struct Open
    {
        QByteArray game;
        std::int64_t from = 0;
        std::int64_t to = 0;
        int grade = 0;
        ByFigure<ResponseTally> tallies;
    };
    std::vector<History> histories(names.size());
    std::vector<std::optional<Open>> open(names.size());
    const auto close = [&](std::size_t player) {
        if (!open[player])
            return;
        const Open &game = *open[player];
        histories[player].add(game.from, std::max(game.from, game.to), game.grade, game.tallies);
        open[player].reset();
    };

    HistoryCsv::Line line;
    QByteArray scratch;
    PairColourCheck check;
    reading = forEachLine(
        path,
        [&](QByteArrayView text) {
            if (!HistoryCsv::parse(text, line, scratch))
                return;
            const auto found = std::find(names.begin(), names.end(), line.player);
            if (found == names.end() || line.game == skippedGame || !check.holds(line))
                return;
            const auto player = std::size_t(found - names.begin());
            if (open[player] && open[player]->game != line.game)
                close(player);
            const std::int64_t seconds = HistoryCsv::secondsOf(line.time).value_or(0);
            if (!open[player])
                open[player] = Open{line.game.toByteArray(), seconds, seconds, line.grade, {}};
            Open &game = *open[player];
            game.to = seconds;
            addToFigures(game.tallies, answerOf(line));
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
        point.grade = stretch.grade;
        for (std::size_t i = 0; i < point.figures.size(); ++i) {
            if (ResultsTable::figures[i].primary)
                point.figures[i] = PsychometricFit::estimate(stretch.tallies[i], PsychometricFit::Interval::Without);
        }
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
    last = lastGame ? blockOf(*lastGame) : lastBlockOf(path, reading);
    summary.space = last.space.value_or(space);
    if (reading == Reading::Unreadable)
        summary.historyUnreadable = true;
    if (last.players.empty())
        return summary;

    std::vector<QByteArray> names;
    for (const auto &[name, answers] : last.players)
        names.push_back(name);
    std::vector<History> histories = historiesOf(path, names, lastGame ? last.id : QByteArray(), reading, cut);
    summary.historyUnreadable = summary.historyUnreadable || reading == Reading::Unreadable;
    summary.historyCut = cut;

    for (std::size_t i = 0; i < last.players.size(); ++i) {
        const QString name = QString::fromUtf8(last.players[i].first);
        PlayerResults player = resultsOf(name, last.players[i].second);
        const Answers &answers = last.players[i].second;
        if (lastGame && answers.answers + answers.unanswered > 0) {
            const auto [from, to] = timeSpan(*lastGame, name);
            histories[i].add(from, to, answers.grade, answers.tallies);
        }
        player.history = pointsOf(histories[i]);
        summary.players.push_back(std::move(player));
    }
    return summary;
}
