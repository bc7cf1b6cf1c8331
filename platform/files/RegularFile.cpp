#include "platform/files/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int openRetrying(const QString &fileName, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(fileName).constData(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int flagsFor(RegularFile::Access access)
{
    switch (access) {
    case RegularFile::Access::Read:
        return O_RDONLY;
    case RegularFile::Access::Append:
        return O_WRONLY | O_APPEND;
    case RegularFile::Access::Create:
        return O_WRONLY | O_APPEND | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// Why an opening failed. A link as the last part (ELOOP), a pipe without a
// reader or a socket (ENXIO) and a directory opened for writing (EISDIR) are
// things at the path that are not regular files.
RegularFile::Problem problemOfOpening(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return RegularFile::Problem::Missing;
    case EEXIST:
        return RegularFile::Problem::Exists;
    case ELOOP:
    case ENXIO:
    case EISDIR:
        return RegularFile::Problem::NotAFile;
    default:
        return RegularFile::Problem::Unreadable;
    }
}

// The first pause while a lock is held elsewhere, and the longest.
constexpr std::chrono::milliseconds firstLockPause{1};
constexpr std::chrono::milliseconds longestLockPause{32};

// What the locks stand for: single bytes that no file of ours reaches (a
// range lock needs no bytes there), so they never stand in a reader's way.
constexpr off_t gateByte = off_t(1) << 62;
constexpr off_t fileByte = gateByte + 1;

using LockClock = std::chrono::steady_clock;

// One try; false with errno EAGAIN or EACCES while another holds a
// conflicting lock.
bool setLock(int fd, short type, off_t byte)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    int result;
    do
        result = ::fcntl(fd, F_OFD_SETLK, &range);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Asks again after pauses that grow, until the deadline.
bool waitForLock(int fd, short type, off_t byte, LockClock::time_point deadline)
{
    std::chrono::milliseconds pause = firstLockPause;
    for (;;) {
        if (setLock(fd, type, byte))
            return true;
        if (errno != EAGAIN && errno != EACCES)
            return false;
        const LockClock::time_point now = LockClock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<LockClock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, longestLockPause);
    }
}
} // namespace

RegularFile::Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

RegularFile::Descriptor::Descriptor(Descriptor &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

RegularFile::Descriptor &RegularFile::Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool RegularFile::Descriptor::lock(Lock kind, std::chrono::milliseconds patience)
{
    const short type = kind == Lock::Shared ? F_RDLCK : F_WRLCK;
    const LockClock::time_point deadline = LockClock::now() + patience;
    // Readers hold the gate only between their two calls; a writer holds it
    // until the reads under way are done.
    if (!waitForLock(m_fd, type, gateByte, deadline))
        return false;
    const bool locked = waitForLock(m_fd, type, fileByte, deadline);
    setLock(m_fd, F_UNLCK, gateByte);
    return locked;
}

void RegularFile::Descriptor::unlock()
{
    setLock(m_fd, F_UNLCK, fileByte);
}

RegularFile::Descriptor RegularFile::open(const QString &fileName, Access access, Problem &problem, mode_t mode)
{
    Descriptor file(openRetrying(fileName, flagsFor(access) | O_NOFOLLOW, mode));
    if (!file.isOpen()) {
        problem = problemOfOpening(errno);
        return file;
    }
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = Problem::NotAFile;
        return {};
    }
    return file;
}

RegularFile::Descriptor RegularFile::openToRead(const QString &fileName, qint64 largest, qint64 &size, Problem &problem)
{
    Descriptor file(openRetrying(fileName, O_RDONLY));
    if (!file.isOpen()) {
        problem = errno == ENOENT || errno == ENOTDIR ? Problem::Missing : Problem::Unreadable;
        return file;
    }
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = Problem::NotAFile;
        return {};
    }
    if (status.st_size > largest) {
        problem = Problem::TooLarge;
        return {};
    }
    size = status.st_size;
    return file;
}

std::optional<QByteArray> RegularFile::read(const QString &fileName, qint64 largest, Problem &problem)
{
    qint64 size = 0;
    Descriptor opened = openToRead(fileName, largest, size, problem);
    if (!opened.isOpen())
        return std::nullopt;
    QFile file;
    file.open(opened.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    // Sized for the file as it was seen, plus one byte to notice growth; a
    // file that grows meanwhile is read on up to one byte past the limit.
    QByteArray content(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > largest)
                break;
            content.resize(qsizetype(qMin<qint64>(qint64(filled) * 2, largest + 1)));
        }
        const qint64 got = file.read(content.data() + filled, content.size() - filled);
        if (got < 0) {
            problem = Problem::Unreadable;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += qsizetype(got);
    }
    content.truncate(filled);
    if (filled > largest) {
        problem = Problem::TooLarge;
        return std::nullopt;
    }
    return content;
}

QString RegularFile::reason(Problem problem)
{
    switch (problem) {
    case Problem::Missing:
        return tr("die Datei ist nicht vorhanden");
    case Problem::NotAFile:
        return tr("das ist keine Datei");
    case Problem::TooLarge:
        return tr("die Datei ist zu groß");
    case Problem::Exists:
        return tr("die Datei ist schon vorhanden");
    case Problem::Unreadable:
        break;
    }
    return tr("die Datei kann nicht gelesen werden");
}

bool RegularFile::appendWhole(int fd, const QByteArray &bytes, off_t formerLength, WriteFunction write)
{
    const char *data = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // An append-only file refuses this: the file's own reader heals it.
            while (::ftruncate(fd, formerLength) != 0 && errno == EINTR) {
            }
            return false;
        }
        data += written;
        left -= std::size_t(written);
    }
    return true;
}
