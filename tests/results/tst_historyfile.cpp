/*
 * Exercises the results history from both ends: lines are built with HistoryCsv, reach the disk
 * through HistoryFile, GameRecorder or a plain write, and are compared byte for byte or read back
 * through HistoryReader. The first two tests spell out the expected bytes; the file tests take
 * theirs from HistoryCsv::format, so they rest on those two. Qt Test runs a _data slot first and
 * then the slot of the same name once per row. A test that touches the disk holds a
 * HighScoreDirectory, which has to exist before HistoryFile::path() is asked for. Replaced write
 * calls live in inner blocks, so the checks after them meet the ordinary one.
 */
#include "platform/runtime/PlatformError.h"
#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "tests/support/HighScoreFixtures.h"
#include "tests/support/HistoryFixtures.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Test data columns carry their values as QVariant, which has to know these types. The macro
// specialises a template of the global namespace, so the declarations stand outside the unnamed
// one and ahead of their use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(PairRecord)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

const QByteArray header = QByteArray(HistoryCsv::Header.data(), HistoryCsv::Header.size()) + '\n';
// Milliseconds since 1970 in UTC, on a whole second: the time cell holds no fraction, so any other
// value would not survive the comparison of a record with its line read back.
constexpr std::int64_t mayFirst2024 = 1714566896000; // 2024-05-01T12:34:56Z

// Makes a record that the parser accepts as it stands; tests then bend single fields. Grade, level
// and step are fixed, and so is the time, so two records differ only by what the caller passes and
// what makeShown derives from it.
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
    record.de00 = de00;
    historyfixtures::makeShown(record);
    record.correct = correct;
    // The press has to agree with the judgement, because the parser refuses a line that calls the
    // darker patch right or the brighter one wrong. Unanswered records keep the press and the
    // reaction time as PairRecord sets them, and their cells come out empty.
    if (correct) {
        record.pressed = *correct ? Side::Right : Side::Left;
        record.reactionMs = 700;
    }
    return record;
}

// Each formatted line brings its own line end, so the result can be put straight after the header
// or after another game. The space cell reads srgb throughout; a test that needs a monitor's line
// calls HistoryCsv::format itself.
QByteArray lines(const QList<PairRecord> &records)
{
    QByteArray text;
    for (const PairRecord &record : records)
        text += HistoryCsv::format(record, ColourDifference::Space::Srgb);
    return text;
}

QByteArray line(const PairRecord &record)
{
    return HistoryCsv::format(record, ColourDifference::Space::Srgb);
}

// The lines of a game of the old layout (the judgement in a second column
// named "right", no lightness, space, early or cut-short cells).
QByteArray oldLines(const QList<PairRecord> &records)
{
    QByteArray text;
    for (const PairRecord &record : records) {
        const QByteArray now = line(record);
        // The line end is chopped off first, or it would stay in the last cell. The split knows
        // nothing of quotes, so this works only for names without a comma; a quoted "Anna, Bernd"
        // would shift the cells behind it by one.
        QList<QByteArray> cells = now.chopped(1).split(',');
        text += cells.mid(0, HistoryCsv::OldFieldCount).join(',') + '\n';
    }
    return text;
}

const QByteArray oldHeader = QByteArray(HistoryCsv::OldHeader.data(), HistoryCsv::OldHeader.size()) + '\n';

// The answers the reader found for each player of the file's last game.
QMap<QString, int> answersByPlayer(const QString &path)
{
    QMap<QString, int> found;
    // Players come from the last game in the file only. A name that is missing from the map reads
    // as 0 through value(), so a test cannot tell an absent player from one without answers here;
    // answersFound() can.
    for (const PlayerResults &player : HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb).players)
        found[player.name] = player.answers;
    return found;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // The text for an unreadable file keeps a missing one from passing as an empty one when a test
    // compares contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Puts bytes in place without HistoryFile, for starting states that an append would not leave
// behind, such as torn lines or the old header. A failed check returns from this helper alone; the
// calling test is marked failed but goes on.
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
    // The -1 sets a file in which no player was found apart from a player with 0 answers.
    return summary.players.empty() ? -1 : summary.players.front().answers;
}

