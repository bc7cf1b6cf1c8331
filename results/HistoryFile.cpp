#include "results/HistoryFile.h"

#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "platform/files/RegularFile.h"
#include "platform/runtime/PlatformError.h"
#include "results/HistoryCsv.h"
#include "results/HistoryReader.h"
#include "results/PairColourCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
HistoryFile::WriteFunction writeBytes = &::write;
// The high score file's patience: the same wait for the same other copies.
std::chrono::milliseconds lockPatience = HighScoreFile::LockPatience;
// Times a writer opens the file anew because another copy replaced it.
constexpr int reopenings = 5;
constexpr std::size_t readBlock = 64 * 1024;

QByteArray headerLine(QLatin1StringView header)
{
    return QByteArray(header.data(), header.size()) + '\n';
}

// Another copy may create the file between the try to open it and the try
// to create it: then it is opened as it stands.
RegularFile::Descriptor openForAppending(const QString &path)
{
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        RegularFile::Problem problem{};
        RegularFile::Descriptor file = RegularFile::open(path, RegularFile::Access::Append, problem);
        if (file.isOpen() || problem != RegularFile::Problem::Missing)
            return file;
        file = RegularFile::open(path, RegularFile::Access::Create, problem);
        if (file.isOpen() || problem != RegularFile::Problem::Exists)
            return file;
    }
    return {};
}

bool sameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the path still names the file open as status (no link followed).
bool pathNames(const QString &path, const struct stat &status)
{
    struct stat now = {};
    return ::lstat(QFile::encodeName(path).constData(), &now) == 0 && sameFile(now, status);
}

enum class Opening {
    Locked,
    Missing, // nothing at the path, and none was to be made
    Failed,
    Busy, // another copy holds the lock beyond the patience
};

// The file at path open for writing and locked, with its status: the file
// the path names once the lock is held.
struct LockedFile
{
    RegularFile::Descriptor file;
    struct stat status = {};
};

Opening openLocked(const QString &path, bool create, LockedFile &locked)
{
    for (int attempt = 0; attempt < reopenings; ++attempt) {
        RegularFile::Problem problem{};
        locked.file = create ? openForAppending(path) : RegularFile::open(path, RegularFile::Access::Append, problem);
        if (!locked.file.isOpen())
            return !create && problem == RegularFile::Problem::Missing ? Opening::Missing : Opening::Failed;
        if (!locked.file.lock(RegularFile::Descriptor::Lock::Exclusive, lockPatience))
            return Opening::Busy;
        if (::fstat(locked.file.fd(), &locked.status) != 0)
            return Opening::Failed;
        if (pathNames(path, locked.status))
            return Opening::Locked;
    }
    return Opening::Failed;
}

// A second descriptor for reading the locked file, which is open for
// writing only: opened by name and checked to be the same file.
RegularFile::Descriptor readerOf(const QString &path, const struct stat &status)
{
    RegularFile::Problem problem{};
    RegularFile::Descriptor reader = RegularFile::open(path, RegularFile::Access::Read, problem);
    struct stat readerStatus = {};
    if (!reader.isOpen() || ::fstat(reader.fd(), &readerStatus) != 0 || !sameFile(readerStatus, status))
        return {};
    return reader;
}

// Whether the file open for appending ends in the middle of a line.
bool endsInTornLine(const QString &path, const struct stat &status)
{
    if (status.st_size == 0)
        return false;
    const RegularFile::Descriptor reader = readerOf(path, status);
    char last = '\n';
    if (!reader.isOpen() || ::pread(reader.fd(), &last, 1, status.st_size - 1) != 1)
        return true; // unknown: an empty line costs nothing, a glued one a game
    return last != '\n';
}

// Whether the file begins with the old layout's header.
bool hasOldHeader(const QString &path, const struct stat &status)
{
    const QByteArrayView old(HistoryCsv::OldHeader.data(), HistoryCsv::OldHeader.size());
    if (status.st_size <= old.size())
        return false;
    const RegularFile::Descriptor reader = readerOf(path, status);
    QByteArray first(old.size() + 2, '\0');
    const ssize_t got = reader.isOpen() ? ::pread(reader.fd(), first.data(), std::size_t(first.size()), 0) : -1;
    if (got <= old.size())
        return false;
    first.resize(got);
    return first.startsWith(old) && (first[old.size()] == '\n' || first.sliced(old.size()).startsWith("\r\n"));
}

// Calls visit with every line of the locked file (without its line end);
// a line longer than the reader takes is left out.
template <typename Visit>
bool forEachLine(const QString &path, const struct stat &status, Visit &&visit)
{
    const RegularFile::Descriptor reader = readerOf(path, status);
    if (!reader.isOpen())
        return false;
    QByteArray pending;
    bool skipping = false;
    std::vector<char> block(readBlock);
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(reader.fd(), block.data(), block.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        offset += got;
        QByteArrayView rest(block.data(), qsizetype(got));
        for (qsizetype end = rest.indexOf('\n'); end >= 0; end = rest.indexOf('\n')) {
            pending += rest.first(end);
            if (!skipping && pending.size() <= HistoryReader::LongestLine)
                visit(QByteArrayView(pending).chopped(pending.endsWith('\r') ? 1 : 0));
            pending.clear();
            skipping = false;
            rest = rest.sliced(end + 1);
        }
        pending += rest;
        if (pending.size() > HistoryReader::LongestLine) {
            pending.clear();
            skipping = true;
        }
    }
    if (!skipping && !pending.isEmpty())
        visit(QByteArrayView(pending));
    return true;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    return RegularFile::appendWhole(fd, bytes, 0, writeBytes);
}

