#include "results/HistoryFile.h"

#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "platform/files/RegularFile.h"
#include "platform/runtime/PlatformError.h"
#include "results/HistoryCsv.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {
HistoryFile::WriteFunction writeBytes = &::write;
// The high score file's patience: the same wait for the same other copies.
std::chrono::milliseconds lockPatience = HighScoreFile::LockPatience;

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

// Whether the file open for appending ends in the middle of a line. The
// descriptor writes only, so the last byte is read through a second one,
// opened by name and checked to be the same file.
bool endsInTornLine(const QString &path, const struct stat &status)
{
    if (status.st_size == 0)
        return false;
    RegularFile::Problem problem{};
    const RegularFile::Descriptor reader = RegularFile::open(path, RegularFile::Access::Read, problem);
    struct stat readerStatus = {};
    char last = '\n';
    if (!reader.isOpen() || ::fstat(reader.fd(), &readerStatus) != 0 || readerStatus.st_dev != status.st_dev ||
        readerStatus.st_ino != status.st_ino || ::pread(reader.fd(), &last, 1, status.st_size - 1) != 1)
        return true; // unknown: an empty line costs nothing, a glued one a game
    return last != '\n';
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
    RegularFile::Descriptor file = openForAppending(path);
    if (!file.isOpen())
        throw PlatformError(cannotWrite(path));
    if (!file.lock(RegularFile::Descriptor::Lock::Exclusive, lockPatience)) {
        //: %1 is the history file's path
        throw PlatformError(tr("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben: ein anderes "
                               "Spektrolino hält die Datei.")
                                .arg(path));
    }
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0)
        throw PlatformError(cannotWrite(path));

    QByteArray bytes;
    if (status.st_size == 0)
        bytes = QByteArray(header.data(), header.size()) + '\n';
    else if (endsInTornLine(path, status))
        bytes = "\n";
    bytes += lines;
    // A torn line an append-only file keeps is ended before the next game's lines.
    if (!RegularFile::appendWhole(file.fd(), bytes, status.st_size, writeBytes))
        throw PlatformError(cannotWrite(path));
}

HistoryFile::WriteOverride::WriteOverride(WriteFunction write) : m_previous(writeBytes)
{
    writeBytes = write;
}

HistoryFile::WriteOverride::~WriteOverride()
{
    writeBytes = m_previous;
}

HistoryFile::PatienceOverride::PatienceOverride(std::chrono::milliseconds patience) : m_previous(lockPatience)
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
