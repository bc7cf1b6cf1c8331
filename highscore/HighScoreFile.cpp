#include "highscore/HighScoreFile.h"

#include "highscore/HighScoreList.h"
#include "platform/files/RegularFile.h"
#include "platform/runtime/PlatformError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
HighScoreFile::WriteFunction writeBytes = &::write;
HighScoreFile::ReadFunction readBytes = &::read;
HighScoreFile::OpenFunction openFile = &RegularFile::open;
std::chrono::milliseconds lockPatience = HighScoreFile::LockPatience;

// Reads in big blocks; the records are cut from the blocks.
constexpr std::size_t blockSize = HighScoreRecord::Length * 512;

// Another copy may create the file between the try to open it and the try
// to create it: then it is opened as it stands.
RegularFile::Descriptor openForAppending(const QString &path)
{
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        RegularFile::Problem problem{};
        RegularFile::Descriptor file = openFile(path, RegularFile::Access::Append, problem, 0666);
        if (file.isOpen() || problem != RegularFile::Problem::Missing)
            return file;
        file = openFile(path, RegularFile::Access::Create, problem, 0666);
        if (file.isOpen() || problem != RegularFile::Problem::Exists)
            return file;
    }
    return {};
}

[[noreturn]] void failToAppend()
{
    throw PlatformError(QStringLiteral("Die Highscore-Datei lässt sich nicht fortschreiben."));
}

// Offers every record of the file to best; a shorter last piece is an entry too.
void readRecords(int fd, HighScoreList &best)
{
    std::vector<char> block(blockSize);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t got = readBytes(fd, block.data() + filled, block.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += std::size_t(got);
        std::size_t start = 0;
        // Most records of a long file are not among the thirty: their score
        // alone tells, and their names are never decoded.
        for (; filled - start >= std::size_t(HighScoreRecord::Length); start += HighScoreRecord::Length) {
            const char *piece = block.data() + start;
            if (best.wouldKeep(HighScoreRecord::scoreOf(piece, HighScoreRecord::Length)))
                best.offer(HighScoreRecord::parse(piece, HighScoreRecord::Length));
        }
        std::copy(block.begin() + start, block.begin() + filled, block.begin());
        filled -= start;
    }
    if (filled > 0)
        best.offer(HighScoreRecord::parse(block.data(), filled));
}
} // namespace

bool HighScoreFile::append(const QString &path, const QByteArray &record)
{
    RegularFile::Descriptor file = openForAppending(path);
    if (!file.isOpen())
        return false;
    if (!file.lock(RegularFile::Descriptor::Lock::Exclusive, lockPatience))
        throw PlatformError(QStringLiteral("Die Highscore-Datei ist von einem anderen Spektrolino belegt."));

    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0)
        failToAppend();
    // A record cut short (by a crash or a full disk) would shift every later
    // record off the grid: it is made whole first.
    const std::size_t torn = std::size_t(status.st_size % HighScoreRecord::Length);
    // Failing, the write is taken back: an append-only file keeps its torn
    // record, which the next append makes whole.
    if (!RegularFile::appendWhole(file.fd(), HighScoreRecord::completion(torn) + record, status.st_size, writeBytes))
        failToAppend();
    return true;
}

HighScoreFile::ReadResult HighScoreFile::read(const QString &path)
{
    ReadResult result;
    RegularFile::Problem problem{};
    RegularFile::Descriptor file = RegularFile::open(path, RegularFile::Access::Read, problem);
    if (!file.isOpen() || !file.lock(RegularFile::Descriptor::Lock::Shared, lockPatience))
        return result;

    HighScoreList best;
    try {
        readRecords(file.fd(), best);
    } catch (const std::exception &) {
        result.brokenOff = true;
    }
    result.entries = best.entries();
    return result;
}

void HighScoreFile::remove(const QString &path)
{
    ::unlink(QFile::encodeName(path).constData());
}

HighScoreFile::SystemcallOverride::SystemcallOverride(WriteFunction write, ReadFunction read, OpenFunction open)
    : m_previousWrite(writeBytes)
    , m_previousRead(readBytes)
    , m_previousOpen(openFile)
{
    if (write)
        writeBytes = write;
    if (read)
        readBytes = read;
    if (open)
        openFile = open;
}

HighScoreFile::SystemcallOverride::~SystemcallOverride()
{
    writeBytes = m_previousWrite;
    readBytes = m_previousRead;
    openFile = m_previousOpen;
}

HighScoreFile::PatienceOverride::PatienceOverride(std::chrono::milliseconds patience)
    : m_previous(lockPatience)
{
    lockPatience = patience;
}

HighScoreFile::PatienceOverride::~PatienceOverride()
{
    lockPatience = m_previous;
}
