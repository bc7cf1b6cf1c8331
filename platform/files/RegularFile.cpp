#include "platform/files/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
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
} // namespace

RegularFile::Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

RegularFile::Descriptor::Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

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
    using Clock = std::chrono::steady_clock;
    const int operation = (kind == Lock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const Clock::time_point deadline = Clock::now() + patience;
    std::chrono::milliseconds pause = firstLockPause;
    for (;;) {
        if (::flock(m_fd, operation) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return false;
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, longestLockPause);
    }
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

RegularFile::Descriptor RegularFile::openToRead(const QString &fileName, qint64 largest, qint64 &size,
                                                Problem &problem)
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
