#include "highscore/HighScore1.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "highscore/HighScoreRecord.h"
#include "platform/controls/StringGrid.h"
#include "tests/support/HighScoreFixtures.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <numeric>
#include <vector>

Q_DECLARE_METATYPE(HeldFile::Lock)

namespace {
using namespace std::chrono_literals;

// The test binary started with this switch is another copy of the game
// appending its wins.
constexpr char appendingCopySwitch[] = "--append-as-another-copy";
// ... and this one another copy showing the list again and again.
constexpr char readingCopySwitch[] = "--read-as-another-copy";
constexpr int copies = 4;
constexpr int winsPerCopy = 300;

QByteArray recordOf(int copy, int win)
{
    return HighScoreRecord::format(copy * 100000 + win, QStringLiteral("Copy %1 win %2").arg(copy).arg(win));
}

// Appends the copy's wins in order, as fast as it can. Exit status 0 when
// every one was appended.
int appendAsAnotherCopy(const char *path, int copy, int wins)
{
    const QString file = QFile::decodeName(path);
    try {
        for (int win = 0; win < wins; ++win) {
            if (!HighScoreFile::append(file, recordOf(copy, win))) {
                std::fprintf(stderr, "copy %d: win %d could not be appended\n", copy, win);
                return 2;
            }
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "copy %d: %s\n", copy, error.what());
        return 1;
    }
    return 0;
}

// Reads the list again and again, as fast as it can, until the stop file
// appears. Prints the reads and how many of them came back empty.
int readAsAnotherCopy(const char *path, const char *stopPath)
{
    const QString file = QFile::decodeName(path);
    const QString stop = QFile::decodeName(stopPath);
    int reads = 0;
    int empty = 0;
    while (!QFile::exists(stop)) {
        if (HighScoreFile::read(file).entries.isEmpty())
            ++empty;
        ++reads;
    }
    std::printf("%d %d\n", reads, empty);
    return 0;
}

QList<int> scoresOf(const QList<EINTRAG> &entries)
{
    QList<int> scores;
    for (const EINTRAG &entry : entries)
        scores.append(entry.Punkte);
    return scores;
}

QStringList scoresShown(const StringGrid &grid)
{
    QStringList scores;
    for (int r = 0; r < grid.rowCount(); ++r)
        scores.append(grid.cell(0, r));
    return scores;
}

// An entry as a copy or the test wrote it, not one made of a torn record.
bool isWhole(const EINTRAG &entry)
{
    static const QRegularExpression copyWin(QStringLiteral("^Copy (\\d) win (\\d+)$"));
    const QRegularExpressionMatch match = copyWin.match(entry.Name);
    if (!match.hasMatch())
        return entry.Name == QStringLiteral("Spieler %1").arg(entry.Punkte);
    return entry.Punkte == match.captured(1).toInt() * 100000 + match.captured(2).toInt();
}

bool anyRunning(const std::vector<std::unique_ptr<QProcess>> &processes)
{
    for (const auto &process : processes) {
        if (process->state() != QProcess::NotRunning)
            return true;
    }
    return false;
}
} // namespace

