#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a file from outside the program whole. Opening never blocks (a pipe
// at the path has no writer to wait for), only a regular file is read (a
// symbolic link to one is followed), and never more than the caller's limit;
// the type and size are checked on what was opened, not on the name.
class RegularFile
{
public:
    enum class Problem
    {
        Missing,    // nothing at the path
        Unreadable, // no permission, or reading failed
        NotAFile,   // a directory, pipe, socket or device
        TooLarge,   // more than the limit
    };

    // The content, or nothing with the problem set.
    static std::optional<QByteArray> read(const QString &fileName, qint64 largest, Problem &problem);

    // The problem as error messages give it (German, no full stop), e.g.
    // "die Datei ist zu groß".
    static QString reason(Problem problem);
};
