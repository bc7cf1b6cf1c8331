#include "platform/runtime/PlatformError.h"
#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "tests/support/HighScoreFixtures.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(PairRecord)

namespace {

const QByteArray header = QByteArray(HistoryCsv::Header.data(), HistoryCsv::Header.size()) + '\n';
constexpr std::int64_t mayFirst2024 = 1714566896000; // 2024-05-01T12:34:56Z

PairRecord pair(const QString &player, const QString &game, double de00, std::optional<bool> correct,
                Channel channel = Channel::Red)
{
    PairRecord record;
    record.shownAt = mayFirst2024;
    record.player = player;
    record.game = game;
    record.grade = 1;
    record.level = 2;
    record.step = 13;
    record.channel = channel;
    record.left = qRgb(100, 50, 25);
    record.right = qRgb(113, 50, 25);
    record.brighter = Side::Right;
    record.correct = correct;
    if (correct) {
        record.pressed = *correct ? Side::Right : Side::Left;
        record.reactionMs = 700;
    }
    record.de00 = de00;
    return record;
}

QByteArray lines(const QList<PairRecord> &records)
{
    QByteArray text;
    for (const PairRecord &record : records)
        text += HistoryCsv::format(record);
    return text;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The answers of a game the reader found for its one player.
int answersFound(const QString &path)
{
    const ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
    return summary.players.empty() ? -1 : summary.players.front().answers;
}

// A message of the append, or an empty one when it succeeded.
QString appendFailure(const QString &path, const QByteArray &bytes)
{
    try {
        HistoryFile::append(path, bytes);
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

ssize_t diskFull(int, const void *, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

ssize_t fiftyBytesThenDiskFull(int fd, const void *data, std::size_t count)
{
    static bool written = false;
    if (written || count <= 50) {
        written = false;
        errno = ENOSPC;
        return -1;
    }
    written = true;
    return ::write(fd, data, 50);
}

} // namespace

// The history file: its lines as a spreadsheet reads them, the header once,
// locks shared with the other copies, a torn line ended, failures reported
// and taken back, nothing but a regular file touched, and a reader that
// reads a bounded tail of any file.
class HistoryFileTest : public QObject
{
    Q_OBJECT

private slots:
    void linesHoldTheColumnsInTheirOrder_data()
    {
        QTest::addColumn<PairRecord>("record");
        QTest::addColumn<QByteArray>("line");
        PairRecord answered = pair(QStringLiteral("Anna"), QStringLiteral("20240501T123400Z-00ab12"), 3.14159, false,
                                   Channel::Green);
        answered.grade = 2;
        answered.level = 3;
        answered.step = 12;
        answered.left = qRgb(10, 20, 30);
        answered.right = qRgb(10, 32, 30);
        answered.reactionMs = 812;
        QTest::newRow("answered wrong")
            << answered << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,G,#0a141e,#0a201e,R,L,0,812,3.1416\n");
        PairRecord right = answered;
        right.pressed = Side::Right;
        right.correct = true;
        right.channel = Channel::Red;
        right.de00 = 0.00004;
        QTest::newRow("answered right")
            << right << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,R,#0a141e,#0a201e,R,R,1,812,0.0000\n");
        PairRecord beside = answered;
        beside.pressed.reset();
        beside.channel = Channel::Both;
        QTest::newRow("a click beside the patches")
            << beside << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,RG,#0a141e,#0a201e,R,,0,812,3.1416\n");
        PairRecord unanswered = pair(QStringLiteral("Bernd"), QStringLiteral("g1"), 12.5, std::nullopt);
        QTest::newRow("not answered")
            << unanswered << QByteArray("2024-05-01T12:34:56Z,Bernd,g1,1,2,13,R,#643219,#713219,R,,,,12.5000\n");
    }
    void linesHoldTheColumnsInTheirOrder()
    {
        QFETCH(PairRecord, record);
        QFETCH(QByteArray, line);
        QCOMPARE(HistoryCsv::format(record), line);
        if (record.de00 < 0.0001)
            return; // written as 0, which reads as no difference shown
        HistoryCsv::Line read;
        QByteArray scratch;
        QVERIFY(HistoryCsv::parse(QByteArrayView(line).chopped(1), read, scratch));
        PairRecord back = HistoryCsv::record(read);
        back.de00 = record.de00; // four decimals
        QCOMPARE(back, record);
    }

    // A name that holds a comma or a quote goes in quotes, its quotes
    // doubled; every other name as it is, in UTF-8.
    void namesAreQuotedWhereSpreadsheetsNeedIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("Anna") << QByteArray(",Anna,");
        QTest::newRow("comma") << QStringLiteral("Anna, Bernd") << QByteArray(",\"Anna, Bernd\",");
        QTest::newRow("quotes") << QStringLiteral("Sag \"Hi\"") << QByteArray(",\"Sag \"\"Hi\"\"\",");
        QTest::newRow("only a quote") << QStringLiteral("\"") << QByteArray(",\"\"\"\",");
        QTest::newRow("letters beyond ASCII") << QStringLiteral("Jürgen Größe €") << QString::fromUtf8(",Jürgen Größe €,").toUtf8();
        QTest::newRow("blanks around") << QStringLiteral("  Ida ") << QByteArray(",  Ida ,");
        QTest::newRow("empty") << QString() << QByteArray(",,");
    }
    void namesAreQuotedWhereSpreadsheetsNeedIt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        const QByteArray line = HistoryCsv::format(pair(name, QStringLiteral("g"), 1.5, true));
        QVERIFY2(line.startsWith("2024-05-01T12:34:56Z" + field + "g,"), line.constData());
        HistoryCsv::Line read;
        QByteArray scratch;
        QVERIFY(HistoryCsv::parse(QByteArrayView(line).chopped(1), read, scratch));
        QCOMPARE(QString::fromUtf8(read.player), name);
        QCOMPARE(HistoryCsv::record(read).game, QStringLiteral("g"));
    }

    // Lines that are not ours in every field are no lines of the history.
    void foreignLinesAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray good = HistoryCsv::format(pair(QStringLiteral("Anna"), QStringLiteral("g"), 2.5, true)).chopped(1);
        QVERIFY(good.endsWith(",R,R,1,700,2.5000"));
        QTest::newRow("the header") << QByteArray(HistoryCsv::Header.data(), HistoryCsv::Header.size());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a field short") << good.left(good.lastIndexOf(','));
        QTest::newRow("a field more") << good + ",1";
        QTest::newRow("no game") << QByteArray(good).replace(",g,", ",,");
        QTest::newRow("a time of another form") << QByteArray(good).replace("2024-05-01T12:34:56Z", "01.05.2024 12:34:56");
        QTest::newRow("grade 5") << QByteArray(good).replace(",g,1,", ",g,5,");
        QTest::newRow("level 11") << QByteArray(good).replace(",g,1,2,", ",g,1,11,");
        QTest::newRow("level with a sign") << QByteArray(good).replace(",g,1,2,", ",g,1,+2,");
        QTest::newRow("channel B") << QByteArray(good).replace(",R,#", ",B,#");
        QTest::newRow("colour without #") << QByteArray(good).replace("#643219", "643219x");
        QTest::newRow("colour of letters") << QByteArray(good).replace("#643219", "#6432zz");
        QTest::newRow("pressed, not answered") << good.left(good.indexOf(",R,R,1,")) + ",R,R,,,2.5000";
        QTest::newRow("answered without a time") << QByteArray(good).replace(",1,700,", ",1,,");
        QTest::newRow("right of 2") << QByteArray(good).replace(",1,700,", ",2,700,");
        QTest::newRow("negative difference") << QByteArray(good).replace(",2.5000", ",-2.5");
        QTest::newRow("no difference") << QByteArray(good).replace(",2.5000", ",0");
        QTest::newRow("not a number") << QByteArray(good).replace(",2.5000", ",nan");
        QTest::newRow("endless") << QByteArray(good).replace(",2.5000", ",inf");
        QTest::newRow("a quote never closed") << QByteArray(good).replace(",Anna,", ",\"Anna,");
        QTest::newRow("text after the closing quote") << QByteArray(good).replace(",Anna,", ",\"Anna\"x,");
        QTest::newRow("a quote inside a plain field") << QByteArray(good).replace(",Anna,", ",An\"na,");
        QTest::newRow("a name of 81 bytes") << QByteArray(good).replace(",Anna,", "," + QByteArray(81, 'a') + ",");
    }
    void foreignLinesAreNotRead()
    {
        QFETCH(QByteArray, line);
        HistoryCsv::Line read;
        QByteArray scratch;
        QVERIFY(!HistoryCsv::parse(line, read, scratch));
    }

    // The header comes once, in a new file; the lines of each game after it.
    void gamesAreAppendedAfterOneHeader()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        QCOMPARE(path, dir.path() + QStringLiteral("/spektrolino-results.csv"));
        const QByteArray first = lines({pair("Anna", "g1", 2, true), pair("Anna", "g1", 1, false)});
        const QByteArray second = lines({pair("Bernd", "g2", 3, std::nullopt)});
        HistoryFile::appendToHistory(first);
        QCOMPARE(contents(path), header + first);
        HistoryFile::appendToHistory(second);
        QCOMPARE(contents(path), header + first + second);
    }