// Copies of the game on one account share the high score file: readers wait
// for an append to end, the appender for readers and other appenders, each
// for a bounded time; a win that still cannot be written is reported.
class HighScoreSharingTest : public QObject
{
    Q_OBJECT
private slots:
    // Held beyond the patience: the win is not written and the player is
    // told; the list shows as far as readers can share it, quietly. Once let
    // go, both work again.
    void fileHeldBeyondThePatience_data()
    {
        QTest::addColumn<HeldFile::Lock>("kind");
        QTest::addColumn<QList<int>>("listShown");
        QTest::newRow("by another copy reading") << HeldFile::Lock::Shared << QList<int>{10};
        QTest::newRow("by another copy appending") << HeldFile::Lock::Exclusive << QList<int>{};
    }
    void fileHeldBeyondThePatience()
    {
        QFETCH(HeldFile::Lock, kind);
        QFETCH(QList<int>, listShown);
        HighScoreDirectory dir;
        dir.writeScores({10});
        HighScoreFile::PatienceOverride patience(50ms);
        ErrorRecorder errors;
        THighScore screen;
        {
            HeldFile other(dir.file(), kind);
            QVERIFY(other.held());
            screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
            QCOMPARE(dir.contents(), HighScoreRecord::format(10, QStringLiteral("Spieler 10")));
            QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
            QCOMPARE(errors.captions, QStringList{QStringLiteral(" ")});

            QCOMPARE(scoresOf(HighScoreFile::read(dir.file()).entries), listShown);
            screen.Oeffnen(HighScoreLocation::FileName);
            QCOMPARE(screen.Liste->rowCount(), 1);
            QCOMPARE(screen.Liste->cell(0, 0), listShown.isEmpty() ? QStringLiteral(" ") : QStringLiteral("10"));
            QCOMPARE(errors.texts.size(), 1);
        }
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        QCOMPARE(scoresOf(HighScoreFile::read(dir.file()).entries), QList<int>({120, 10}));
        QCOMPARE(errors.texts.size(), 1);
    }

    // Another copy that lets go within the patience is waited for: the win
    // is written after its read or its append.
    void appendWaitsForAnotherCopy_data()
    {
        QTest::addColumn<HeldFile::Lock>("kind");
        QTest::newRow("reading") << HeldFile::Lock::Shared;
        QTest::newRow("appending") << HeldFile::Lock::Exclusive;
    }
    void appendWaitsForAnotherCopy()
    {
        QFETCH(HeldFile::Lock, kind);
        HighScoreDirectory dir;
        dir.writeScores({10});
        ErrorRecorder errors;
        THighScore screen;
        HeldFile other(dir.file(), kind);
        QVERIFY(other.held());
        other.letGoAfter(100ms);
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        QCOMPARE(scoresOf(HighScoreFile::read(dir.file()).entries), QList<int>({120, 10}));
        QVERIFY(errors.texts.isEmpty());
    }

    // A list opened while another copy appends shows once the append is
    // done, not as an empty list.
    void readDuringAnAppendShowsTheList()
    {
        HighScoreDirectory dir;
        dir.writeScores({10, 20});
        ErrorRecorder errors;
        THighScore screen;
        HeldFile appending(dir.file(), HeldFile::Lock::Exclusive);
        QVERIFY(appending.held());
        appending.letGoAfter(100ms);
        screen.Oeffnen(HighScoreLocation::FileName);
        QCOMPARE(scoresShown(*screen.Liste), QStringList({"20", "10"}));
        QVERIFY(errors.texts.isEmpty());
    }

