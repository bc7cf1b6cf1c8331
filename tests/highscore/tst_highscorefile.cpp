#include "highscore/HighScore1.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "highscore/HighScoreRecord.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/HighScoreFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <random>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<QByteArray>)
Q_DECLARE_METATYPE(Planted)

namespace {
QByteArray record(const QByteArray &text)
{
    QByteArray bytes = text;
    bytes.append(HighScoreRecord::Length - bytes.size(), '\0');
    return bytes;
}

QList<int> scoresOf(const QList<EINTRAG> &entries)
{
    QList<int> scores;
    for (const EINTRAG &entry : entries)
        scores.append(entry.Punkte);
    return scores;
}

QList<std::pair<int, QString>> entriesOf(const QList<EINTRAG> &entries)
{
    QList<std::pair<int, QString>> result;
    for (const EINTRAG &entry : entries)
        result.append({entry.Punkte, entry.Name});
    return result;
}

// The path a case reads or writes: a device as it stands (kind unused), or
// the high score file of dir with kind planted there (a link pointing to
// elsewhere).
QString placeFor(const HighScoreDirectory &dir, Planted kind, const QString &device, const QString &elsewhere)
{
    if (!device.isEmpty())
        return device;
    return plant(kind, dir.file(), elsewhere) ? dir.file() : QString();
}

// What a planted link points to: a file elsewhere holding one record for a
// link to a file, nothing at all for a dangling link. untouched() tells
// whether anything went through the link.
class LinkTarget
{
public:
    explicit LinkTarget(Planted kind)
        : m_path(m_dir.filePath(QStringLiteral("target")))
        , m_kind(kind)
    {
        if (kind == Planted::LinkToFile) {
            QFile file(m_path);
            m_made = file.open(QIODevice::WriteOnly) && file.write(content()) == content().size();
        }
    }

    QString path() const { return m_path; }
    bool made() const { return m_made; }
    bool untouched() const
    {
        if (m_kind == Planted::DanglingLink)
            return !QFileInfo::exists(m_path);
        if (m_kind != Planted::LinkToFile)
            return true;
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == content();
    }

private:
    static QByteArray content() { return HighScoreRecord::format(10, QStringLiteral("Anna")); }

