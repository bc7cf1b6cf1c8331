#pragma once

#include "highscore/HighScoreLocation.h"
#include "highscore/HighScoreRecord.h"
#include "platform/files/RegularFile.h"
#include "tests/support/PlantedFiles.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include <unistd.h>

// Sets an environment variable (or removes it) while it lives.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const char *name, std::optional<QByteArray> value)
        : m_name(name)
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
    HighScoreDirectory()
        : m_temp("TEMP", QFile::encodeName(m_dir.path()))
    {
    }

    QString path() const { return m_dir.path(); }
    QString file() const { return m_dir.filePath(HighScoreLocation::FileName); }

    QByteArray contents() const
    {
        QFile highScores(file());
        return highScores.open(QIODevice::ReadOnly) ? highScores.readAll() : QByteArray();
    }

    void write(const QByteArray &bytes) const
    {
        QFile highScores(file());
        if (highScores.open(QIODevice::WriteOnly | QIODevice::Truncate))
            highScores.write(bytes);
    }

    void writeRecords(const QList<std::pair<int, QString>> &records) const
    {
        QByteArray bytes;
        for (const auto &[score, name] : records)
            bytes += HighScoreRecord::format(score, name);
        write(bytes);
    }

    void writeScores(const QList<int> &scores) const
    {
        QList<std::pair<int, QString>> records;
        for (int score : scores)
            records.append({score, QStringLiteral("Spieler %1").arg(score)});
        writeRecords(records);
    }

private:
    QTemporaryDir m_dir;
    EnvironmentOverride m_temp;
};

// Another copy of the game holding the file, as it does while it reads
// (a shared lock) or appends (an exclusive one).
class HeldFile
{
public:
    using Lock = RegularFile::Descriptor::Lock;

    explicit HeldFile(const QString &path, Lock kind = Lock::Exclusive)
    {
        RegularFile::Problem problem{};
        const auto access = kind == Lock::Shared ? RegularFile::Access::Read : RegularFile::Access::Append;
        m_file = RegularFile::open(path, access, problem);
        m_held = m_file.isOpen() && m_file.lock(kind, std::chrono::milliseconds(0));
    }
    ~HeldFile()
    {
        if (m_letGo.joinable())
            m_letGo.join();
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool held() const { return m_held; }

    // Lets go of the file after delay, from another thread, while the test
    // waits for it on its own.
    void letGoAfter(std::chrono::milliseconds delay)
    {
        m_letGo = std::thread([file = &m_file, delay] {
            std::this_thread::sleep_for(delay);
            file->unlock();
        });
    }

private:
    RegularFile::Descriptor m_file;
    bool m_held = false;
    std::thread m_letGo;
};

// Root ignores file permissions, so permission cases cannot be staged for it.
inline bool permissionsApply()
{
    return ::geteuid() != 0;
}