    // Four copies appending at once, each in a process of its own, while
    // this one reads: every win is in the file once, whole, on the 150-byte
    // grid, each copy's in the order won; no read sees an empty list or a
    // torn entry. Starting without a file, the copies race to create it.
    void copiesAppendingAtOnceLoseNothing_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("file with a record") << true;
        QTest::newRow("no file yet") << false;
    }
    void copiesAppendingAtOnceLoseNothing()
    {
        QFETCH(bool, fileThere);
        HighScoreDirectory dir;
        QHash<QByteArray, int> expected; // record -> copy, 0 for the one there before
        if (fileThere) {
            dir.writeScores({-1});
            expected.insert(HighScoreRecord::format(-1, QStringLiteral("Spieler -1")), 0);
        }
        for (int copy = 1; copy <= copies; ++copy) {
            for (int win = 0; win < winsPerCopy; ++win)
                expected.insert(recordOf(copy, win), copy);
        }

        std::vector<std::unique_ptr<QProcess>> processes;
        for (int copy = 1; copy <= copies; ++copy) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(appendingCopySwitch), dir.file(), QString::number(copy),
                            QString::number(winsPerCopy)});
            processes.push_back(std::move(process));
        }
        int reads = 0;
        const QDeadlineTimer stuck(60s);
        while (anyRunning(processes)) {
            QVERIFY(!stuck.hasExpired());
            const HighScoreFile::ReadResult result = HighScoreFile::read(dir.file());
            if (fileThere)
                QVERIFY(!result.entries.isEmpty());
            for (const EINTRAG &entry : result.entries)
                QVERIFY2(isWhole(entry), qPrintable(QStringLiteral("%1 %2").arg(entry.Punkte).arg(entry.Name)));
            ++reads;
            QTest::qWait(1);
        }
        for (const auto &process : processes) {
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        qInfo("%d reads while the copies appended", reads);

        const QByteArray bytes = dir.contents();
        QCOMPARE(bytes.size(), expected.size() * HighScoreRecord::Length);
        QList<int> lastWin(copies + 1, -1);
        for (qsizetype at = 0; at < bytes.size(); at += HighScoreRecord::Length) {
            const QByteArray record = bytes.mid(at, HighScoreRecord::Length);
            const auto found = expected.constFind(record);
            QVERIFY2(found != expected.constEnd(), qPrintable(QStringLiteral("record at %1").arg(at)));
            const int copy = found.value();
            if (copy > 0) {
                const int win = HighScoreRecord::parse(record.constData(), std::size_t(record.size())).Punkte % 100000;
                QVERIFY(win > lastWin[copy]);
                lastWin[copy] = win;
            }
            expected.erase(found);
        }
        QVERIFY(expected.isEmpty());
    }

    // Two copies showing a long list again and again, as fast as they can,
    // keep a shared lock on the file nearly all the time, one's read
    // overlapping the other's. Appenders waiting beside them still get the
    // file each time, within the patience: a waiting writer holds a gate
    // that new reads must pass. No win is lost, and no read comes back empty.
    void appendsGetThroughBesideCopiesReadingWithoutPause()
    {
        constexpr int readers = 2;
        constexpr int wins = 100;
        HighScoreDirectory dir;
        QList<int> scores(5000);
        std::iota(scores.begin(), scores.end(), 1);
        dir.writeScores(scores);
        const QString stop = dir.path() + QStringLiteral("/stop");

        std::vector<std::unique_ptr<QProcess>> reading;
        for (int reader = 0; reader < readers; ++reader) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(readingCopySwitch), dir.file(), stop});
            QVERIFY(process->waitForStarted());
            reading.push_back(std::move(process));
        }
        std::vector<std::unique_ptr<QProcess>> appending;
        for (int copy = 1; copy <= copies; ++copy) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(appendingCopySwitch), dir.file(), QString::number(copy),
                            QString::number(wins)});
            appending.push_back(std::move(process));
        }
        const QDeadlineTimer stuck(120s);
        while (anyRunning(appending)) {
            QVERIFY(!stuck.hasExpired());
            QTest::qWait(20);
        }
        QFile stopFile(stop);
        QVERIFY(stopFile.open(QIODevice::WriteOnly));
        stopFile.close();
        int reads = 0;
        for (const auto &process : reading) {
            QVERIFY(process->waitForFinished(60000));
            const QList<QByteArray> counts = process->readAllStandardOutput().trimmed().split(' ');
            QCOMPARE(counts.size(), 2);
            QCOMPARE(counts[1].toInt(), 0);
            reads += counts[0].toInt();
        }
        qInfo("%d reads beside the appends", reads);

        int appended = 0;
        for (const auto &process : appending) {
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            appended += process->exitCode() == 0 ? wins : 0;
        }
        QCOMPARE(appended, copies * wins);
        QCOMPARE(dir.contents().size(), (scores.size() + copies * wins) * HighScoreRecord::Length);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 5 && std::strcmp(argv[1], appendingCopySwitch) == 0)
        return appendAsAnotherCopy(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], readingCopySwitch) == 0)
        return readAsAnotherCopy(argv[2], argv[3]);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    HighScoreSharingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highscoresharing.moc"