    // A file another program left empty gets the header; a line cut short
    // by a crash is ended, so the next game's lines stay whole, and the
    // reader passes over the piece.
    void aTornLineIsEndedBeforeTheNextGame_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray game = lines({pair("Anna", "g1", 2, true)});
        QTest::newRow("empty file") << QByteArray() << header;
        QTest::newRow("whole lines") << header + game << header + game;
        QTest::newRow("a line cut short") << header + game + game.left(30) << header + game + game.left(30) + '\n';
        QTest::newRow("only a piece of the header") << header.left(10) << header.left(10) + '\n';
    }
    void aTornLineIsEndedBeforeTheNextGame()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        write(path, before);
        const QByteArray next = lines({pair("Bernd", "g2", 2, true), pair("Bernd", "g2", 3, false)});
        QCOMPARE(appendFailure(path, next), QString());
        QCOMPARE(contents(path), after + next);
        const ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QCOMPARE(summary.players.size(), std::size_t(1));
        QCOMPARE(summary.players.front().name, QStringLiteral("Bernd"));
        QCOMPARE(summary.players.front().answers, 2);
    }

    // Another copy holding the file: the append waits, then reports that
    // copy and writes nothing; the reader too waits, then says so. Once let
    // go within the patience, both go ahead.
    void anotherCopysLockIsWaitedFor()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        const QByteArray game = lines({pair("Anna", "g1", 2, true)});
        HistoryFile::append(path, game);
        const HistoryFile::PatienceOverride patience(std::chrono::milliseconds(100));
        {
            HeldFile held(path, HeldFile::Lock::Exclusive);
            QVERIFY(held.held());
            QVERIFY(appendFailure(path, game).contains(QStringLiteral("ein anderes Spektrolino hält die Datei")));
            QCOMPARE(contents(path), header + game);
            const ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
            QVERIFY(summary.historyUnreadable);
            QVERIFY(summary.players.empty());
        }
        {
            HeldFile reading(path, HeldFile::Lock::Shared);
            QVERIFY(reading.held());
            QCOMPARE(answersFound(path), 1); // readers share
            reading.letGoAfter(std::chrono::milliseconds(30));
            QCOMPARE(appendFailure(path, game), QString());
        }
        QCOMPARE(contents(path), header + game + game);
    }

    // A failing write is reported and taken back: the file keeps its former
    // length, so no torn line is left by it.
    void aFailedWriteIsReportedAndTakenBack_data()
    {
        QTest::addColumn<bool>("partly");
        QTest::newRow("nothing written") << false;
        QTest::newRow("fifty bytes written") << true;
    }
    void aFailedWriteIsReportedAndTakenBack()
    {
        QFETCH(bool, partly);
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        const QByteArray game = lines({pair("Anna", "g1", 2, true), pair("Anna", "g1", 3, true)});
        HistoryFile::append(path, game);
        {
            const HistoryFile::WriteOverride failing(partly ? &fiftyBytesThenDiskFull : &diskFull);
            QCOMPARE(appendFailure(path, game),
                     QStringLiteral("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.").arg(path));
        }
        QCOMPARE(contents(path), header + game);
    }

    // The recorder reports what the file refused in the error box, and the
    // game stays the last one to show.
    void theRecorderReportsAFileItCannotWrite()
    {
        HighScoreDirectory dir;
        QVERIFY(plant(Planted::Directory, HistoryFile::path()));
        ErrorRecorder errors;
        GameRecorder recorder;
        recorder.setProfileSource({});
        recorder.startGame({QStringLiteral("Anna")});
        recorder.record(pair("Anna", "", 0, true));
        recorder.finishGame();
        QCOMPARE(errors.texts,
                 QStringList(QStringLiteral("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.")
                                 .arg(HistoryFile::path())));
        QVERIFY(recorder.lastGame());
        QCOMPARE(recorder.lastGame()->pairs.size(), std::size_t(1));
        QVERIFY(recorder.lastGame()->pairs.front().de00 > 0.5);
    }

    // Whatever else lies at the path is neither written nor followed nor
    // waited on; the reader finds no history there.
    void otherKindsAtThePathAreLeftAlone_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::newRow("pipe") << Planted::Pipe;
        QTest::newRow("socket") << Planted::Socket;
        QTest::newRow("directory") << Planted::Directory;
        QTest::newRow("link to a file") << Planted::LinkToFile;
        QTest::newRow("dangling link") << Planted::DanglingLink;
    }
    void otherKindsAtThePathAreLeftAlone()
    {
        QFETCH(Planted, kind);
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        const QString target = dir.path() + QStringLiteral("/elsewhere.csv");
        const QByteArray old = header + lines({pair("Eve", "g0", 2, true)});
        if (kind == Planted::LinkToFile)
            write(target, old);
        QVERIFY(plant(kind, path, target));
        const QByteArray game = lines({pair("Anna", "g1", 2, true)});
        QVERIFY(!appendFailure(path, game).isEmpty());
        if (kind == Planted::LinkToFile)
            QCOMPARE(contents(target), old);
        else
            QVERIFY(!QFile::exists(target));
        const ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QVERIFY(summary.players.empty());
        QVERIFY(summary.historyUnreadable);
    }

    // The reader reads lines of bounded length from a bounded tail: a line
    // longer than the limit is passed over whole, a file longer than the
    // limit is read from its last LargestRead bytes (its last game found),
    // and a last line without its end counts for nothing.
    void theReaderIsBounded()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        const QByteArray oldGame = lines({pair("Anna", "old", 2, true), pair("Anna", "old", 2, true)});
        const QByteArray newGame = lines({pair("Anna", "new", 2, true), pair("Anna", "new", 3, false),
                                          pair("Anna", "new", 4, true)});
        const QByteArray longLine = QByteArray(HistoryReader::LongestLine + 1, 'x') + '\n';
        write(path, header + oldGame + longLine + newGame + newGame.left(40));
        ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QCOMPARE(summary.players.size(), std::size_t(1));
        QCOMPARE(summary.players.front().answers, 3);
        QCOMPARE(summary.players.front().history.size(), std::size_t(2));
        QVERIFY(!summary.historyCut);

        // Old games, then nothing but zeros (a hole, read as it is), then
        // the newest game: only the newest lies within the limit.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header + oldGame);
        QVERIFY(file.resize(HistoryReader::LargestRead + 1000));
        QVERIFY(file.seek(file.size()));
        file.write("\n" + newGame);
        file.close();
        summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QVERIFY(summary.historyCut);
        QCOMPARE(summary.players.size(), std::size_t(1));
        QCOMPARE(summary.players.front().answers, 3);
        QCOMPARE(summary.players.front().history.size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "tst_historyfile.moc"
