#include "platform/files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> RegularFile::read(const QString &fileName, qint64 largest, Problem &problem)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem = errno == ENOENT || errno == ENOTDIR ? Problem::Missing : Problem::Unreadable;
        return std::nullopt;
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = Problem::NotAFile;
        return std::nullopt;
    }
    if (status.st_size > largest) {
        problem = Problem::TooLarge;
        return std::nullopt;
    }
    // Sized for the file as it was seen, plus one byte to notice growth; a
    // file that grows meanwhile is read on up to one byte past the limit.
    QByteArray content(qsizetype(status.st_size) + 1, Qt::Uninitialized);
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
        return QStringLiteral("die Datei ist nicht vorhanden");
    case Problem::NotAFile:
        return QStringLiteral("das ist keine Datei");
    case Problem::TooLarge:
        return QStringLiteral("die Datei ist zu groß");
    case Problem::Unreadable:
        break;
    }
    return QStringLiteral("die Datei kann nicht gelesen werden");
}