// The file anew from the lines keep takes, in the present layout: written
// to a new file beside it, synced and renamed over it while the lock holds.
template <typename Keep>
bool rewrite(const QString &path, const LockedFile &locked, Keep &&keep)
{
    const QFileInfo info(path);
    const QString temporary = info.dir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(info.fileName())
            .arg(QString::number(QRandomGenerator::global()->generate64(), 16)));
    RegularFile::Problem problem{};
    RegularFile::Descriptor target = RegularFile::open(temporary, RegularFile::Access::Create, problem,
                                                       locked.status.st_mode & 0777);
    if (!target.isOpen())
        return false;
    const auto discard = [&] {
        ::unlink(QFile::encodeName(temporary).constData());
        return false;
    };

    QByteArray kept = headerLine(HistoryCsv::Header);
    bool written = true;
    HistoryCsv::Line line;
    QByteArray scratch;
    PairColourCheck check;
    const bool read = forEachLine(path, locked.status, [&](QByteArrayView text) {
        if (!HistoryCsv::parse(text, line, scratch) || !check.holds(line) || !keep(line))
            return;
        kept += HistoryCsv::format(HistoryCsv::record(line), *line.space);
        if (kept.size() >= qsizetype(readBlock)) {
            written = written && writeAll(target.fd(), kept);
            kept.clear();
        }
    });
    if (!read || !written || !writeAll(target.fd(), kept) || ::fchmod(target.fd(), locked.status.st_mode & 0777) != 0
        || ::fsync(target.fd()) != 0 || !pathNames(path, locked.status))
        return discard();
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        return discard();
    // The new name on disk too, as far as the directory lets itself be synced.
    RegularFile::Descriptor directory(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen())
        ::fsync(directory.fd());
    return true;
}

} // namespace

QString HistoryFile::path()
{
    return HighScoreLocation(FileName).path();
}

QString HistoryFile::cannotWrite(const QString &path)
{
    //: %1 is the history file's path
    return tr("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.").arg(path);
}

QString HistoryFile::cannotErase(const QString &path)
{
    //: %1 is the history file's path
    return tr("Die Ergebnisse lassen sich nicht aus %1 löschen.").arg(path);
}

void HistoryFile::appendToHistory(const QByteArray &lines)
{
    const HighScoreLocation location(FileName);
    if (!location.createStateDirectory())
        throw PlatformError(cannotWrite(location.path()));
    append(location.path(), lines);
}

void HistoryFile::append(const QString &path, const QByteArray &lines)
{
    append(path, HistoryCsv::Header, lines);
}

void HistoryFile::append(const QString &path, QLatin1StringView header, const QByteArray &lines)
{
    LockedFile locked;
    Opening opening = openLocked(path, true, locked);
    const bool history = header == HistoryCsv::Header;
    if (history && opening == Opening::Locked && hasOldHeader(path, locked.status)) {
        // Every line in the present layout first; then the new file, locked anew.
        if (!rewrite(path, locked, [](const HistoryCsv::Line &) { return true; }))
            throw PlatformError(cannotWrite(path));
        locked = {};
        opening = openLocked(path, true, locked);
    }
    if (opening == Opening::Busy) {
        //: %1 is the history file's path
        throw PlatformError(tr("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben: ein anderes "
                               "Spektrolino hält die Datei.")
                                .arg(path));
    }
    if (opening != Opening::Locked)
        throw PlatformError(cannotWrite(path));

    QByteArray bytes;
    if (locked.status.st_size == 0)
        bytes = headerLine(header);
    else if (endsInTornLine(path, locked.status))
        bytes = "\n";
    bytes += lines;
    // A torn line an append-only file keeps is ended before the next game's lines.
    if (!RegularFile::appendWhole(locked.file.fd(), bytes, locked.status.st_size, writeBytes))
        throw PlatformError(cannotWrite(path));
}

void HistoryFile::eraseFromHistory(const std::optional<QString> &player)
{
    erase(path(), player);
}

void HistoryFile::erase(const QString &path, const std::optional<QString> &player)
{
    LockedFile locked;
    const Opening opening = openLocked(path, false, locked);
    if (opening == Opening::Missing)
        return;
    if (opening != Opening::Locked)
        throw PlatformError(cannotErase(path));
    const QByteArray name = player ? player->toUtf8() : QByteArray();
    const bool erased = rewrite(path, locked,
                                [&](const HistoryCsv::Line &line) { return player && line.player != name; });
    if (!erased)
        throw PlatformError(cannotErase(path));
}

HistoryFile::WriteOverride::WriteOverride(WriteFunction write)
    : m_previous(writeBytes)
{
    writeBytes = write;
}

HistoryFile::WriteOverride::~WriteOverride()
{
    writeBytes = m_previous;
}

HistoryFile::PatienceOverride::PatienceOverride(std::chrono::milliseconds patience)
    : m_previous(lockPatience)
{
    lockPatience = patience;
}

HistoryFile::PatienceOverride::~PatienceOverride()
{
    lockPatience = m_previous;
}

std::chrono::milliseconds HistoryFile::patience()
{
    return lockPatience;
}
