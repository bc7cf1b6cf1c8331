#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>

#include <sys/types.h>

// Opens and reads files from outside the program. Opening never blocks (a
// pipe at the path has no writer to wait for) and gives only a regular file;
// the type and size are checked on what was opened, not on the name.
class RegularFile
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
public:
    enum class Problem {
        Missing,    // nothing at the path
        Unreadable, // no permission, or reading or writing failed
        NotAFile,   // a directory, pipe, socket, device, or a link where none is followed
        TooLarge,   // more than the limit
        Exists,     // a file to be created is there already
    };

    // An open file descriptor, closed when this goes.
    class Descriptor
    {
    public:
        enum class Lock {
            Shared,    // for reading: other readers may hold it too
            Exclusive, // for writing: nobody else holds it
        };

        Descriptor() = default;
        explicit Descriptor(int fd)
            : m_fd(fd)
        {
        }
        ~Descriptor();
        Descriptor(Descriptor &&other) noexcept;
        Descriptor &operator=(Descriptor &&other) noexcept;
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;

        bool isOpen() const { return m_fd >= 0; }
        int fd() const { return m_fd; }

        // Takes an advisory lock on the file, waiting at most patience while
        // other openers hold a conflicting one. A shared lock needs the file
        // open for reading, an exclusive one open for writing. Writers are
        // not starved by readers: a writer holds a gate while it waits, which
        // a reader must pass to take its lock, so the writer waits only for
        // the reads under way. The locks are fcntl's open file description
        // locks on two bytes far beyond any content (the gate and the file);
        // as nobody can be made to let go and they have no timeout, a lock
        // held elsewhere is asked for again after pauses that grow.
        bool lock(Lock kind, std::chrono::milliseconds patience);
        // Lets go of the lock; closing the descriptor does as well.
        void unlock();

    private:
        int m_fd = -1;
    };

    enum class Access {
        Read,   // read only
        Append, // write only, every write goes to the end (O_APPEND)
        Create, // write only as Append; the file must not exist yet (O_EXCL)
    };

    // Opens a regular file, never through a symbolic link as the last part
    // of the path. Create makes it with mode (less the umask). Returns a
    // closed descriptor with the problem set when that fails or anything
    // else is at the path.
    static Descriptor open(const QString &fileName, Access access, Problem &problem, mode_t mode = 0666);

    // Opens a regular file of at most largest bytes for reading, through a
    // symbolic link to one, as the media are read; size is set to its size.
    // Returns a closed descriptor with the problem set when that fails.
    static Descriptor openToRead(const QString &fileName, qint64 largest, qint64 &size, Problem &problem);

    // The whole content, read as openToRead opens it; or nothing with the
    // problem set.
    static std::optional<QByteArray> read(const QString &fileName, qint64 largest, Problem &problem);

    // Writes all of bytes at the end of a file opened for appending, through
    // write (tests pass their own). When a write fails, the file is cut back
    // to formerLength, so that no torn piece spoils what follows, and the
    // answer is false.
    using WriteFunction = ssize_t (*)(int fd, const void *data, std::size_t count);
    static bool appendWhole(int fd, const QByteArray &bytes, off_t formerLength, WriteFunction write);

    // The problem as error messages give it (German, no full stop), e.g.
    // "die Datei ist zu groß".
    static QString reason(Problem problem);
};
