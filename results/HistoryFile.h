#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>
#include <sys/types.h>

// The history file: every pair on show, one line each (HistoryCsv), after
// one header line. It lies beside the high score file and follows its
// rules: only a regular file counts (no link is followed), copies of the
// game share it through locks, and a line cut short by a crash is ended
// before the next game's lines, so each of those stays whole.
//
// Erasing rewrites it: under the exclusive lock the lines kept go into a
// new file beside it, which is synced and renamed over it. A copy that
// waited for the lock meanwhile holds the old file: every writer checks,
// once it has the lock, that the path still names the file it locked, and
// opens it anew otherwise, so no append lands in a file already replaced.
// A file of the old layout is rewritten in the present one before the
// first append to it, so that one file never mixes two headers.
class HistoryFile
{
    Q_DECLARE_TR_FUNCTIONS(HistoryFile)
public:
    static constexpr QLatin1StringView FileName{"spektrolino-results.csv"};

    // Where the file lives: the high score file's directory.
    static QString path();

    // Appends whole lines through O_APPEND, each ending in a line feed; a new
    // or empty file gets the header line first. Throws PlatformError with a message
    // for the player when anything fails: no regular file at the path, a
    // lock another copy holds beyond the patience, a failing write (the file
    // is then cut back to its former length where it allows that).
    static void append(const QString &path, const QByteArray &lines);
    // The same for another file of lines that follows these rules, with
    // its own header line (without its line end).
    static void append(const QString &path, QLatin1StringView header, const QByteArray &lines);
    // The same at path(), making the state directory first as the high
    // score file's first write does.
    static void appendToHistory(const QByteArray &lines);

    // Takes the lines of one player (or, with none, all lines) out of the
    // file; the other lines the reader takes stay, in the present layout,
    // anything else goes. No file is nothing to erase. Throws PlatformError
    // as append does.
    static void erase(const QString &path, const std::optional<QString> &player);
    static void eraseFromHistory(const std::optional<QString> &player);

    // Tests replace the system call that writes, and shorten the patience.
    using WriteFunction = ssize_t (*)(int fd, const void *data, std::size_t count);
    class WriteOverride
    {
    public:
        explicit WriteOverride(WriteFunction write);
        ~WriteOverride();
        WriteOverride(const WriteOverride &) = delete;
        WriteOverride &operator=(const WriteOverride &) = delete;

    private:
        WriteFunction m_previous;
    };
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
    static std::chrono::milliseconds patience();

private:
    static QString cannotWrite(const QString &path);
    static QString cannotErase(const QString &path);
};
