/*
 * Tests the CSV form of measurement records and the reading and appending of the file that holds
 * them. Records come from two sources: trials made by the generator and formatted, and one fixed
 * line whose parts are replaced to get lines that must be refused. The whole-file test plays two
 * sessions with a simulated observer, appends their lines in pieces, and compares the thresholds
 * computed from the file with those the live session still holds. That session therefore has to
 * outlive the reading, and the same generator serves both sides. Files are put in temporary
 * directories.
 */
#include "measurement/DisplayColours.h"
#include "measurement/MeasurementCsv.h"
#include "measurement/MeasurementFile.h"
#include "measurement/MeasurementReader.h"
#include "measurement/MeasurementSession.h"
#include "measurement/TrialGenerator.h"
#include "platform/runtime/PlatformError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// A whole measurement by an observer who is right above 1.5 ΔE00 on every
// axis and guesses below, its records as the screen writes them.
QByteArray measure(const QString &player, const QString &id, MeasurementSession &session)
{
    // The fixed seed gives the same guesses and reaction times on each run, so a failure can be
    // repeated.
    std::mt19937 guess(17);
    QByteArray lines;
    std::int64_t time = 1767225600000; // 2026-01-01
    while (!session.finished()) {
        const MeasurementTrial &trial = session.current();
        // A guess still hits the odd patch one time in four. The trial is consulted here, before
        // answer() is called below, because the reference belongs to the session.
        const int pressed = trial.shown >= 1.5 ? trial.oddPosition : int(guess() % 4);
        MeasurementRecord record;
        record.shownAt = time;
        record.player = player;
        record.measurement = id;
        record.answer = session.answer(pressed, 700 + int(guess() % 500));
        lines += MeasurementCsv::format(record);
        // Reaction times run from 700 to 1199 ms, so a step of 1500 ms puts each trial after the
        // answer to the one before.
        time += 1500;
    }
    return lines;
}

// The first patch after the reference is the odd one, which matches "top" in both position fields
// and the 1 for a right answer. 136.015625 is 136 + 1/64, a step the format accepts. The refused
// lines are made by replacing text in this one, so a change here has to keep the pieces they look
// for.
const char *goodLine = "2026-01-01T00:00:00Z,Anna,m1,protan,136 136 136,135.5 133.25 134,136 136 136,"
                       "136.015625 136 136,136 136 136,top,top,1,1.0000,0.9981,650";

} // namespace