    QTemporaryDir m_dir;
    QString m_path;
    Planted m_kind;
    bool m_made = true;
};

// What keeps a win from the file, in the table of reported failures.
enum class AppendFailure {
    Pipe,
    Directory,
    LinkToFile,
    DanglingLink,
    NoDirectory,
    OpeningFails,
    CreatingFails,
    RaceThreeTimes,
    HeldBeyondThePatience,
    DiskFull,
};

Planted plantedFor(AppendFailure failure)
{
    switch (failure) {
    case AppendFailure::Pipe:
        return Planted::Pipe;
    case AppendFailure::Directory:
        return Planted::Directory;
    case AppendFailure::LinkToFile:
        return Planted::LinkToFile;
    default:
        return Planted::DanglingLink;
    }
}

// Opening for appending fails as without the right to write.
RegularFile::Descriptor openingFails(const QString &, RegularFile::Access, RegularFile::Problem &problem, mode_t)
{
    problem = RegularFile::Problem::Unreadable;
    return {};
}

// No file there, and creating one fails as without the right to write.
RegularFile::Descriptor creatingFails(const QString &, RegularFile::Access access, RegularFile::Problem &problem,
                                      mode_t)
{
    problem = access == RegularFile::Access::Create ? RegularFile::Problem::Unreadable : RegularFile::Problem::Missing;
    return {};
}

// Another copy removes the file before each try to open it and creates it
// before each try to create it.
RegularFile::Descriptor anotherCopyRacesEveryTry(const QString &, RegularFile::Access access,
                                                 RegularFile::Problem &problem, mode_t)
{
    problem = access == RegularFile::Access::Create ? RegularFile::Problem::Exists : RegularFile::Problem::Missing;
    return {};
}

QList<int> range(int from, int to, int step)
{
    QList<int> values;
    for (int value = from; step > 0 ? value <= to : value >= to; value += step)
        values.append(value);
    return values;
}

// Marks a file append-only (chattr +a) while it lives, where the file
// system and the user's rights allow it.
class AppendOnlyFile
{
public:
    explicit AppendOnlyFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_set = m_fd >= 0 && setAppendOnly(true);
    }
    ~AppendOnlyFile()
    {
        if (m_set)
            setAppendOnly(false);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    AppendOnlyFile(const AppendOnlyFile &) = delete;
    AppendOnlyFile &operator=(const AppendOnlyFile &) = delete;

    bool isSet() const { return m_set; }

private:
    bool setAppendOnly(bool on)
    {
        int flags = 0;
        if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        return ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int m_fd;
    bool m_set = false;
};

// Seams for the system calls that move the bytes.
int writeCalls = 0;
ssize_t writeFortyBytesThenDiskFull(int fd, const void *data, std::size_t count)
{
    if (writeCalls++ == 0)
        return ::write(fd, data, std::min<std::size_t>(count, 40));
    errno = ENOSPC;
    return -1;
}

int readCalls = 0;
ssize_t countedRead(int fd, void *data, std::size_t count)
{
    ++readCalls;
    return ::read(fd, data, count);
}

ssize_t twoRecordsThenFailure(int fd, void *data, std::size_t count)
{
    if (readCalls++ == 0)
        return ::read(fd, data, std::min<std::size_t>(count, 2 * HighScoreRecord::Length));
    errno = EIO;
    return -1;
}

ssize_t twoRecordsThenThrow(int fd, void *data, std::size_t count)
{
    if (readCalls++ == 0)
        return ::read(fd, data, std::min<std::size_t>(count, 2 * HighScoreRecord::Length));
    throw PlatformError(QStringLiteral("read broke"));
}
} // namespace

Q_DECLARE_METATYPE(AppendFailure)

// The high score file: 150-byte records appended one per win, read back as
// the thirty highest entries; only a regular file at the path counts.
class HighScoreFileTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        writeCalls = 0;
        readCalls = 0;
    }

    // Each record is the text "%10d %-100s \r\n" padded with zero bytes to 150,
    // and reading it gives back the score and the name without its blanks.
    void recordIsWrittenAndReadBack_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("readName");

        const QByteArray tail = " \r\n";
        const auto field = [](const QByteArray &name) { return name.leftJustified(100, ' '); };
        QTest::newRow("120 Anna") << 120 << QStringLiteral("Anna") << "       120 " + field("Anna") + tail
                                  << QStringLiteral("Anna");
        QTest::newRow("negative") << -40 << QStringLiteral("Bob") << "       -40 " + field("Bob") + tail
                                  << QStringLiteral("Bob");
        // Eleven characters: everything after the score moves right by one.
        QTest::newRow("below -999,999,999") << std::numeric_limits<int>::min() << QStringLiteral("Min")
                                            << "-2147483648 " + field("Min") + tail << QStringLiteral("Min");
        QTest::newRow("empty name") << 870 << QString() << "       870 " + field("") + tail << QString();
        const QString hundred(100, QLatin1Char('x'));
        QTest::newRow("100 characters") << 5 << hundred << "         5 " + field(hundred.toLatin1()) + tail << hundred;
        QTest::newRow("101 characters cut to 100")
            << 5 << hundred + QLatin1Char('y') << "         5 " + field(hundred.toLatin1()) + tail << hundred;
        QTest::newRow("leading and trailing blanks")
            << 30 << QStringLiteral("  Eva Maria  ") << "        30 " + field("  Eva Maria  ") + tail
            << QStringLiteral("Eva Maria");
        QTest::newRow("Windows-1252 letters")
            << 1 << QStringLiteral("Jörg äüß €") << "         1 " + field("J\xf6rg \xe4\xfc\xdf \x80") + tail
            << QStringLiteral("Jörg äüß €");
    }
    void recordIsWrittenAndReadBack()
    {
        QFETCH(int, score);
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, readName);
        HighScoreDirectory dir;
        ErrorRecorder errors;
        THighScore screen;

        screen.Eintragen(HighScoreLocation::FileName, name, score);

        QCOMPARE(dir.contents(), record(text));
        const auto result = HighScoreFile::read(dir.file());
        QCOMPARE(result.entries.size(), 1);
        QCOMPARE(result.entries[0].Punkte, score);
        QCOMPARE(result.entries[0].Name, readName);
        QVERIFY(errors.texts.isEmpty());
    }

    // Every win adds one record at the end; nothing is rewritten.
    void winsAreAppended()
    {
        HighScoreDirectory dir;
        THighScore screen;
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Bob"), 300);

        const QByteArray bytes = dir.contents();
        QCOMPARE(bytes.size(), 300);
        QCOMPARE(bytes.left(150), HighScoreRecord::format(120, QStringLiteral("Anna")));
        QCOMPARE(bytes.mid(150), HighScoreRecord::format(300, QStringLiteral("Bob")));
    }

    // The score is the leading decimal number of the piece, held at the ends
    // of the 32-bit range; the name starts at byte 11, ends at a zero byte and
    // loses the control characters and blanks around it.
    void pieceIsReadAsScoreAndName_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("name");
        QTest::newRow("plus sign, junk after the digits") << QByteArray("  +17xyz   Eva") << 17 << "Eva";
        QTest::newRow("white space before the sign") << QByteArray("\t -5       Udo") << -5 << "Udo";
        QTest::newRow("blank between sign and digits") << QByteArray("  - 5      Udo") << 0 << "Udo";
        QTest::newRow("no digits") << QByteArray("abc        Ida") << 0 << "Ida";
        QTest::newRow("blanks in fours, then a tab") << QByteArray("    \t  -12 Ana") << -12 << "Ana";
        QTest::newRow("only blanks") << QByteArray(12, ' ') << 0 << "";
        QTest::newRow("ten digits, the highest") << QByteArray("2147483647 Rex") << 2147483647 << "Rex";
        QTest::newRow("ten digits, one beyond")
            << QByteArray("2147483648 Rex") << std::numeric_limits<int>::max() << "Rex";
        QTest::newRow("too high") << QByteArray("99999999999 Max") << std::numeric_limits<int>::max() << "Max";
        QTest::newRow("too low") << QByteArray("-9999999999 Min") << std::numeric_limits<int>::min() << "Min";
        QTest::newRow("control characters around the name") << QByteArray("        1 \x01\x1f Ute \r\n") << 1 << "Ute";
        QTest::newRow("zero byte ends the name") << QByteArray("        2  Tom\0junk", 19) << 2 << "Tom";
        QTest::newRow("piece shorter than the score field") << QByteArray("       999") << 999 << "";
        QTest::newRow("nine digits, negative") << QByteArray("-999999999 Neg") << -999999999 << "Neg";
        QTest::newRow("a digit right after the field") << QByteArray("         12345 Zoe") << 12345 << "345 Zoe";
        QTest::newRow("the field blank, the score after it") << QByteArray("           77 Ned") << 77 << "77 Ned";
        QTest::newRow("a blank among the digits") << QByteArray("   12 345  Kai") << 12 << "Kai";
        QTest::newRow("a minus among the digits") << QByteArray("   12-345  Kai") << 12 << "Kai";
        QTest::newRow("two minus signs") << QByteArray("  --5      Kai") << 0 << "Kai";
        QTest::newRow("a minus ending the field") << QByteArray("         - Kai") << 0 << "Kai";
        QTest::newRow("tabs before the digits") << QByteArray("\t\t\t\t\t\t\t\t42 Tab") << 42 << "Tab";
    }
    // Each piece as it stands and as a whole record, which the reader takes
    // in sixteen bytes at once when its score field has the written form.
    void pieceIsReadAsScoreAndName()
    {
        QFETCH(QByteArray, piece);
        QFETCH(int, score);
        QFETCH(QString, name);
        for (const QByteArray &bytes : {piece, record(piece)}) {
            const EINTRAG entry = HighScoreRecord::parse(bytes.constData(), std::size_t(bytes.size()));
            QCOMPARE(entry.Punkte, score);
            QCOMPARE(entry.Name, name);
        }
    }

    // Score fields of every form the written one may be mistaken for give
    // the same score in a whole record, read sixteen bytes at once, as in
    // the eleven bytes up to the blank after the field, read byte by byte.
    void scoreFieldsReadAtOnceAgreeWithByteByByte()
    {
        std::mt19937 random(29);
        const QByteArray alphabet(" -+\tx0123456789");
        const auto any = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        for (int sample = 0; sample < 50000; ++sample) {
            // Blanks, a sign or another byte, digits, and now and then a stray byte.
            QByteArray field(any(0, 10), ' ');
            if (any(0, 2) > 0)
                field += alphabet[any(0, 4)];
            while (field.size() < 10)
                field += char('0' + any(0, 9));
            field.truncate(10);
            if (any(0, 3) == 0)
                field[any(0, 9)] = alphabet[any(0, int(alphabet.size()) - 1)];
            field += alphabet[any(0, 4)];
            if (QByteArray("0123456789").contains(field[10]) || field.left(10).trimmed().isEmpty())
                continue; // a field byte by byte reading would read past
            const QByteArray whole = record(field + " Name");
            const std::vector<char> eleven(field.begin(), field.end());
            QCOMPARE(HighScoreRecord::scoreOf(whole.constData(), std::size_t(whole.size())),
                     HighScoreRecord::scoreOf(eleven.data(), eleven.size()));
        }
    }

    // Every byte read counts: a 160-byte file gives two entries.
    void shortLastPieceIsAnEntryToo()
    {
        HighScoreDirectory dir;
        dir.write(HighScoreRecord::format(50, QStringLiteral("Anna")) + "       999");
        const auto result = HighScoreFile::read(dir.file());
        QCOMPARE(scoresOf(result.entries), QList<int>({999, 50}));
        QCOMPARE(result.entries[0].Name, QString());
        QCOMPARE(result.entries[1].Name, QStringLiteral("Anna"));
    }

    // The list keeps the thirty highest scores wherever they stand in the
    // file, highest first.
    void thirtyHighestAreKept_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("1 to 30") << range(1, 30, 1) << range(30, 1, -1);
        QTest::newRow("1 to 40, highest at the end") << range(1, 40, 1) << range(40, 11, -1);
        QTest::newRow("40 to 1, highest at the start") << range(40, 1, -1) << range(40, 11, -1);
        QList<int> mixed = range(1, 35, 1);
        mixed.prepend(1000);
        mixed.append(-5);
        mixed.append(2000);
        QList<int> mixedShown = range(35, 8, -1);
        mixedShown.prepend(1000);
        mixedShown.prepend(2000);
        QTest::newRow("highest at both ends") << mixed << mixedShown;
    }
    void thirtyHighestAreKept()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QList<int>, shown);
        HighScoreDirectory dir;
        dir.writeScores(scores);
        QCOMPARE(scoresOf(HighScoreFile::read(dir.file()).entries), shown);
    }

    // Equal scores keep the order in which they were won, also where the
    // thirtieth place is decided.
    void equalScoresKeepFileOrder()
    {
        HighScoreDirectory dir;
        QList<std::pair<int, QString>> records{{5, "a"}, {7, "b"}, {5, "c"}, {7, "d"}};
        for (int i = 0; i < 30; ++i)
            records.append({1, QStringLiteral("n%1").arg(i)});
        dir.writeRecords(records);

        const QList<EINTRAG> entries = HighScoreFile::read(dir.file()).entries;
        QStringList names;
        for (const EINTRAG &entry : entries)
            names.append(entry.Name);
        QStringList expected{"b", "d", "a", "c"};
        for (int i = 0; i < 26; ++i)
            expected.append(QStringLiteral("n%1").arg(i));
        QCOMPARE(names, expected);
    }

    // A long history is read in big blocks, not one system call per record.
    void longFileIsReadInBigBlocks()
    {
        HighScoreDirectory dir;
        dir.writeScores(range(1, 2000, 1));
        HighScoreFile::SystemcallOverride seam(nullptr, &countedRead);
        QCOMPARE(HighScoreFile::read(dir.file()).entries.first().Punkte, 2000);
        QVERIFY2(readCalls <= 10, qPrintable(QString::number(readCalls)));
    }

    // A read that fails ends the list like the end of the file, quietly; an
    // exception while reading keeps the entries gathered and says so.
    void brokenReadKeepsEntriesSoFar()
    {
        HighScoreDirectory dir;
        dir.writeScores({10, 20, 30, 40});
        {
            HighScoreFile::SystemcallOverride seam(nullptr, &twoRecordsThenFailure);
            const auto result = HighScoreFile::read(dir.file());
            QCOMPARE(scoresOf(result.entries), QList<int>({20, 10}));
            QVERIFY(!result.brokenOff);
        }
        readCalls = 0;
        HighScoreFile::SystemcallOverride seam(nullptr, &twoRecordsThenThrow);
        const auto result = HighScoreFile::read(dir.file());
        QCOMPARE(scoresOf(result.entries), QList<int>({20, 10}));
        QVERIFY(result.brokenOff);
    }

    void missingFileGivesEmptyList()
    {
        HighScoreDirectory dir;
        const auto result = HighScoreFile::read(dir.file());
        QVERIFY(result.entries.isEmpty());
        QVERIFY(!result.brokenOff);
        QVERIFY(!QFile::exists(dir.file()));
    }

    // Reading needs read access only.
    void writeProtectedFileStillShowsItsEntries()
    {
        if (!permissionsApply())
            QSKIP("root ignores file permissions");
        HighScoreDirectory dir;
        dir.writeScores({10, 20});
        QVERIFY(QFile::setPermissions(dir.file(), QFile::ReadOwner));
        QCOMPARE(scoresOf(HighScoreFile::read(dir.file()).entries), QList<int>({20, 10}));
    }

    // A file that cannot be written keeps its records; the player is told
    // the win is lost.
    void writeProtectedFileIsLeftAlone()
    {
        if (!permissionsApply())
            QSKIP("root ignores file permissions");
        HighScoreDirectory dir;
        dir.writeScores({10});
        QVERIFY(QFile::setPermissions(dir.file(), QFile::ReadOwner));
        ErrorRecorder errors;
        THighScore screen;
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        QCOMPARE(dir.contents(), HighScoreRecord::format(10, QStringLiteral("Spieler 10")));
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
    }

    // Whatever keeps a win from the file, the winner screen's append says
    // so with the file's error box, and nothing is written anywhere: no
    // regular file at the path, a directory that is not there, opening or
    // creating that fails, another copy creating and removing the file
    // under each of three tries, another copy holding the file beyond the
    // patience, a disk that fills up.
    void everyAppendThatFailsIsReported_data()
    {
        QTest::addColumn<AppendFailure>("failure");
        QTest::newRow("a pipe at the path") << AppendFailure::Pipe;
        QTest::newRow("a directory at the path") << AppendFailure::Directory;
        QTest::newRow("a link to a file at the path") << AppendFailure::LinkToFile;
        QTest::newRow("a dangling link at the path") << AppendFailure::DanglingLink;
        QTest::newRow("the directory is not there") << AppendFailure::NoDirectory;
        QTest::newRow("opening fails") << AppendFailure::OpeningFails;
        QTest::newRow("creating fails") << AppendFailure::CreatingFails;
        QTest::newRow("created and removed under three tries") << AppendFailure::RaceThreeTimes;
        QTest::newRow("held by another copy beyond the patience") << AppendFailure::HeldBeyondThePatience;
        QTest::newRow("disk full") << AppendFailure::DiskFull;
    }
    void everyAppendThatFailsIsReported()
    {
        QFETCH(AppendFailure, failure);
        HighScoreDirectory dir;
        const QByteArray before = HighScoreRecord::format(10, QStringLiteral("Spieler 10"));
        std::optional<LinkTarget> target;
        std::optional<EnvironmentOverride> missingDirectory;
        std::optional<HighScoreFile::SystemcallOverride> seam;
        std::optional<HighScoreFile::PatienceOverride> patience;
        std::optional<HeldFile> other;
        switch (failure) {
        case AppendFailure::Pipe:
        case AppendFailure::Directory:
        case AppendFailure::LinkToFile:
        case AppendFailure::DanglingLink: {
            const Planted kind = plantedFor(failure);
            target.emplace(kind);
            QVERIFY(target->made());
            QVERIFY(plant(kind, dir.file(), target->path()));
            break;
        }
        case AppendFailure::NoDirectory:
            missingDirectory.emplace("TEMP", QFile::encodeName(dir.path() + QStringLiteral("/missing")));
            break;
        case AppendFailure::OpeningFails:
            seam.emplace(nullptr, nullptr, &openingFails);
            break;
        case AppendFailure::CreatingFails:
            seam.emplace(nullptr, nullptr, &creatingFails);
            break;
        case AppendFailure::RaceThreeTimes:
            seam.emplace(nullptr, nullptr, &anotherCopyRacesEveryTry);
            break;
        case AppendFailure::HeldBeyondThePatience:
            dir.write(before);
            patience.emplace(std::chrono::milliseconds(50));
            other.emplace(dir.file(), HeldFile::Lock::Exclusive);
            QVERIFY(other->held());
            break;
        case AppendFailure::DiskFull:
            dir.write(before);
            seam.emplace(&writeFortyBytesThenDiskFull, nullptr);
            break;
        }
        const bool fileThere = QFileInfo(dir.file()).isFile() && !QFileInfo(dir.file()).isSymLink();

        ErrorRecorder errors;
        THighScore screen;
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral(" ")});
        if (fileThere)
            QCOMPARE(dir.contents(), before);
        else
            QVERIFY(!QFileInfo(dir.file()).isFile() || QFileInfo(dir.file()).isSymLink());
        if (target)
            QVERIFY(target->untouched());
        if (missingDirectory)
            QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // A disk that fills up mid-record must not leave a torn record behind,
    // which would shift every later one; the player is told the result is lost.
    void shortWriteRestoresTheFormerLength()
    {
        HighScoreDirectory dir;
        dir.writeScores({10});
        ErrorRecorder errors;
        THighScore screen;
        {
            HighScoreFile::SystemcallOverride seam(&writeFortyBytesThenDiskFull, nullptr);
            screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        }
        QCOMPARE(writeCalls, 2);
        QCOMPARE(dir.contents(), HighScoreRecord::format(10, QStringLiteral("Spieler 10")));
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral(" ")});
    }

    // A pipe, socket, device, directory or link at the path is a file that
    // cannot be opened: reading at once gives an empty list, no message, and
    // reads nothing through the link. A pipe without a writer would block
    // the opening for ever; /dev/zero would never end.
    void otherKindsAtThePathReadAsEmpty_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::addColumn<QString>("device");
        QTest::newRow("pipe") << Planted::Pipe << QString();
        QTest::newRow("socket") << Planted::Socket << QString();
        QTest::newRow("directory") << Planted::Directory << QString();
        QTest::newRow("link to a file of records") << Planted::LinkToFile << QString();
        QTest::newRow("device without end") << Planted::Pipe << QStringLiteral("/dev/zero");
    }
    void otherKindsAtThePathReadAsEmpty()
    {
        QFETCH(Planted, kind);
        QFETCH(QString, device);
        HighScoreDirectory dir;
        QTemporaryDir elsewhere;
        const QString records = elsewhere.filePath(QStringLiteral("records.hsc"));
        QFile file(records);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(HighScoreRecord::format(10, QStringLiteral("Anna")));
        file.close();
        const QString path = placeFor(dir, kind, device, records);
        QVERIFY(!path.isEmpty());

        const auto result = HighScoreFile::read(path);
        QVERIFY(result.entries.isEmpty());
        QVERIFY(!result.brokenOff);
    }

    // Appending to any of them writes nothing and reports nothing: no byte
    // goes into a pipe that has a reader, through a link, into a device, and
    // no file is made at the end of a dangling link.
    void otherKindsAtThePathAreNotWritten_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::addColumn<QString>("device");
        QTest::newRow("pipe without a reader") << Planted::Pipe << QString();
        QTest::newRow("pipe with a reader") << Planted::Pipe << QString();
        QTest::newRow("socket") << Planted::Socket << QString();
        QTest::newRow("directory") << Planted::Directory << QString();
        QTest::newRow("link to a file") << Planted::LinkToFile << QString();
        QTest::newRow("dangling link") << Planted::DanglingLink << QString();
        QTest::newRow("device that takes everything") << Planted::Pipe << QStringLiteral("/dev/null");
        QTest::newRow("device that is full") << Planted::Pipe << QStringLiteral("/dev/full");
    }
    void otherKindsAtThePathAreNotWritten()
    {
        QFETCH(Planted, kind);
        QFETCH(QString, device);
        HighScoreDirectory dir;
        const LinkTarget target(kind);
        QVERIFY(target.made());
        const QString path = placeFor(dir, kind, device, target.path());
        QVERIFY(!path.isEmpty());
        int reader = -1;
        if (QByteArray(QTest::currentDataTag()) == "pipe with a reader")
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);

        ErrorRecorder errors;
        bool written = true;
        try {
            written = HighScoreFile::append(path, HighScoreRecord::format(120, QStringLiteral("Bob")));
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
        QVERIFY(!written);
        QVERIFY(errors.texts.isEmpty());

        if (reader >= 0) {
            char byte = 0;
            QVERIFY(::read(reader, &byte, 1) <= 0); // end or nothing yet: no byte arrived
            ::close(reader);
        }
        QVERIFY(target.untouched());
        if (kind == Planted::Directory)
            QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // A last record cut short is made whole before the next one is
    // appended: the list reads exactly as before, the file keeps every byte
    // it had, and the new record starts on the record grid and reads back
    // whole.
    void tornLastRecordIsMadeWholeBeforeAppending_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("149 bytes: only the last zero missing") << 149;
        QTest::newRow("120 bytes: within the zeros") << 120;
        QTest::newRow("113 bytes: after the carriage return") << 113;
        QTest::newRow("112 bytes: before the line end") << 112;
        QTest::newRow("60 bytes: within the name") << 60;
        QTest::newRow("12 bytes: one letter of the name") << 12;
        QTest::newRow("10 bytes: the score alone") << 10;
        QTest::newRow("4 bytes: blanks of the score") << 4;
        QTest::newRow("1 byte") << 1;
    }
    void tornLastRecordIsMadeWholeBeforeAppending()
    {
        QFETCH(int, length);
        HighScoreDirectory dir;
        const QByteArray before = HighScoreRecord::format(50, QStringLiteral("Anna"))
                                  + HighScoreRecord::format(70, QStringLiteral("Gustav")).left(length);
        dir.write(before);
        const auto listBefore = entriesOf(HighScoreFile::read(dir.file()).entries);

        ErrorRecorder errors;
        THighScore screen;
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Bernd"), 80);
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Carla"), 90);

        const QByteArray after = dir.contents();
        QCOMPARE(after.size(), 4 * HighScoreRecord::Length);
        QVERIFY(after.startsWith(before));
        // Once the name is whole, the mended record is the record as written.
        if (length >= 11 + 6)
            QCOMPARE(after.mid(HighScoreRecord::Length, HighScoreRecord::Length),
                     HighScoreRecord::format(70, QStringLiteral("Gustav")));
        QCOMPARE(after.mid(2 * HighScoreRecord::Length, HighScoreRecord::Length),
                 HighScoreRecord::format(80, QStringLiteral("Bernd")));
        QCOMPARE(after.mid(3 * HighScoreRecord::Length), HighScoreRecord::format(90, QStringLiteral("Carla")));

        auto listAfter = entriesOf(HighScoreFile::read(dir.file()).entries);
        QVERIFY(listAfter.removeOne({90, QStringLiteral("Carla")}));
        QVERIFY(listAfter.removeOne({80, QStringLiteral("Bernd")}));
        QCOMPARE(listAfter, listBefore);
        QVERIFY(errors.texts.isEmpty());
    }

    // Value of TEMP, one separator, the name; outside Windows an unset TEMP
    // means the user's own state directory, never a directory all users
    // share nor one emptied at boot: TMPDIR plays no part.
    void pathIsComposedFromTemp_data()
    {
        using Value = std::optional<QByteArray>;
        QTest::addColumn<Value>("temp");
        QTest::addColumn<Value>("tmpdir");
        QTest::addColumn<Value>("xdgState");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stateDirectory");
        QTest::newRow("TEMP") << Value("/daten/temp") << Value("/t") << Value("/s") << "/daten/temp/Spektrolino.hsc"
                              << QString();
        QTest::newRow("TEMP ending in a separator")
            << Value("/daten/temp/") << Value() << Value() << "/daten/temp//Spektrolino.hsc" << QString();
        QTest::newRow("TEMP unset, TMPDIR set")
            << Value() << Value("/t") << Value("/s") << "/s/spektrolino/Spektrolino.hsc"
            << "/s/spektrolino";
        QTest::newRow("TEMP empty, TMPDIR set")
            << Value("") << Value("/t") << Value() << "/home/anna/.local/state/spektrolino/Spektrolino.hsc"
            << "/home/anna/.local/state/spektrolino";
        QTest::newRow("TEMP unset, XDG_STATE_HOME")
            << Value() << Value() << Value("/s") << "/s/spektrolino/Spektrolino.hsc"
            << "/s/spektrolino";
        QTest::newRow("TEMP unset, XDG_STATE_HOME empty")
            << Value() << Value("") << Value("") << "/home/anna/.local/state/spektrolino/Spektrolino.hsc"
            << "/home/anna/.local/state/spektrolino";
        QTest::newRow("TEMP unset, XDG_STATE_HOME relative")
            << Value() << Value() << Value("state") << "/home/anna/.local/state/spektrolino/Spektrolino.hsc"
            << "/home/anna/.local/state/spektrolino";
        QTest::newRow("TEMP unset, XDG_STATE_HOME unset")
            << Value() << Value() << Value() << "/home/anna/.local/state/spektrolino/Spektrolino.hsc"
            << "/home/anna/.local/state/spektrolino";
    }
    void pathIsComposedFromTemp()
    {
        QFETCH(std::optional<QByteArray>, temp);
        QFETCH(std::optional<QByteArray>, tmpdir);
        QFETCH(std::optional<QByteArray>, xdgState);
        QFETCH(QString, path);
        QFETCH(QString, stateDirectory);
        EnvironmentOverride tempOverride("TEMP", temp);
        EnvironmentOverride tmpdirOverride("TMPDIR", tmpdir);
        EnvironmentOverride stateOverride("XDG_STATE_HOME", xdgState);
        EnvironmentOverride homeOverride("HOME", QByteArray("/home/anna"));
        const HighScoreLocation location(HighScoreLocation::FileName);
        QCOMPARE(location.path(), path);
        QCOMPARE(location.stateDirectory(), stateDirectory);
    }

    // The state directory is made by the first win, the last directory with
    // mode 0700; reading, appending and deleting all use that one place, and
    // reading alone makes nothing.
    void firstWinMakesTheStateDirectory_data()
    {
        QTest::addColumn<bool>("xdgState");
        QTest::newRow("XDG_STATE_HOME") << true;
        QTest::newRow("home directory") << false;
    }
    void firstWinMakesTheStateDirectory()
    {
        QFETCH(bool, xdgState);
        QTemporaryDir home;
        const QString state = xdgState ? home.filePath(QStringLiteral("own/state")) : QString();
        EnvironmentOverride tempOverride("TEMP", std::nullopt);
        EnvironmentOverride tmpdirOverride("TMPDIR", std::nullopt);
        EnvironmentOverride stateOverride("XDG_STATE_HOME",
                                          xdgState ? std::optional(QFile::encodeName(state)) : std::nullopt);
        EnvironmentOverride homeOverride("HOME", QFile::encodeName(home.path()));
        const QString directory = (xdgState ? state : home.filePath(QStringLiteral(".local/state")))
                                  + QStringLiteral("/spektrolino");
        const QString file = directory + QStringLiteral("/Spektrolino.hsc");

        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HighScoreLocation::FileName);
        QCOMPARE(screen.Dateiname, file);
        QVERIFY(!QFileInfo::exists(directory));

        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(directory).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Bob"), 300);
        QCOMPARE(QFileInfo(file).size(), 300);
        QCOMPARE(scoresOf(HighScoreFile::read(file).entries), QList<int>({300, 120}));

        screen.LoeschenClick(screen.Loeschen);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(errors.texts.isEmpty());
    }

    // A state directory that cannot be made is a place that cannot be
    // written: nothing is written, and the player is told.
    void stateDirectoryThatCannotBeMadeWritesNothing()
    {
        QTemporaryDir home;
        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        EnvironmentOverride tempOverride("TEMP", std::nullopt);
        EnvironmentOverride tmpdirOverride("TMPDIR", std::nullopt);
        EnvironmentOverride stateOverride("XDG_STATE_HOME", QFile::encodeName(blocker.fileName()));
        ErrorRecorder errors;
        THighScore screen;
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
        QCOMPARE(blocker.size(), 0);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
    }

    // "Löschen" removes whatever is at the path but a directory, as unlink
    // does: a link itself and never what it points to, a pipe, a socket. So
    // the player can always clear the place, and the next win is written
    // there. Deleting what is not there is no error.
    void deletingRemovesAllButADirectory_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("regular file") << Planted::RegularFile << true;
        QTest::newRow("pipe") << Planted::Pipe << true;
        QTest::newRow("socket") << Planted::Socket << true;
        QTest::newRow("link to a file") << Planted::LinkToFile << true;
        QTest::newRow("dangling link") << Planted::DanglingLink << true;
        QTest::newRow("directory") << Planted::Directory << false;
    }
    void deletingRemovesAllButADirectory()
    {
        QFETCH(Planted, kind);
        QFETCH(bool, removed);
        HighScoreDirectory dir;
        const LinkTarget target(kind);
        QVERIFY(target.made());
        QVERIFY(plant(kind, dir.file(), target.path()));
        ErrorRecorder errors;
        THighScore screen;
        screen.Oeffnen(HighScoreLocation::FileName);

        screen.LoeschenClick(screen.Loeschen);

        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(dir.file()).constData(), &status) != 0, removed);
        QVERIFY(target.untouched());
        screen.LoeschenClick(screen.Loeschen);
        if (removed) {
            screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
            QCOMPARE(dir.contents(), HighScoreRecord::format(120, QStringLiteral("Anna")));
            QVERIFY(target.untouched());
        }
        QVERIFY(errors.texts.isEmpty());
    }

    // An append-only file (chattr +a) takes records as any other, and a
    // torn last record is made whole before the next one.
    void appendOnlyFileIsAppendedTo_data()
    {
        QTest::addColumn<int>("tornLength");
        QTest::newRow("whole records") << 0;
        QTest::newRow("torn last record") << 60;
    }
    void appendOnlyFileIsAppendedTo()
    {
        QFETCH(int, tornLength);
        HighScoreDirectory dir;
        const QByteArray before = HighScoreRecord::format(10, QStringLiteral("Anna"))
                                  + HighScoreRecord::format(70, QStringLiteral("Gustav")).left(tornLength);
        dir.write(before);
        AppendOnlyFile appendOnly(dir.file());
        if (!appendOnly.isSet())
            QSKIP("this file system or user cannot mark a file append-only");
        ErrorRecorder errors;
        THighScore screen;
        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Bernd"), 80);

        const QByteArray after = dir.contents();
        const int records = tornLength > 0 ? 3 : 2;
        QCOMPARE(after.size(), records * HighScoreRecord::Length);
        QVERIFY(after.startsWith(before));
        QCOMPARE(after.right(HighScoreRecord::Length), HighScoreRecord::format(80, QStringLiteral("Bernd")));
        QVERIFY(errors.texts.isEmpty());
    }

    // An append-only file cannot be cut back after a failed write: the
    // player is told, and the next win makes the torn record whole, so the
    // records after it stay on the grid.
    void appendOnlyFileAfterAFailedWriteIsMendedByTheNextWin()
    {
        HighScoreDirectory dir;
        dir.writeScores({10});
        AppendOnlyFile appendOnly(dir.file());
        if (!appendOnly.isSet())
            QSKIP("this file system or user cannot mark a file append-only");
        ErrorRecorder errors;
        THighScore screen;
        {
            HighScoreFile::SystemcallOverride seam(&writeFortyBytesThenDiskFull, nullptr);
            screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Anna"), 120);
        }
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Error Highscore")});
        QCOMPARE(dir.contents().size(), HighScoreRecord::Length + 40);

        screen.Eintragen(HighScoreLocation::FileName, QStringLiteral("Bob"), 300);
        const QByteArray after = dir.contents();
        QCOMPARE(after.size(), 3 * HighScoreRecord::Length);
        QCOMPARE(after.right(HighScoreRecord::Length), HighScoreRecord::format(300, QStringLiteral("Bob")));
        QCOMPARE(scoresOf(HighScoreFile::read(dir.file()).entries), QList<int>({300, 120, 10}));
        QCOMPARE(errors.texts.size(), 1);
    }
};

QTEST_MAIN(HighScoreFileTest)
#include "tst_highscorefile.moc"
