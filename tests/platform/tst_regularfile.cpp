/*
 * Puts real files, pipes, sockets, directories and links into a temporary directory and checks
 * what RegularFile makes of them: which ones it opens, what reason it gives for refusing, where
 * writes land and how long a lock waits. The expected effects are read back from the disk or
 * through the raw descriptor with POSIX calls, not from what RegularFile reports about itself.
 * Table-driven slots take their rows from the slot of the same name ending in _data, and QFETCH
 * finds each column by the variable's name, so the two must be renamed together.
 */
#include "platform/files/RegularFile.h"
#include "tests/support/PlantedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QVariant can only carry types known to the meta-object system, and addColumn and QFETCH go
// through QVariant. The macro specialises a Qt template, so it has to stand at global scope,
// before the types' first use in a column.
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(RegularFile::Access)
Q_DECLARE_METATYPE(RegularFile::Problem)
Q_DECLARE_METATYPE(RegularFile::Descriptor::Lock)

namespace {
using namespace std::chrono_literals;
using Access = RegularFile::Access;
using Problem = RegularFile::Problem;
using Lock = RegularFile::Descriptor::Lock;

// Written into a link's target before the link is opened and compared afterwards, so that any byte
// that went through the link would show.
const QByteArray targetBytes = "the target's own bytes";

// A short write counts as failure too. The file is closed when the function returns, so what is
// opened at the path next finds all the bytes there.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, which fails a comparison with expected bytes just
// as wrong contents would.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The one checked way to open a file from outside: only a regular file at
// the path, never through a link, never waiting on a pipe.
class RegularFileTest : public QObject
{
    Q_OBJECT
private slots:
    // What lies at the path decides: a regular file opens for reading and
    // appending, anything else gives a closed descriptor and says why, at
    // once, without a byte going through a link or into a pipe.
    void onlyARegularFileOpens_data()
    {
        // A non-empty device is opened in place, and then kind is not planted. The problem column
        // matters only in rows that do not open; rows that open carry Problem{} as a filler.
        QTest::addColumn<Planted>("kind");
        QTest::addColumn<QString>("device");
        QTest::addColumn<Access>("access");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<Problem>("problem");
        const QString none;
        QTest::newRow("regular file, read") << Planted::RegularFile << none << Access::Read << true << Problem{};
        QTest::newRow("regular file, append") << Planted::RegularFile << none << Access::Append << true << Problem{};
        QTest::newRow("regular file, create")
            << Planted::RegularFile << none << Access::Create << false << Problem::Exists;
        // An ordinary blocking open of a pipe waits until the other end is opened too. Nobody
        // opens it here, so waiting would hang the test instead of failing it.
        QTest::newRow("pipe without a writer, read")
            << Planted::Pipe << none << Access::Read << false << Problem::NotAFile;
        QTest::newRow("pipe without a reader, append")
            << Planted::Pipe << none << Access::Append << false << Problem::NotAFile;
        QTest::newRow("socket, read") << Planted::Socket << none << Access::Read << false << Problem::NotAFile;
        QTest::newRow("socket, append") << Planted::Socket << none << Access::Append << false << Problem::NotAFile;
        QTest::newRow("directory, read") << Planted::Directory << none << Access::Read << false << Problem::NotAFile;
        QTest::newRow("directory, append")
            << Planted::Directory << none << Access::Append << false << Problem::NotAFile;
        QTest::newRow("link to a file, read")
            << Planted::LinkToFile << none << Access::Read << false << Problem::NotAFile;
        QTest::newRow("link to a file, append")
            << Planted::LinkToFile << none << Access::Append << false << Problem::NotAFile;
        // The link itself is judged, not the place it points to: the answer is NotAFile although
        // nothing exists at the target, where a plain path would give Missing.
        QTest::newRow("dangling link, append")
            << Planted::DanglingLink << none << Access::Append << false << Problem::NotAFile;
        // Creating counts the link as something that exists. Following it would make the target,
        // which the end of the test checks for.
        QTest::newRow("dangling link, create")
            << Planted::DanglingLink << none << Access::Create << false << Problem::Exists;
        QTest::newRow("device, read") << Planted::RegularFile << QStringLiteral("/dev/zero") << Access::Read << false
                                      << Problem::NotAFile;
        QTest::newRow("device, append") << Planted::RegularFile << QStringLiteral("/dev/null") << Access::Append
                                        << false << Problem::NotAFile;
    }
    void onlyARegularFileOpens()
    {
        QFETCH(Planted, kind);
        QFETCH(QString, device);
        QFETCH(Access, access);
        QFETCH(bool, opens);
        QFETCH(Problem, problem);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        // The target is written for this kind alone. For DanglingLink it must stay absent, or the
        // link would not dangle.
        if (kind == Planted::LinkToFile)
            QVERIFY(writeFile(target, targetBytes));
        QString path = device;
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("planted"));
            QVERIFY(plant(kind, path, target));
        }

        // Starts as a value that no row expects, so a refusal that forgets to set the problem
        // fails the comparison below.
        RegularFile::Problem found = Problem::TooLarge;
        const RegularFile::Descriptor file = RegularFile::open(path, access, found);

