#pragma once

#include "highscore/HighScoreRecord.h"
#include "platform/files/RegularFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <cstddef>
#include <sys/types.h>

// The high score file: a plain sequence of 150-byte records in the order the
// games were won. Only a regular file at the path is read or written; a
// pipe, socket, device, directory or symbolic link there is no file. Copies
// of the game share it through locks: readers take a shared one, the
// appender an exclusive one, each waiting up to LockPatience for the others.
class HighScoreFile
{
public:
    // Long enough for any other copy's append or read to finish, short
    // enough for the player to wait on.
    static constexpr std::chrono::milliseconds LockPatience{2000};

    // Appends one record through O_APPEND, creating the file if it is
    // missing. Returns false, writing nothing, when it cannot be opened or
    // created or is no regular file: the caller reports that as a failed
    // write. A torn last record is first made whole, so the new one starts
    // on a record boundary. Throws PlatformError when another copy holds the
    // file beyond the patience or the write fails; the file is then cut back
    // to its former length where it allows that (an append-only file keeps
    // the torn bytes, which the next append makes whole).
    [[nodiscard]] static bool append(const QString &path, const QByteArray &record);

    // What read gathered: the thirty highest entries, highest first (equal
    // scores in file order), and whether reading was broken off by an error.
    struct ReadResult
    {
        QList<EINTRAG> entries;
        bool brokenOff = false;
    };

    // Reads the whole file. A missing file, one that is no regular file, or
    // one another copy holds beyond the patience, gives an empty list; a
    // failing read ends the reading like its end. Exceptions while reading
    // break it off with the entries gathered so far.
    static ReadResult read(const QString &path);

    // Removes what is at the path unless it is a directory, as unlink does:
    // a symbolic link itself and never its target, a pipe or a socket as a
    // file. A failure leaves it in place.
    static void remove(const QString &path);

    // Tests replace the calls that open the file and move its bytes.
    using WriteFunction = ssize_t (*)(int fd, const void *data, std::size_t count);
    using ReadFunction = ssize_t (*)(int fd, void *data, std::size_t count);
    using OpenFunction = RegularFile::Descriptor (*)(const QString &fileName, RegularFile::Access access,
                                                     RegularFile::Problem &problem, mode_t mode);
    class SystemcallOverride
    {
    public:
        SystemcallOverride(WriteFunction write, ReadFunction read, OpenFunction open = nullptr);
        ~SystemcallOverride();
        SystemcallOverride(const SystemcallOverride &) = delete;
        SystemcallOverride &operator=(const SystemcallOverride &) = delete;

    private:
        WriteFunction m_previousWrite;
        ReadFunction m_previousRead;
        OpenFunction m_previousOpen;
    };

    // Tests that hold the file for good wait less than the player would.
    class PatienceOverride
    {
    public:
        explicit PatienceOverride(std::chrono::milliseconds patience);
        ~PatienceOverride();
        PatienceOverride(const PatienceOverride &) = delete;
        PatienceOverride &operator=(const PatienceOverride &) = delete;

    private:
        std::chrono::milliseconds m_previous;
    };
};