// The measurements file: lines read back as written, lines that are not
// ours left out, formula-like names kept as text, the file's rules (header,
// torn line) as the history file's, and a measurement read back gives the
// thresholds it gave when it was made.
class MeasurementFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The names are those that could break a line or change on the way: separators, quotes, the
    // four characters that start a formula, and letters outside ASCII. The apostrophe row has a
    // name that already begins with one, which must come back with it.
    void recordsRoundTrip_data()
    {
        QTest::addColumn<QString>("player");
        QTest::newRow("plain") << QStringLiteral("Anna");
        QTest::newRow("comma and quote") << QStringLiteral("A, \"B\"");
        QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"http:x\")");
        QTest::newRow("plus") << QStringLiteral("+1");
        QTest::newRow("minus") << QStringLiteral("-1+2");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)");
        QTest::newRow("apostrophe") << QStringLiteral("'=not a formula");
        QTest::newRow("umlaut") << QStringLiteral("Jörg Ærø");
    }
    void recordsRoundTrip()
    {
        QFETCH(QString, player);
        const DisplayColours colours;
        const TrialGenerator generator(colours);
        std::mt19937 random(2);
        for (const MeasurementAxis axis : MeasurementAxes::All) {
            MeasurementRecord record;
            record.shownAt = 1767225600000;
            record.player = player;
            record.measurement = QStringLiteral("20260101T000000-1a2b");
            record.answer.trial = generator.make(axis, 3.0, random);
            // The next position round, so 3 becomes 0, is wrong for each odd position. It has to
            // agree with the false below, since a line whose flag contradicts its positions is
            // refused.
            record.answer.pressed = (record.answer.trial.oddPosition + 1) % 4;
            record.answer.correct = false;
            record.answer.reactionMs = 1234;
            const QByteArray line = MeasurementCsv::format(record);
            QVERIFY(line.endsWith('\n'));
            // A spreadsheet sees no formula: the cell starts with a quote.
            QVERIFY(!line.contains(",=") && !line.contains(",+") && !line.contains(",@") && !line.contains(",-"));
            MeasurementRecord back;
            // parse() is given the line without its newline, hence chopped(1).
            QVERIFY2(MeasurementCsv::parse(line.chopped(1), back), line.constData());
            QCOMPARE(back.player, player);
            QCOMPARE(back.measurement, record.measurement);
            QCOMPARE(back.shownAt, record.shownAt);
            QCOMPARE(back.answer.trial.axis, axis);
            QCOMPARE(back.answer.trial.reference, record.answer.trial.reference);
            QCOMPARE(back.answer.trial.patches, record.answer.trial.patches);
            QCOMPARE(back.answer.trial.oddPosition, record.answer.trial.oddPosition);
            QCOMPARE(back.answer.pressed, record.answer.pressed);
            QCOMPARE(back.answer.correct, false);
            QCOMPARE(back.answer.reactionMs, 1234);
            // Four decimals move a value by at most 0.00005, so this one is compared with a
            // tolerance while the colours must match exactly.
            QVERIFY(std::abs(back.answer.trial.shown - record.answer.trial.shown) < 1e-4);
        }
    }

    void hostileLinesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray good(goodLine);
        // Each call changes its own copy, and the lambda returns by value, so the result outlives
        // that copy. If the text looked for is absent, the line stays good and its row fails.
        const auto replaced = [&good](const char *from, const char *to) {
            QByteArray line = good;
            return line.replace(from, to);
        };
        QTest::newRow("header") << QByteArray(MeasurementCsv::Header.data(), MeasurementCsv::Header.size());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("impossible time") << replaced("2026-01-01T00:00:00Z", "2026-99-99T99:99:99Z");
        QTest::newRow("no axis") << replaced("protan", "red");
        QTest::newRow("colour out of range") << replaced("135.5 133.25", "256 133.25");
        // In steps of 1/64, 135.5 is 32 steps above 135, but 135.51 would be 32.64.
        QTest::newRow("colour between steps") << replaced("135.5 133.25", "135.51 133.25");
        QTest::newRow("two colours") << replaced("135.5 133.25 134", "135.5 133.25");
        QTest::newRow("signed colour") << replaced("135.5 133.25", "-1 133.25");
        // This row and the next contradict the flag from both sides: right with differing
        // positions, wrong with equal ones.
        QTest::newRow("right without the odd one") << replaced("top,top,1", "top,left,1");
        QTest::newRow("wrong at the odd one") << replaced("top,top,1", "top,top,0");
        QTest::newRow("no such position") << replaced("top,top", "top,middle");
        QTest::newRow("odd one not odd") << replaced("135.5 133.25 134,", "136 136 136,");
        QTest::newRow("huge reaction") << replaced(",650", ",86400000");
        QTest::newRow("negative reaction") << replaced(",650", ",-5");
        QTest::newRow("huge difference") << replaced("0.9981", "1000");
        QTest::newRow("exponent") << replaced("0.9981", "1e1");
        QTest::newRow("infinite") << replaced("0.9981", "inf");
        QTest::newRow("one field more") << good + ",1";
        QTest::newRow("one field less") << replaced(",650", "");
        QTest::newRow("unclosed quote") << replaced("Anna", "\"Anna");
        QTest::newRow("no id") << replaced(",m1,", ",,");
    }
    void hostileLinesAreLeftOut()
    {
        QFETCH(QByteArray, line);
        MeasurementRecord record;
        QVERIFY(MeasurementCsv::parse(QByteArray(goodLine), record)); // the line they are made from is ours
        QVERIFY(!MeasurementCsv::parse(line, record));
    }

    // Written as the history file is: a header first, a torn line ended
    // before the next lines; and read back, the thresholds are those the
    // measurement gave, for its player only.
    void measurementReadsBack()
    {
        const DisplayColours colours;
        const TrialGenerator generator(colours);
        const QTemporaryDir dir;
        const QString path = dir.filePath(MeasurementFile::FileName);
        MeasurementSession anna(generator, 5);
        MeasurementSession ben(generator, 6);
        const QByteArray annaLines = measure(QStringLiteral("Anna"), QStringLiteral("a1"), anna);
        const QByteArray benLines = measure(QStringLiteral("Ben"), QStringLiteral("b1"), ben);
        const qsizetype half = annaLines.size() / 2;
        // The cut falls just after a newline, so both parts hold whole lines: with the newline at
        // 1010, the first part is 1011 bytes. Ben's lines then go between them, and Anna's must
        // still be gathered into one measurement.
        const qsizetype cut = annaLines.indexOf('\n', half) + 1;
        MeasurementFile::append(path, annaLines.first(cut));
        MeasurementFile::append(path, benLines);
        MeasurementFile::append(path, annaLines.sliced(cut));
        {
            // A crash tears a line; the next append ends it first.
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            // The fragment has no newline. Joined to the good line appended next, it would spoil
            // that line too, and m1 would be missing from the result.
            file.write("2026-01-01T00:00:00Z,Anna,a1,prot");
        }
        MeasurementFile::append(path, QByteArray(goodLine) + '\n');
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine().trimmed(), QByteArray(MeasurementCsv::Header.data(), MeasurementCsv::Header.size()));

        const MeasurementReader::Result read = MeasurementReader::read(path, QStringLiteral("Anna"), generator);
        QCOMPARE(read.outcome, MeasurementReader::Outcome::Read);
        QCOMPARE(read.measurements.size(), std::size_t(2)); // a1, then m1 of the good line
        const MeasurementSummary &summary = read.measurements.front();
        QCOMPARE(summary.player, QStringLiteral("Anna"));
        QCOMPARE(summary.measurement, QStringLiteral("a1"));
        QVERIFY(summary.complete());
        QVERIFY(!read.measurements.back().complete());
        for (const MeasurementAxis axis : MeasurementAxes::All) {
            const ThresholdInterval made = anna.estimate(axis);
            // A ratio is checked, so the tolerance grows with the threshold: 0.0015 for a
            // threshold of 1.5.
            const ThresholdInterval back = summary.axes[std::size_t(MeasurementAxes::index(axis))];
            // The differences are written with four decimals.
            QVERIFY(std::abs(back.value / made.value - 1) < 1e-3);
            QVERIFY(std::abs(back.lower / made.lower - 1) < 1e-3);
            QVERIFY(std::abs(back.upper / made.upper - 1) < 1e-3);
        }
        const MeasurementReader::Result all = MeasurementReader::read(path, QString(), generator);
        // With no player name given, Ben's b1 is counted as well.
        QCOMPARE(all.measurements.size(), std::size_t(3));
    }

    void missingAndHostileFiles()
    {
        const DisplayColours colours;
        const TrialGenerator generator(colours);
        const QTemporaryDir dir;
        QCOMPARE(MeasurementReader::read(dir.filePath("none.csv"), QString(), generator).outcome,
                 MeasurementReader::Outcome::Missing);
        QCOMPARE(MeasurementReader::read(dir.path(), QString(), generator).outcome,
                 MeasurementReader::Outcome::Unreadable);
        // A directory in the file's place is not written through.
        QVERIFY_THROWS_EXCEPTION(PlatformError, MeasurementFile::append(dir.path(), QByteArray(goodLine) + '\n'));
        // A line far longer than any of ours is passed over, the next one read.
        const QString path = dir.filePath("long.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // There is no header here, so reading must not depend on one.
        file.write(QByteArray(100000, 'x') + '\n' + goodLine + '\n');
        // Closing flushes what QFile has buffered; otherwise the reader could find the file
        // incomplete.
        file.close();
        QCOMPARE(MeasurementReader::read(path, QString(), generator).measurements.size(), std::size_t(1));
    }
};

// Nothing here needs a window, so the test runs with a QCoreApplication. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(MeasurementFileTest)
#include "tst_measurementfile.moc"
