#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A PulseAudio server of one test's own, with a null sink, started through
// the tests' fixture script: the test may stop it (SIGSTOP) as a hung server
// would stand still without disturbing tests that share the common one. Its
// end resumes and ends it, whatever the test did.
class PrivatePulseServer
{
public:
    explicit PrivatePulseServer(const QString &fixtureScript);
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer &) = delete;
    PrivatePulseServer &operator=(const PrivatePulseServer &) = delete;

    bool isRunning() const { return m_pid > 0; }
    QString address() const; // as PULSE_SERVER takes it

    void pause() const; // the server stands still, its socket still takes connections
    void resume() const;

    // Playback streams on the server of the application of that name, and
    // the clients of ours connected; -1 when the server does not answer.
    int streamsOf(const QString &application) const;
    int clientsOf(const QString &application) const;

private:
    std::optional<QString> pactl(const QStringList &arguments) const;
    int countOf(const QStringList &arguments, const QString &application) const;

    QString m_script;
    QTemporaryDir m_dir;
    qint64 m_pid = 0;
};
