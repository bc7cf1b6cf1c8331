#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// What a test puts at a path that the program opens: a regular file, or
// something else that anyone could plant there.
enum class Planted {
    RegularFile,
    Pipe,
    Socket,
    Directory,
    LinkToFile,
    DanglingLink,
};

// Plants kind at path (a regular file empty); a link points to linkTarget.
// Returns whether it is there.
inline bool plant(Planted kind, const QString &path, const QString &linkTarget = {})
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Planted::RegularFile: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return fd >= 0 && ::close(fd) == 0;
    }
    case Planted::Pipe:
        return ::mkfifo(name.constData(), 0666) == 0;
    case Planted::Socket: {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The socket file stays after the socket is closed.
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    case Planted::Directory:
        return ::mkdir(name.constData(), 0777) == 0;
    case Planted::LinkToFile:
    case Planted::DanglingLink:
        return ::symlink(QFile::encodeName(linkTarget).constData(), name.constData()) == 0;
    }
    return false;
}
