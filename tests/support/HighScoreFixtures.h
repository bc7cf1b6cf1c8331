#pragma once

#include "highscore/HighScoreDatei.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <optional>
#include <utility>

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Sets an environment variable (or removes it) while it lives.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const char *name, std::optional<QByteArray> value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentOverride()
    {
        if (m_previous)
            qputenv(m_name, *m_previous);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_previous;
};

// A fresh directory named by TEMP while it lives: where the high score file goes.
class HighScoreDirectory
{
public:
    HighScoreDirectory() : m_temp("TEMP", QFile::encodeName(m_dir.path())) {}

    QString path() const { return m_dir.path(); }
    QString file() const { return m_dir.filePath(QStringLiteral("Spektrolino.hsc")); }

    QByteArray contents() const
    {
        QFile datei(file());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    void write(const QByteArray &bytes) const
    {
        QFile datei(file());
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            datei.write(bytes);
    }

    void writeRecords(const QList<std::pair<int, QString>> &records) const
    {
        QByteArray bytes;
        for (const auto &[punkte, name] : records)
            bytes += HighScoreDatei::satz(punkte, name);
        write(bytes);
    }

    void writeScores(const QList<int> &scores) const
    {
        QList<std::pair<int, QString>> records;
        for (int punkte : scores)
            records.append({punkte, QStringLiteral("Spieler %1").arg(punkte)});
        writeRecords(records);
    }

private:
    QTemporaryDir m_dir;
    EnvironmentOverride m_temp;
};

// Another opener holding the file, as another copy of the game would.
class HeldFile
{
public:
    explicit HeldFile(const QString &path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// Root ignores file permissions, so permission cases cannot be staged for it.
inline bool permissionsApply()
{
    return ::geteuid() != 0;
}

// Something other than a regular file, planted at the high score path.
enum class Planted
{
    Pipe,
    Socket,
    Directory,
    LinkToFile,
    DanglingLink,
};

// Plants kind at path; a link points to linkTarget. Returns whether it is there.
inline bool plant(Planted kind, const QString &path, const QString &linkTarget = {})
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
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
