/*
 * Composes the file's path from the environment in the constructor and makes its directory on
 * request. An empty m_stateDirectory records that TEMP named the place, and createStateDirectory
 * then has nothing to do.
 */
#include "highscore/HighScoreLocation.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// HOME, else the user's entry in the password database.
QString homeDirectory()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    std::vector<char> buffer(16384);
    struct passwd entry = {};
    struct passwd *found = nullptr;
    // A user without an entry gives 0 with found null; pw_dir points into buffer, so it is decoded
    // before returning.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return QFile::decodeName(found->pw_dir);
    return {};
}

// $XDG_STATE_HOME/spektrolino, or ~/.local/state/spektrolino when that is
// unset or not absolute.
QString ownStateDirectory()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!base.startsWith(QLatin1Char('/')))
        base = homeDirectory() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/spektrolino");
}

bool makeDirectory(const QByteArray &path)
{
    int result;
    do
        result = ::mkdir(path.constData(), 0700);
    while (result != 0 && errno == EINTR);
    // EEXIST counts as success, since most parents are usually there already.
    return result == 0 || errno == EEXIST;
}
} // namespace

HighScoreLocation::HighScoreLocation(const QString &fileName)
{
    QString directory = qEnvironmentVariable("TEMP");
#ifndef Q_OS_WIN
    if (directory.isEmpty()) {
        m_stateDirectory = ownStateDirectory();
        directory = m_stateDirectory;
    }
#endif
    m_path = directory + QDir::separator() + fileName;
}

bool HighScoreLocation::createStateDirectory() const
{
    if (m_stateDirectory.isEmpty())
        return true;
    const QByteArray path = QFile::encodeName(m_stateDirectory);
    // A relative HOME leads to a relative path, which is refused here.
    if (!path.startsWith('/'))
        return false;
    // Every parent first, then the directory itself.
    for (qsizetype end = path.indexOf('/', 1); end > 0; end = path.indexOf('/', end + 1)) {
        // For /a//b only /a is made here, the second slash being skipped. Results are ignored: a
        // missing parent makes the last call fail.
        if (path[end - 1] != '/')
            makeDirectory(path.left(end));
    }
    return makeDirectory(path);
}