// A message of the append, or an empty one when it succeeded.
QString appendFailure(const QString &path, const QByteArray &bytes)
{
    // Only PlatformError is turned into text. Any other exception leaves the helper and fails the
    // test, so an unexpected kind of failure does not pass for a reported one.
    try {
        HistoryFile::append(path, bytes);
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

// Takes the place of the write call through HistoryFile::WriteOverride, so it keeps that call's
// signature and its way of failing: -1, with the reason in errno.
ssize_t diskFull(int, const void *, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

// Plays a disk that fills up in the middle of a write: the first call stores 50 bytes and says so,
// the next one, for the remainder, fails. Both calls have to come from the same append for the
// sequence to make sense.
ssize_t fiftyBytesThenDiskFull(int fd, const void *data, std::size_t count)
{
    static bool written = false;
    // A request of 50 bytes or fewer fails at once, since storing it would complete the write
    // instead of tearing it. The flag is cleared on failure, so the next append starts the
    // sequence afresh.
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
        // Everything the expected text shows is set by hand below, the colours and differences
        // too, so the row does not depend on what makeShown picks. With four decimals 3.14159
        // becomes 3.1416.
        PairRecord answered = pair(QStringLiteral("Anna"), QStringLiteral("20240501T123400Z-00ab12"), 3.14159, false,
                                   Channel::Green);
        answered.brighter = Side::Right;
        answered.de00 = 3.14159;
        answered.dl = 2.5;
        answered.grade = 2;
        answered.level = 3;
        answered.step = 12;
        answered.left = qRgb(10, 20, 30);
        answered.right = qRgb(10, 32, 30);
        answered.reactionMs = 812;
        QTest::newRow("answered wrong")
            << answered
            << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,G,#0a141e,#0a201e,R,L,0,812,3.1416,"
                          "2.5000,srgb,,\n");
        PairRecord right = answered;
        right.pressed = Side::Right;
        right.correct = true;
        right.channel = Channel::Red;
        // Below half of the last decimal place, so the cell reads 0.0000. The test stops after the
        // text for this row, as the parser refuses a difference of zero.
        right.de00 = 0.00004;
        QTest::newRow("answered right")
            << right
            << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,R,#0a141e,#0a201e,R,R,1,812,0.0000,"
                          "2.5000,srgb,,\n");
        PairRecord beside = answered;
        // The judgement stays 0 while the pressed cell is empty: a click that hits neither patch
        // is a wrong answer, not a missing one. Only an unanswered pair leaves the judgement and
        // the time empty as well.
        beside.pressed.reset();
        beside.channel = Channel::Both;
        QTest::newRow("a click beside the patches")
            << beside
            << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,RG,#0a141e,#0a201e,R,,0,812,3.1416,"
                          "2.5000,srgb,,\n");
        PairRecord early = answered;
        early.pressed = Side::Right;
        early.correct = true;
        // The early flag and the time have to go together, or the line could not be read back: the
        // parser refuses a slow answer marked early and a quick one left unmarked.
        early.reactionMs = 3;
        early.early = true;
        early.cutShort = true;
        QTest::newRow("early, cut short")
            << early
            << QByteArray("2024-05-01T12:34:56Z,Anna,20240501T123400Z-00ab12,2,3,12,G,#0a141e,#0a201e,R,R,1,3,3.1416,"
                          "2.5000,srgb,1,1\n");
        PairRecord unanswered = pair(QStringLiteral("Bernd"), QStringLiteral("g1"), 12.5, std::nullopt);
        unanswered.left = qRgb(100, 50, 25);
        unanswered.right = qRgb(113, 50, 25);
        unanswered.de00 = 12.5;
        unanswered.dl = 0.25;
        QTest::newRow("not answered")
            << unanswered
            << QByteArray("2024-05-01T12:34:56Z,Bernd,g1,1,2,13,R,#643219,#713219,R,,,,12.5000,0.2500,srgb,,\n");
    }
    void linesHoldTheColumnsInTheirOrder()
    {
        QFETCH(PairRecord, record);
        QFETCH(QByteArray, line);
        QCOMPARE(HistoryCsv::format(record, ColourDifference::Space::Srgb), line);
        if (record.de00 < 0.0001)
            return; // written as 0, which reads as no difference shown
        HistoryCsv::Line read;
        QByteArray scratch;
        // The parser takes a line without its line end, hence the chopped(1).
        QVERIFY(HistoryCsv::parse(QByteArrayView(line).chopped(1), read, scratch));
        PairRecord back = HistoryCsv::record(read);
        // Rounding loses digits of this one field, so the original value is put back before the
        // records are compared whole. The lightness differences in the rows, 2.5 and 0.25, fit in
        // four decimals and need no such help.
        back.de00 = record.de00; // four decimals
        QCOMPARE(back, record);
    }

    // A name that holds a comma or a quote goes in quotes, its quotes
    // doubled; one a spreadsheet would compute gets an apostrophe first, so
    // that it shows as text; every other name as it is, in UTF-8. Each
    // reads back as typed.
    void namesAreQuotedWhereSpreadsheetsNeedIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("Anna") << QByteArray(",Anna,");
        QTest::newRow("comma") << QStringLiteral("Anna, Bernd") << QByteArray(",\"Anna, Bernd\",");
        QTest::newRow("quotes") << QStringLiteral("Sag \"Hi\"") << QByteArray(",\"Sag \"\"Hi\"\"\",");
        // Four quotes for one: the opening quote, the name's own quote doubled, and the closing
        // quote.
        QTest::newRow("only a quote") << QStringLiteral("\"") << QByteArray(",\"\"\"\",");
        QTest::newRow("letters beyond ASCII")
            << QStringLiteral("Jürgen Größe €") << QString::fromUtf8(",Jürgen Größe €,").toUtf8();
        QTest::newRow("blanks around") << QStringLiteral("  Ida ") << QByteArray(",  Ida ,");
        // A player's name may be empty, unlike the game's, which the parser insists on.
        QTest::newRow("empty") << QString() << QByteArray(",,");
        QTest::newRow("a formula") << QStringLiteral("=1+1") << QByteArray(",'=1+1,");
        // Both rules at once: the apostrophe goes first inside the quotes, and the name's own
        // quotes are doubled behind it.
        QTest::newRow("a link") << QStringLiteral("=HYPERLINK(\"http:x\")")
                                << QByteArray(",\"'=HYPERLINK(\"\"http:x\"\")\",");
        QTest::newRow("plus") << QStringLiteral("+49 Anna") << QByteArray(",'+49 Anna,");
        QTest::newRow("minus") << QStringLiteral("-Anna-") << QByteArray(",'-Anna-,");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray(",'@SUM(A1),");
        QTest::newRow("tab") << QStringLiteral("\t=1") << QByteArray(",'\t=1,");
        // A carriage return needs the quotes as well as the apostrophe, whereas the tab above gets
        // by with the apostrophe alone.
        QTest::newRow("carriage return") << QStringLiteral("\r=1") << QByteArray(",\"'\r=1\",");
        // A typed apostrophe gets a second one. Without it the name '=1 would be stored just like
        // the name =1, and reading back would strip the apostrophe the player typed.
        QTest::newRow("an apostrophe first") << QStringLiteral("'=1") << QByteArray(",''=1,");
        QTest::newRow("an apostrophe alone") << QStringLiteral("'") << QByteArray(",'',");
        QTest::newRow("a formula sign later") << QStringLiteral("Anna=1") << QByteArray(",Anna=1,");
    }
    void namesAreQuotedWhereSpreadsheetsNeedIt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        const QByteArray text = line(pair(name, QStringLiteral("g"), 1.5, true));
        // The field is compared together with the commas on both sides and the game behind it, so
        // a stray quote or a shifted cell shows up at once.
        QVERIFY2(text.startsWith("2024-05-01T12:34:56Z" + field + "g,"), text.constData());
        HistoryCsv::Line read;
        QByteArray scratch;
        QVERIFY(HistoryCsv::parse(QByteArrayView(text).chopped(1), read, scratch));
        QCOMPARE(QString::fromUtf8(read.player), name);
        QCOMPARE(HistoryCsv::record(read).game, QStringLiteral("g"));
    }

    // Lines that are not ours in every field are no lines of the history.
    void foreignLinesAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("line");
        PairRecord record = pair(QStringLiteral("Anna"), QStringLiteral("g"), 2.5, true);
        record.left = qRgb(100, 50, 25);
        record.right = qRgb(113, 50, 25);
        record.de00 = 2.5;
        record.dl = 1.25;
        const QByteArray good = line(record).chopped(1);
        // The rows below are made by replacing pieces of this text, and a replacement that finds
        // nothing leaves the line unchanged and valid. This pins the tail that those pieces are
        // taken from.
        QVERIFY(good.endsWith(",R,R,1,700,2.5000,1.2500,srgb,,"));
        QTest::newRow("the header") << QByteArray(HistoryCsv::Header.data(), HistoryCsv::Header.size());
        QTest::newRow("the old header") << QByteArray(HistoryCsv::OldHeader.data(), HistoryCsv::OldHeader.size());
        QTest::newRow("empty") << QByteArray();
        // The line ends in two empty cells, early and cut short; cutting at the last comma drops
        // one cell and leaves the rest of the line as it was.
        QTest::newRow("a field short") << good.left(good.lastIndexOf(','));
        QTest::newRow("a field more") << good + ",1";
        // Each row works on a copy, because replace() changes the array it is called on and the
        // other rows need the good line untouched.
        QTest::newRow("no game") << QByteArray(good).replace(",g,", ",,");
        QTest::newRow("a time of another form")
            << QByteArray(good).replace("2024-05-01T12:34:56Z", "01.05.2024 12:34:56");
        QTest::newRow("grade 5") << QByteArray(good).replace(",g,1,", ",g,5,");
        QTest::newRow("level 11") << QByteArray(good).replace(",g,1,2,", ",g,1,11,");
        QTest::newRow("level with a sign") << QByteArray(good).replace(",g,1,2,", ",g,1,+2,");
        QTest::newRow("channel B") << QByteArray(good).replace(",R,#", ",B,#");
        // The length stays at seven characters, so it is the missing # that has to be noticed and
        // not a short cell.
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
        QTest::newRow("a name of 82 bytes") << QByteArray(good).replace(",Anna,", "," + QByteArray(82, 'a') + ",");
        QTest::newRow("no such date") << QByteArray(good).replace("2024-05-01T12:34:56Z", "2026-99-99T99:99:99Z");
        QTest::newRow("the 30th of February")
            << QByteArray(good).replace("2024-05-01T12:34:56Z", "2024-02-30T12:34:56Z");
        QTest::newRow("a leap second") << QByteArray(good).replace("2024-05-01T12:34:56Z", "2024-05-01T23:59:60Z");
        QTest::newRow("before any game") << QByteArray(good).replace("2024-05-01T12:34:56Z", "1970-01-01T00:00:00Z");
        QTest::newRow("a time with a sign") << QByteArray(good).replace("2024-05-01T12:34:56Z", "2024-05-01T12:+4:56Z");
        // 86400000 ms are 24 hours (24 * 60 * 60 * 1000); a patch answered after a whole day is
        // refused.
        QTest::newRow("a day on show") << QByteArray(good).replace(",1,700,", ",1,86400000,");
        QTest::newRow("right without a press") << QByteArray(good).replace(",R,R,1,", ",R,,1,");
        // The cells are brighter side, pressed side and judgement. R, L, 1 contradicts itself, and
        // so does R, R, 0 in the next row: the judgement is checked against the two sides and not
        // simply believed.
        QTest::newRow("right on the darker patch") << QByteArray(good).replace(",R,R,1,", ",R,L,1,");
        QTest::newRow("wrong on the brighter patch") << QByteArray(good).replace(",R,R,1,", ",R,R,0,");
        QTest::newRow("the same colour twice") << QByteArray(good).replace("#713219", "#643219");
        // The early cell has to match the reaction time in both directions: 700 ms marked early is
        // refused here, and 20 ms without the mark in the next row.
        QTest::newRow("early, but slow") << QByteArray(good).replace(",srgb,,", ",srgb,1,");
        QTest::newRow("soon, but not early") << QByteArray(good).replace(",1,700,", ",1,20,");
        QTest::newRow("cut short of 2") << QByteArray(good) + "2";
        QTest::newRow("another space") << QByteArray(good).replace(",srgb,", ",adobe,");
        QTest::newRow("no lightness") << QByteArray(good).replace(",1.2500,", ",,");
        // Lightness runs from 0 to 100, so two colours cannot lie 100.5 apart.
        QTest::newRow("a lightness beyond white") << QByteArray(good).replace(",1.2500,", ",100.5,");
    }
    void foreignLinesAreNotRead()
    {
        QFETCH(QByteArray, line);
        HistoryCsv::Line read;
        QByteArray scratch;
        QVERIFY(!HistoryCsv::parse(line, read, scratch));
    }

    // The reader takes only lines whose differences their colours give:
    // as sRGB within the file's rounding, through a monitor's profile within
    // a factor; the rest of the file is read all the same.
    void linesWhoseDifferencesAreNotTheirColoursAreSkipped_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("as written") << true;
        QTest::newRow("ΔE00 1000") << false;
        QTest::newRow("lightness off by 0.01") << false;
        QTest::newRow("a monitor's ΔE00 three times sRGB's") << true;
        QTest::newRow("a monitor's ΔE00 five times sRGB's") << false;
    }
    void linesWhoseDifferencesAreNotTheirColoursAreSkipped()
    {
        QFETCH(bool, taken);
        // The row's name chooses the change made below, so renaming a row without its branch would
        // leave the record unaltered.
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        HighScoreDirectory dir;
        PairRecord odd = pair("Anna", "g2", 2, true);
        // The space goes into the line and decides how strictly the reader compares: the same
        // tripled difference that a monitor's line may carry would be far outside the rounding
        // allowed for sRGB.
        ColourDifference::Space space = ColourDifference::Space::Srgb;
        if (row.startsWith(QStringLiteral("ΔE00 1000")))
            odd.de00 = 1000;
        else if (row.startsWith(QStringLiteral("lightness")))
            odd.dl += 0.01;
        else if (row.contains(QStringLiteral("three times")))
            odd.de00 *= 3, space = ColourDifference::Space::MonitorProfile;
        else if (row.contains(QStringLiteral("five times")))
            odd.de00 *= 5, space = ColourDifference::Space::MonitorProfile;
        const QByteArray game = lines({pair("Anna", "g2", 2, true), pair("Anna", "g2", 3, true)});
        HistoryFile::append(HistoryFile::path(), game + HistoryCsv::format(odd, space));
        // All three lines belong to game g2, the file's last. The two plain ones count in each
        // row, so 3 means the odd line was taken and 2 that it alone was skipped.
        QCOMPARE(answersByPlayer(HistoryFile::path()).value(QStringLiteral("Anna")), taken ? 3 : 2);
    }

    // A file of the old layout is read as it is, and made one of the
    // present layout, its lines kept, before the first game is appended.
    void theOldLayoutIsReadAndRewrittenBeforeAnAppend()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        // The old layout has no early cell, so the reader has to work this out from the 2 ms. It
        // still counts as an answer: of the four pairs three are answered, one of them early, and
        // one is not.
        PairRecord early = pair("Anna", "g1", 3, true);
        early.reactionMs = 2;
        const QList<PairRecord> old = {pair("Anna", "g1", 2, true), pair("Anna", "g1", 1, false), early,
                                       pair("Anna", "g1", 4, std::nullopt)};
        write(path, oldHeader + oldLines(old));
        ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QCOMPARE(summary.players.size(), std::size_t(1));
        QCOMPARE(summary.players[0].answers, 3);
        QCOMPARE(summary.players[0].early, 1);
        QCOMPARE(summary.players[0].unanswered, 1);

        const QByteArray next = lines({pair("Bernd", "g2", 2, true)});
        QCOMPARE(appendFailure(path, next), QString());
        QList<PairRecord> upgraded = old;
        // The rewrite fills the cells the old lines lack: the early mark from the reaction time,
        // and the lightness and space that lines() writes for these records. The appended game
        // follows behind the single new header.
        upgraded[2].early = true;
        QCOMPARE(contents(path), header + lines(upgraded) + next);
    }

    // A player's results, or all, are taken out of the file; the others
    // stay as they were, foreign lines go, and no file stays no file.
    void resultsAreErased_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("all");
        QTest::newRow("Anna's") << QStringLiteral("Anna") << false;
        QTest::newRow("a name that reads as a formula") << QStringLiteral("=1+1") << false;
        // The player stays empty here, but that is not what asks for everything: an empty name is
        // a name like any other, and std::nullopt stands for all.
        QTest::newRow("all") << QString() << true;
    }
    void resultsAreErased()
    {
        QFETCH(QString, player);
        QFETCH(bool, all);
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        // Erasing where there is no file has to succeed quietly and must not create one holding
        // just a header.
        HistoryFile::eraseFromHistory(std::nullopt);
        QVERIFY(!QFile::exists(path));
        const QByteArray theirs = lines({pair(player, "g1", 2, true), pair(player, "g1", 3, false)});
        const QByteArray others = lines({pair("Bernd", "g1", 2, true), pair("Bernd", "g2", 3, std::nullopt)});
        // The two players' lines alternate, with a foreign line between them: header, theirs,
        // others, foreign, theirs, others. An erase that stopped at the first match, or removed
        // one block, would leave something behind.
        write(path, header + theirs.left(theirs.indexOf('\n') + 1) + others.left(others.indexOf('\n') + 1)
                        + "not,one,of,ours\n" + theirs.mid(theirs.indexOf('\n') + 1)
                        + others.mid(others.indexOf('\n') + 1));
        // Group read access is added so that the check below can tell kept permissions from those
        // a freshly made file would happen to get.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        HistoryFile::eraseFromHistory(all ? std::nullopt : std::optional<QString>(player));
        QCOMPARE(contents(path), header + (all ? QByteArray() : others));
        const QFileDevice::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // permissions() also reports what the current user may do, in flags of their own; the mask
        // keeps owner, group and others only.
        QCOMPARE(QFile::permissions(path) & everyone, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // No file left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QString(HistoryFile::FileName)});
        // The erased file has to remain a proper history: the next game goes behind the kept
        // lines, or behind the bare header, without a second header.
        QCOMPARE(appendFailure(path, theirs), QString());
        QCOMPARE(contents(path), header + (all ? QByteArray() : others) + theirs);
    }

    // An erase fails whole: with another copy holding the file, or the new
    // file not written, the file stays as it was and nothing is left beside it.
    void aFailedEraseLeavesTheFileAsItWas()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        const QByteArray game = lines({pair("Anna", "g1", 2, true), pair("Bernd", "g1", 3, true)});
        HistoryFile::append(path, game);
        const auto eraseFailure = [&] {
            try {
                HistoryFile::erase(path, QStringLiteral("Anna"));
            } catch (const PlatformError &error) {
                return error.message();
            }
            return QString();
        };
        const QString message = QStringLiteral("Die Ergebnisse lassen sich nicht aus %1 löschen.").arg(path);
        {
            // Shortens the wait for the lock to 50 ms, as the file is held for the whole block and
            // waiting longer would not change the outcome.
            const HistoryFile::PatienceOverride patience(std::chrono::milliseconds(50));
            HeldFile held(path, HeldFile::Lock::Exclusive);
            QVERIFY(held.held());
            QCOMPARE(eraseFailure(), message);
        }
        {
            const HistoryFile::WriteOverride failing(&diskFull);
            // The caller gets the same message as for the held file; the cause does not alter the
            // text.
            QCOMPARE(eraseFailure(), message);
        }
        QCOMPARE(contents(path), header + game);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QString(HistoryFile::FileName)});
    }

    // Another copy erases while this one waits for the lock to append: the
    // append lands in the file the path names once the lock is let go, not
    // in the one replaced.
    void anAppendWaitingWhileTheFileIsReplacedLandsInTheNewOne()
    {
        HighScoreDirectory dir;
        const QString path = HistoryFile::path();
        const QByteArray before = lines({pair("Anna", "g1", 2, true)});
        HistoryFile::append(path, before);
        const QString replacement = dir.path() + QStringLiteral("/replacement.csv");
        write(replacement, header);

        RegularFile::Problem problem{};
        RegularFile::Descriptor held = RegularFile::open(path, RegularFile::Access::Append, problem);
        // Nobody else holds the file yet, so the lock is had at once and a patience of zero is
        // enough.
        QVERIFY(held.lock(RegularFile::Descriptor::Lock::Exclusive, std::chrono::milliseconds(0)));
        std::thread otherCopy([&] {
            // The pause lets the append below open the old file and start waiting on its lock. No
            // patience is set here, so the usual one has to outlast these 100 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData());
            // Unlocking has to follow the rename. The other way round the append could get the
            // lock and write to the old file just before it is replaced, and the game would be
            // lost with it.
            held.unlock();
        });
        const QByteArray game = lines({pair("Bernd", "g2", 3, true)});
        const QString failure = appendFailure(path, game);
        // Joined before any check, because a failing check returns from the test, and destroying a
        // thread that was not joined ends the whole program.
        otherCopy.join();
        QCOMPARE(failure, QString());
        // Anna's game went with the replaced file; only the header of the replacement and the new
        // game may be there.
        QCOMPARE(contents(path), header + game);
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
        // A file that is not empty gets no header, even if it holds only a piece of one. The piece
        // is ended like any torn line, and the game behind it is still found.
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
        // The summary covers the last game alone, so Anna is absent even in the rows where her
        // line is whole.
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
            // The append gives up after the 100 ms set above, and its message names the other copy
            // as the cause.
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
            // 30 ms lie within the patience of 100 ms, so this append waits for the shared lock to
            // go and then succeeds. An append cannot share the file with a reader as another
            // reader can.
            reading.letGoAfter(std::chrono::milliseconds(30));
            QCOMPARE(appendFailure(path, game), QString());
        }
        // Two copies of the game, from the first append and the last; the refused one in between
        // left nothing.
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
            // Each line is longer than 50 bytes: counting up to Anna's second colour cell takes
            // 46, so the torn write ends inside that cell. Without the taking back, the file would
            // keep half a line.
            const HistoryFile::WriteOverride failing(partly ? &fiftyBytesThenDiskFull : &diskFull);
            QCOMPARE(appendFailure(path, game),
                     QStringLiteral("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.").arg(path));
        }
        QCOMPARE(contents(path), header + game);
    }

    // The recorder keeps what the file refused for the results screen to
    // tell, with no box at the game's end, and the game stays the last one
    // to show; a write that succeeds clears it.
    void theRecorderKeepsAFileItCannotWrite()
    {
        HighScoreDirectory dir;
        // A directory under the file's name cannot be opened for writing, which makes the append
        // fail without a replaced write call.
        QVERIFY(plant(Planted::Directory, HistoryFile::path()));
        ErrorRecorder errors;
        GameRecorder recorder;
        recorder.setProfileSource({});
        recorder.startGame({QStringLiteral("Anna")});
        recorder.record(pair("Anna", "", 0, true));
        recorder.finishGame();
        QVERIFY(errors.texts.isEmpty());
        QCOMPARE(recorder.writeProblem(),
                 std::optional(QStringLiteral("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.")
                                   .arg(HistoryFile::path())));
        QVERIFY(recorder.lastGame());
        QCOMPARE(recorder.lastGame()->pairs.size(), std::size_t(1));
        // The record was made with a difference of 0, yet the game kept for showing has to hold
        // real differences, although its file could not be written.
        QVERIFY(recorder.lastGame()->pairs.front().de00 > 0.5);
        QVERIFY(recorder.lastGame()->pairs.front().dl > 0);

        // Clears the way, so that the second game can create the file and the kept problem has a
        // reason to vanish.
        QVERIFY(QDir(dir.path()).rmdir(HistoryFile::FileName));
        recorder.startGame({QStringLiteral("Anna")});
        recorder.record(pair("Anna", "", 0, true));
        recorder.finishGame();
        QCOMPARE(recorder.writeProblem(), std::nullopt);
    }

    // The recorder marks answers sooner than an eye can as early.
    void theRecorderMarksEarlyAnswers_data()
    {
        QTest::addColumn<std::optional<bool>>("correct");
        QTest::addColumn<int>("reactionMs");
        QTest::addColumn<bool>("early");
        QTest::newRow("at once") << std::optional<bool>(true) << 0 << true;
        // The limit is tested from both sides: one millisecond below it is early, whether right or
        // wrong, and the limit itself in the next row is not.
        QTest::newRow("wrong, just too soon") << std::optional<bool>(false) << PairRecord::EarliestAnswerMs - 1 << true;
        QTest::newRow("just in time") << std::optional<bool>(true) << PairRecord::EarliestAnswerMs << false;
        // A time of 0 without an answer is no early answer; the mark depends on there being an
        // answer at all.
        QTest::newRow("not answered") << std::optional<bool>() << 0 << false;
    }
    void theRecorderMarksEarlyAnswers()
    {
        QFETCH(std::optional<bool>, correct);
        QFETCH(int, reactionMs);
        QFETCH(bool, early);
        GameRecorder recorder;
        recorder.startGame({QStringLiteral("Anna")});
        PairRecord record = pair("Anna", "", 2, correct);
        record.reactionMs = reactionMs;
        recorder.record(record);
        // Has to stand before finishGame(), which writes the file; recording alone does not need
        // it.
        HighScoreDirectory dir;
        recorder.setProfileSource({});
        recorder.finishGame();
        QCOMPARE(recorder.lastGame()->pairs.at(0).early, early);
    }

    // A program stopped mid-game writes the game's pairs so far, each
    // marked cut short, once, without a box; a game without a pair, or
    // none, writes nothing; a file it cannot write is said in its answer.
    void aGameCutShortIsSavedOnce()
    {
        HighScoreDirectory dir;
        ErrorRecorder errors;
        GameRecorder recorder;
        recorder.setProfileSource([](int) -> QByteArray {
            // qFatal ends the test program, so a single call of the source during these steps
            // cannot go unnoticed.
            qFatal("no window system is asked while the program is stopped");
            return {};
        });
        // Three cases without a save: no game started here, a game without a pair next, and
        // further down a game already saved.
        QVERIFY(!recorder.saveCutShort());
        recorder.startGame({QStringLiteral("Anna")});
        QVERIFY(!recorder.saveCutShort());
        recorder.startGame({QStringLiteral("Anna")});
        recorder.record(pair("Anna", "", 2, true));
        recorder.record(pair("Anna", "", 3, std::nullopt));
        QVERIFY(recorder.saveCutShort());
        QVERIFY(!recorder.saveCutShort());
        // Finishing after the save must not write the pairs a second time; the count of lines
        // below would show it.
        recorder.finishGame();
        QVERIFY(!recorder.isRecording());
        QVERIFY(errors.texts.isEmpty());

        QList<QByteArray> written = contents(HistoryFile::path()).split('\n');
        // Splitting at line ends yields an empty piece behind the last one, which makes four out
        // of three lines.
        QCOMPARE(written.size(), 4); // the header, two lines, the last line end
        for (const QByteArray &text : written.mid(1, 2)) {
            HistoryCsv::Line read;
            QByteArray scratch;
            QVERIFY(HistoryCsv::parse(text, read, scratch));
            QVERIFY(read.cutShort);
            // With no monitor profile asked for, the differences are those of sRGB, and the lines
            // have to say so.
            QCOMPARE(read.space, std::optional(ColourDifference::Space::Srgb));
        }
        // Lines cut short are read like others: of the two pairs one was answered, so one answer
        // counts.
        QCOMPARE(answersByPlayer(HistoryFile::path()).value(QStringLiteral("Anna")), 1);

        QVERIFY(QFile::remove(HistoryFile::path()));
        QVERIFY(plant(Planted::Directory, HistoryFile::path()));
        recorder.startGame({QStringLiteral("Anna")});
        recorder.record(pair("Anna", "", 2, true));
        // A false alone may also mean there was nothing to save; the kept problem is what tells a
        // failed write apart.
        QVERIFY(!recorder.saveCutShort());
        QVERIFY(recorder.writeProblem());
        QVERIFY(errors.texts.isEmpty());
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
        // Opening a pipe for writing normally blocks until someone reads from it, so an append
        // that waited on it would hang here instead of returning a message.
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
        const QByteArray newGame = lines(
            {pair("Anna", "new", 2, true), pair("Anna", "new", 3, false), pair("Anna", "new", 4, true)});
        const QByteArray longLine = QByteArray(HistoryReader::LongestLine + 1, 'x') + '\n';
        write(path, header + oldGame + longLine + newGame + newGame.left(40));
        ResultsSummary summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QCOMPARE(summary.players.size(), std::size_t(1));
        // The three whole lines of the new game count, wrong answer included; the 40 bytes of a
        // fourth do not. The history holds two entries, one for each game, as the long line
        // between them spoils neither.
        QCOMPARE(summary.players.front().answers, 3);
        QCOMPARE(summary.players.front().history.size(), std::size_t(2));
        QVERIFY(!summary.historyCut);

        // Old games, then nothing but zeros (a hole, read as it is), then
        // the newest game: only the newest lies within the limit.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header + oldGame);
        // The tail that is read starts LargestRead bytes before the end, which is over 1000 bytes
        // into the file and so behind the header and the two old lines.
        QVERIFY(file.resize(HistoryReader::LargestRead + 1000));
        // resize() does not move the write position, which would otherwise still be right behind
        // the old game.
        QVERIFY(file.seek(file.size()));
        // The line end in front closes the run of zeros, which would otherwise be one line with
        // the first pair of the new game.
        file.write("\n" + newGame);
        // Closing flushes what QFile still buffers, so that the reader, which opens the path anew,
        // sees the whole file.
        file.close();
        summary = HistoryReader::summarise(path, nullptr, ColourDifference::Space::Srgb);
        QVERIFY(summary.historyCut);
        QCOMPARE(summary.players.size(), std::size_t(1));
        QCOMPARE(summary.players.front().answers, 3);
        QCOMPARE(summary.players.front().history.size(), std::size_t(1));
    }
};

// Runs with a QCoreApplication, so no window system is needed. The include behind it brings in
// what moc generates, which has to be compiled here because the class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(HistoryFileTest)
#include "tst_historyfile.moc"
