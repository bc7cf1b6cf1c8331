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

#include <fcntl.h>
#include <sys/file.h>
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
