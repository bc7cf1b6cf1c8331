#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "tests/support/HighScoreFixtures.h"

#include <QFile>
#include <QTest>

namespace {

// One game's pairs as the recorder keeps them, a second apart from start.
class GameBuilder
{
public:
    GameBuilder(const QString &id, std::int64_t startSeconds) : m_id(id), m_seconds(startSeconds) {}

    GameBuilder &pair(const QString &player, Channel channel, double de00, std::optional<bool> correct,
                      int reactionMs = 500, bool pressed = true)
    {
        PairRecord record;
        record.shownAt = (m_seconds++) * 1000;
        record.player = player;
        record.game = m_id;
        record.level = 1;
        record.step = 14;
        record.channel = channel;
        record.left = qRgb(100, 100, 100);
        record.right = qRgb(114, 100, 100);
        record.brighter = Side::Right;
        record.correct = correct;
        if (correct) {
            if (pressed)
                record.pressed = *correct ? Side::Right : Side::Left;
            record.reactionMs = reactionMs;
        }
        record.de00 = de00;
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
    RecordedGame m_game;
};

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
            .pair("Anna", Channel::Green, 2, std::nullopt);     // a clock ran out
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
        QCOMPARE(anna.redAnswers.answers(), 1); // the pair in both channels counts in neither
        QCOMPARE(anna.greenAnswers.answers(), 0);
        QCOMPARE(anna.red.kind, ThresholdEstimate::Kind::TooFewAnswers);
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
        QCOMPARE(anna.green.kind, ThresholdEstimate::Kind::Below);
        QCOMPARE(anna.green.value, 1.0);
        QCOMPARE(anna.history.size(), std::size_t(2));
        QCOMPARE(anna.history[1].green.kind, ThresholdEstimate::Kind::Below);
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
            builder.pair("Anna", Channel::Red, de00, de00 >= 2 || i % 2 == 0, 100 + i);
        }
        HistoryFile::append(HistoryFile::path(), builder.lines());
        const ResultsSummary summary = fromFile(HistoryFile::path());
        const PlayerResults &anna = summary.players.at(0);
        QCOMPARE(anna.red.kind, ThresholdEstimate::Kind::Measured);
        QVERIFY2(anna.red.value > 1.2 && anna.red.value < 2.5, qPrintable(QString::number(anna.red.value)));
        QVERIFY(anna.red.lower < anna.red.value && anna.red.value < anna.red.upper);
        QCOMPARE(anna.green.kind, ThresholdEstimate::Kind::TooFewAnswers);
        QCOMPARE(anna.medianReactionMs, std::optional<int>(119)); // 100 .. 139: (119 + 120) / 2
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
