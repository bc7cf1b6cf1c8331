#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "tests/support/HighScoreFixtures.h"
#include "tests/support/HistoryFixtures.h"

#include <QFile>
#include <QTest>

namespace {

// One game's pairs as the recorder keeps them, a second apart from start.
class GameBuilder
{
public:
    GameBuilder(const QString &id, std::int64_t startSeconds)
        : m_id(id)
        , m_seconds(startSeconds)
    {
    }

    GameBuilder &pair(const QString &player, Channel channel, double de00, std::optional<bool> correct,
                      int reactionMs = 500, bool pressed = true)
    {
        PairRecord record;
        record.shownAt = (m_seconds++) * 1000;
        record.player = player;
        record.game = m_id;
        record.level = 1;
        record.step = 14;
        record.grade = m_grade;
        record.channel = channel;
        record.de00 = de00;
        historyfixtures::makeShown(record);
        record.correct = correct;
        if (correct) {
            if (pressed)
                record.pressed = *correct ? Side::Right : Side::Left;
            record.reactionMs = reactionMs;
            record.early = reactionMs < PairRecord::EarliestAnswerMs;
        }
        m_game.pairs.push_back(record);
        return *this;
    }

    // answers right at every one of count differences from 1 up.
    GameBuilder &rightAnswers(const QString &player, Channel channel, int count)
    {
        for (int i = 0; i < count; ++i)
            pair(player, channel, 1 + i * 0.1, true);
        return *this;
    }

    GameBuilder &grade(int grade)
    {
        m_grade = grade;
        return *this;
    }

    RecordedGame game(const QStringList &players) const
    {
        RecordedGame result = m_game;
        result.id = m_id;
        result.players = players;
        return result;
    }
    QByteArray lines() const { return GameRecorder::lines(m_game); }

private:
    QString m_id;
    std::int64_t m_seconds;
    int m_grade = 0;
    RecordedGame m_game;
};

constexpr std::size_t redDe00 = std::size_t(
    ResultsTable::indexOf(ResultsTable::Measure::Game, ResultsTable::Axis::Red, ResultsTable::Unit::De00));
constexpr std::size_t redLightness = std::size_t(
    ResultsTable::indexOf(ResultsTable::Measure::Game, ResultsTable::Axis::Red, ResultsTable::Unit::Lightness));
constexpr std::size_t greenDe00 = std::size_t(
    ResultsTable::indexOf(ResultsTable::Measure::Game, ResultsTable::Axis::Green, ResultsTable::Unit::De00));
constexpr std::size_t greenLightness = std::size_t(
    ResultsTable::indexOf(ResultsTable::Measure::Game, ResultsTable::Axis::Green, ResultsTable::Unit::Lightness));

const std::int64_t jan2025 = 1735689600; // 2025-01-01T00:00:00Z

ResultsSummary fromFile(const QString &path)
{
    return HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
}

} // namespace

