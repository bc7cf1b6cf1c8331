/*
 * Runs a PulseAudio server in a temporary directory through a script that is called with "start"
 * or "stop" and that directory. The constructor learns the server's pid, which pause() and
 * resume() signal and which stays 0 when start-up fails. The counts are taken from the text that
 * pactl prints when pointed at this server's socket.
 */
#include "tests/support/PrivatePulseServer.h"

#include <QFile>
#include <QProcess>

#include <csignal>

namespace {

bool runScript(const QString &script, const QString &action, const QString &dir)
{
    QProcess process;
    process.start(script, {action, dir});
    return process.waitForFinished(20000) && process.exitCode() == 0;
}

} // namespace

PrivatePulseServer::PrivatePulseServer(const QString &fixtureScript)
    : m_script(fixtureScript)
    , m_dir(QStringLiteral("/tmp/spektrolino-pulse-XXXXXX")) // a socket path must be short
{
    if (!m_dir.isValid() || !runScript(m_script, QStringLiteral("start"), m_dir.path()))
        return;
    // The server writes its pid where the script's "stop" finds it.
    QFile pidFile(m_dir.filePath(QStringLiteral("pulse/pid")));
    // Without the socket the pid is not read, and text that is no number converts to 0, so
    // isRunning() is false in both cases.
    if (QFile::exists(m_dir.filePath(QStringLiteral("pulse/native"))) && pidFile.open(QIODevice::ReadOnly))
        m_pid = pidFile.readAll().trimmed().toLongLong();
}

PrivatePulseServer::~PrivatePulseServer()
{
    // A process under SIGSTOP handles no request and no SIGTERM until it continues, so resuming
    // comes before the stop script.
    resume();
    runScript(m_script, QStringLiteral("stop"), m_dir.path());
}

QString PrivatePulseServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("pulse/native"));
}

void PrivatePulseServer::pause() const
{
    // The check matters: kill() with pid 0 would stop the test's own process group.
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGSTOP);
}

void PrivatePulseServer::resume() const
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGCONT);
}

std::optional<QString> PrivatePulseServer::pactl(const QStringList &arguments) const
{
    QProcess process;
    process.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server"), address()} + arguments);
    // A paused server leaves pactl waiting, so it is killed after ten seconds; the second wait
    // lets it end before the QProcess is destroyed.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int PrivatePulseServer::countOf(const QStringList &arguments, const QString &application) const
{
    const std::optional<QString> listing = pactl(arguments);
    if (!listing)
        return -1;
    // Each matching property line counts once; a listing without the name gives 0, distinct from
    // -1.
    return int(listing->count(QStringLiteral("application.name = \"%1\"").arg(application)));
}

int PrivatePulseServer::streamsOf(const QString &application) const
{
    return countOf({QStringLiteral("list"), QStringLiteral("sink-inputs")}, application);
}

int PrivatePulseServer::clientsOf(const QString &application) const
{
    return countOf({QStringLiteral("list"), QStringLiteral("clients")}, application);
}