        QCOMPARE(file.isOpen(), opens);
        if (!opens)
            QCOMPARE(found, problem);
        if (kind == Planted::LinkToFile)
            QCOMPARE(contentsOf(target), targetBytes);
        if (kind == Planted::DanglingLink)
            QVERIFY(!QFileInfo::exists(target));
    }

    // Nothing at the path: reading and appending find it missing, creating
    // makes it with the mode asked for, less the umask.
    void missingFileIsCreatedOnlyWhenAsked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new"));
        // Neither kind of access may leave a file behind, which the check after the loop confirms
        // before the creating half begins.
        for (const Access access : {Access::Read, Access::Append}) {
            RegularFile::Problem problem{};
            QVERIFY(!RegularFile::open(path, access, problem).isOpen());
            QCOMPARE(problem, Problem::Missing);
        }
        QVERIFY(!QFileInfo::exists(path));

        // The umask belongs to the whole process and differs between machines. Fixed at 0022 it
        // makes the result predictable: 0666 less 0022 is 0644. The old value is put back once the
        // file is made.
        const mode_t umask = ::umask(0022);
        RegularFile::Problem problem{};
        QVERIFY(RegularFile::open(path, Access::Create, problem, 0666).isOpen());
        ::umask(umask);
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        // The mask keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops
        // the file type, which S_ISREG has checked already.
        QCOMPARE(status.st_mode & 07777, mode_t(0644));
    }

    // Every write of an appending or created file lands at its end, wherever
    // the offset was moved to.
    void writesGoToTheEnd_data()
    {
        QTest::addColumn<Access>("access");
        QTest::newRow("append") << Access::Append;
        QTest::newRow("create") << Access::Create;
    }
    void writesGoToTheEnd()
    {
        QFETCH(Access, access);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        // Only appending needs a file to begin with; creating would refuse one that exists.
        if (access == Access::Append)
            QVERIFY(writeFile(path, "abc"));
        RegularFile::Problem problem{};
        const RegularFile::Descriptor file = RegularFile::open(path, access, problem);
        QVERIFY(file.isOpen());
        QCOMPARE(::write(file.fd(), "de", 2), ssize_t(2));
        // Moves the offset to the start, where the next write would go without append mode:
        // "abcde" would become "fgcde", not "abcdefg".
        QCOMPARE(::lseek(file.fd(), 0, SEEK_SET), off_t(0));
        QCOMPARE(::write(file.fd(), "fg", 2), ssize_t(2));
        QCOMPARE(contentsOf(path), access == Access::Append ? QByteArray("abcdefg") : QByteArray("defg"));
    }

    // A lock is taken at once when nobody holds a conflicting one, after
    // waiting when the holder lets go within the patience, and not at all
    // when it holds on beyond it.
    void lockWaitsOnlyAsLongAsThePatience_data()
    {
        // The first two columns are the locks of the two sides, letGo says whether the holder
        // unlocks while the other waits, and taken is what the waiting side must get.
        QTest::addColumn<Lock>("held");
        QTest::addColumn<Lock>("wanted");
        QTest::addColumn<bool>("letGo");
        QTest::addColumn<bool>("taken");
        QTest::newRow("shared beside shared") << Lock::Shared << Lock::Shared << false << true;
        QTest::newRow("exclusive beside shared") << Lock::Shared << Lock::Exclusive << false << false;
        QTest::newRow("shared beside exclusive") << Lock::Exclusive << Lock::Shared << false << false;
        QTest::newRow("exclusive beside exclusive") << Lock::Exclusive << Lock::Exclusive << false << false;
        QTest::newRow("exclusive after shared let go") << Lock::Shared << Lock::Exclusive << true << true;
        QTest::newRow("shared after exclusive let go") << Lock::Exclusive << Lock::Shared << true << true;
    }
    void lockWaitsOnlyAsLongAsThePatience()
    {
        QFETCH(Lock, held);
        QFETCH(Lock, wanted);
        QFETCH(bool, letGo);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeFile(path, "abc"));
        // A reader's file is open for reading, a writer's for appending.
        const auto accessFor = [](Lock kind) { return kind == Lock::Shared ? Access::Read : Access::Append; };
        RegularFile::Problem problem{};
        // The file is opened twice, so that each side has a descriptor of its own and the two
        // locks can conflict within one process.
        RegularFile::Descriptor holder = RegularFile::open(path, accessFor(held), problem);
        RegularFile::Descriptor other = RegularFile::open(path, accessFor(wanted), problem);
        // Nobody else holds a lock yet, so this one has to succeed without any patience.
        QVERIFY(holder.lock(held, 0ms));

        std::thread letter;
        if (letGo)
            letter = std::thread([&holder] {
                std::this_thread::sleep_for(50ms);
                holder.unlock();
            });
        // The holder lets go after about 50 ms, and 10 s leaves a slow machine plenty of room.
        // Where it never lets go, 20 ms keeps the refusal rows short.
        QCOMPARE(other.lock(wanted, letGo ? 10s : 20ms), taken);
        // The thread was started only in rows that let go, and joining a std::thread that was
        // never started throws.
        if (letter.joinable())
            letter.join();
    }

    // Reading whole files still follows a link to a regular file, as the
    // media are read.
    void readFollowsALinkToARegularFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(writeFile(target, targetBytes));
        QVERIFY(plant(Planted::LinkToFile, link, target));
        RegularFile::Problem problem{};
        // The same kind of link is refused by open() in the first test; read() is the call that
        // follows it.
        const std::optional<QByteArray> content = RegularFile::read(link, 1024, problem);
        QVERIFY(content);
        QCOMPARE(*content, targetBytes);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for the slots to be found and the program to link.
QTEST_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