// What the results screen is given: the last game's players with their
// figures, from memory or from the file, and each one's history by name.
class HistoryReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Without a game of this run, the file's last game is the last game,
    // its players in the order of their first pair; each player's history
    // has a point for every game of theirs, the last one last.
    void theFilesLastGameIsTheLastWithoutOneInMemory()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        GameBuilder first(QStringLiteral("g1"), jan2025);
        first.pair("Anna", Channel::Red, 2, true).pair("Anna", Channel::Red, 1, false);
        GameBuilder second(QStringLiteral("g2"), jan2025 + 3600);
        second.pair("Bernd", Channel::Green, 3, true, 900)
            .pair("Anna", Channel::Red, 2, true, 300)
            .pair("Anna", Channel::Both, 2, false, 500, false) // a click beside the patches
            .pair("Anna", Channel::Green, 2, std::nullopt);    // a clock ran out
        HistoryFile::append(path, first.lines() + second.lines());

        const ResultsSummary summary = fromFile(path);
        QCOMPARE(summary.players.size(), std::size_t(2));
        const PlayerResults &bernd = summary.players[0];
        const PlayerResults &anna = summary.players[1];
        QCOMPARE(bernd.name, QStringLiteral("Bernd"));
        QCOMPARE(anna.name, QStringLiteral("Anna"));
        QCOMPARE(anna.answers, 2);
        QCOMPARE(anna.right, 1);
        QCOMPARE(anna.unanswered, 1);
        QCOMPARE(anna.medianReactionMs, std::optional<int>(400));
        QCOMPARE(anna.answersByFigure[redDe00].answers(), 1); // the pair in both channels counts in neither
        QCOMPARE(anna.answersByFigure[redLightness].answers(), 1);
        QCOMPARE(anna.answersByFigure[greenDe00].answers(), 0);
        QCOMPARE(anna.figures[redDe00].kind, ThresholdEstimate::Kind::TooFewAnswers);
        QCOMPARE(anna.history.size(), std::size_t(2));
        QCOMPARE(anna.history[0].from, jan2025);
        QCOMPARE(anna.history[1].from, jan2025 + 3601);
        QCOMPARE(anna.history[1].to, jan2025 + 3603);
        QCOMPARE(bernd.history.size(), std::size_t(1));
        QCOMPARE(bernd.medianReactionMs, std::optional<int>(900));
        QCOMPARE(summary.space, ColourDifference::Space::Srgb);
        QVERIFY(!summary.historyUnreadable && !summary.historyCut);
    }

    // The game this run finished is the last game whether its lines reached
    // the file or not, and counts once in the history either way.
    void theGameInMemoryIsTheLast_data()
    {
        QTest::addColumn<bool>("inFile");
        QTest::newRow("written") << true;
        QTest::newRow("its append failed") << false;
    }
    void theGameInMemoryIsTheLast()
    {
        QFETCH(bool, inFile);
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        GameBuilder earlier(QStringLiteral("g1"), jan2025);
        earlier.rightAnswers("Anna", Channel::Red, 3);
        GameBuilder last(QStringLiteral("g2"), jan2025 + 7200);
        last.rightAnswers("Anna", Channel::Green, 25);
        RecordedGame game = last.game({QStringLiteral("Anna"), QStringLiteral("Bernd")});
        game.space = ColourDifference::Space::MonitorProfile;
        HistoryFile::append(path, earlier.lines() + (inFile ? last.lines() : QByteArray()));

        const ResultsSummary summary = HistoryReader::summarise(path, &game, ColourDifference::Space::Srgb);
        QCOMPARE(summary.space, ColourDifference::Space::MonitorProfile);
        QCOMPARE(summary.players.size(), std::size_t(2)); // Bernd played no pair
        const PlayerResults &anna = summary.players[0];
        QCOMPARE(anna.answers, 25);
        // Right at every difference: below the smallest, or a figure held to it.
        const ThresholdEstimate &green = anna.figures[greenDe00];
        QVERIFY(green.kind == ThresholdEstimate::Kind::Below
                || (green.kind == ThresholdEstimate::Kind::Measured && green.valueBelow && green.lowerOpen));
        QCOMPARE(green.value, anna.answersByFigure[greenDe00].smallest());
        QCOMPARE(anna.history.size(), std::size_t(2));
        QCOMPARE(anna.history[1].figures[greenLightness].kind, anna.figures[greenLightness].kind);
        QCOMPARE(anna.history[1].figures[greenDe00].kind, ThresholdEstimate::Kind::TooFewAnswers); // not drawn
        QCOMPARE(summary.players[1].answers, 0);
        QCOMPARE(summary.players[1].medianReactionMs, std::nullopt);
        QVERIFY(summary.players[1].history.empty());
    }

    // A long history keeps a bounded number of points: older games are
    // taken together, every game counted once, in their order.
    void aLongHistoryIsTakenTogether()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        QByteArray lines;
        for (int game = 0; game < 200; ++game) {
            GameBuilder builder(QStringLiteral("g%1").arg(game), jan2025 + game * 3600);
            builder.rightAnswers("Anna", Channel::Red, 2);
            lines += builder.lines();
        }
        HistoryFile::append(path, lines);
        const ResultsSummary summary = fromFile(path);
        QCOMPARE(summary.players.size(), std::size_t(1));
        const std::vector<HistoryPoint> &history = summary.players[0].history;
        QVERIFY(history.size() <= std::size_t(HistoryReader::HistoryPoints));
        QVERIFY(history.size() >= std::size_t(HistoryReader::HistoryPoints / 2));
        int games = 0;
        for (std::size_t i = 0; i < history.size(); ++i) {
            games += history[i].games;
            QVERIFY(history[i].from <= history[i].to);
            if (i > 0)
                QVERIFY(history[i - 1].to < history[i].from);
        }
        QCOMPARE(games, 200);
        QCOMPARE(history.front().from, jan2025);
        QCOMPARE(history.back().to, jan2025 + 199 * 3600 + 1);
    }

    // Enough answers give the threshold with its interval; the medians of
    // an even and an odd count.
    void theLastGameGetsItsThresholdsAndMedian()
    {
        HighScoreDirectory dir;
        GameBuilder builder(QStringLiteral("g1"), jan2025);
        for (int i = 0; i < 40; ++i) {
            const double de00 = 0.5 + i * 0.1; // 0.5 .. 4.4
            builder.pair("Anna", Channel::Red, de00, de00 >= 2 || i % 2 == 0, 200 + i);
        }
        HistoryFile::append(HistoryFile::path(), builder.lines());
        const ResultsSummary summary = fromFile(HistoryFile::path());
        const PlayerResults &anna = summary.players.at(0);
        const ThresholdEstimate &red = anna.figures[redDe00];
        QCOMPARE(red.kind, ThresholdEstimate::Kind::Measured);
        QVERIFY2(red.value > 1.2 && red.value < 2.5, qPrintable(QString::number(red.value)));
        QVERIFY(red.lower < red.value && red.value < red.upper);
        QCOMPARE(anna.figures[redLightness].kind, ThresholdEstimate::Kind::Measured);
        QCOMPARE(anna.figures[greenDe00].kind, ThresholdEstimate::Kind::TooFewAnswers);
        QCOMPARE(anna.medianReactionMs, std::optional<int>(219)); // 200 .. 239: (219 + 220) / 2
    }

    // Answers sooner than an eye can are counted as early and left out of
    // the figures and the reaction time; the game's judgement of them stays.
    void earlyAnswersAreLeftOut()
    {
        HighScoreDirectory dir;
        GameBuilder builder(QStringLiteral("g1"), jan2025);
        builder.pair("Anna", Channel::Red, 2, true, 0)
            .pair("Anna", Channel::Red, 2, false, PairRecord::EarliestAnswerMs - 1)
            .pair("Anna", Channel::Red, 2, true, PairRecord::EarliestAnswerMs)
            .pair("Anna", Channel::Red, 2, true, 900);
        HistoryFile::append(HistoryFile::path(), builder.lines());
        for (const bool fromMemory : {false, true}) {
            const RecordedGame game = builder.game({QStringLiteral("Anna")});
            const ResultsSummary summary = HistoryReader::summarise(HistoryFile::path(), fromMemory ? &game : nullptr,
                                                                    ColourDifference::Space::Srgb);
            const PlayerResults &anna = summary.players.at(0);
            QCOMPARE(anna.answers, 4);
            QCOMPARE(anna.right, 3);
            QCOMPARE(anna.early, 2);
            QCOMPARE(anna.answersByFigure[redDe00].answers(), 2);
            QCOMPARE(anna.answersByFigure[redDe00].right(), 2);
            QCOMPARE(anna.medianReactionMs, std::optional<int>((PairRecord::EarliestAnswerMs + 900) / 2));
        }
    }

    // Games of different grades are never taken together in the history,
    // however long it grows, and each point says its grade.
    void gradesAreKeptApart()
    {
        HighScoreDirectory dir;
        QByteArray lines;
        constexpr int games = 150;
        for (int game = 0; game < games; ++game) {
            GameBuilder builder(QStringLiteral("g%1").arg(game), jan2025 + game * 3600);
            builder.grade(game < 100 ? (game / 10) % 2 : 4).rightAnswers("Anna", Channel::Red, 2);
            lines += builder.lines();
        }
        HistoryFile::append(HistoryFile::path(), lines);
        const std::vector<HistoryPoint> history = fromFile(HistoryFile::path()).players.at(0).history;
        int counted = 0;
        for (const HistoryPoint &point : history) {
            // A point's games all come from one run of ten games of one grade, or from the last fifty.
            const int firstGame = int((point.from - jan2025) / 3600);
            const int lastGame = int((point.to - jan2025) / 3600);
            const int grade = firstGame < 100 ? (firstGame / 10) % 2 : 4;
            QCOMPARE(point.grade, grade);
            QVERIFY2(firstGame >= 100 || lastGame / 10 == firstGame / 10,
                     qPrintable(QStringLiteral("games %1 .. %2 together").arg(firstGame).arg(lastGame)));
            counted += point.games;
        }
        QCOMPARE(counted, games);
        QVERIFY(history.size() <= std::size_t(HistoryReader::HistoryPoints));
    }

    // No file, or no line of ours in it: no game to show, nothing broken.
    void noHistoryIsNoGame()
    {
        HighScoreDirectory dir;
        ResultsSummary summary = fromFile(HistoryFile::path());
        QVERIFY(summary.players.empty());
        QVERIFY(!summary.historyUnreadable);
        QFile file(HistoryFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("time,player\nnot,our,lines\n\n\n");
        file.close();
        summary = fromFile(HistoryFile::path());
        QVERIFY(summary.players.empty());
        QVERIFY(!summary.historyUnreadable);
    }
};

QTEST_GUILESS_MAIN(HistoryReaderTest)
#include "tst_historyreader.moc"
