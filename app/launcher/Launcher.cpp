#include "app/launcher/Launcher.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

const char *const commandName = "spektrolino";

// Exit statuses as the shell gives them: a usage error and a directory it
// cannot change into 2, a program that cannot run 126, one not found 127.
constexpr int usageError = 2;
constexpr int notExecutable = 126;
constexpr int notFound = 127;

void print(std::FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
}

} // namespace

Launcher::Launcher(const QString &commandDir)
    : m_commandDir(commandDir)
{
}

int Launcher::run(const QStringList &arguments) const
{
    if (arguments.size() > 1) {
        print(stderr, tr("%1: nimmt nur -h, --help oder --version an").arg(QLatin1String(commandName)));
        return usageError;
    }
    if (arguments.size() == 1)
        return answer(arguments.first());
    return startProgram();
}

int Launcher::answer(const QString &argument) const
{
    const QString command = QLatin1String(commandName);
    if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
        print(stdout, tr("Aufruf: %1 [-h | --help | --version]  startet Spektrolino, das Spiel zur Farbunterscheidung")
                          .arg(command));
        return 0;
    }
    if (argument == QLatin1String("--version")) {
        print(stdout, QStringLiteral("%1 %2").arg(command, QLatin1String(SPEKTROLINO_VERSION)));
        return 0;
    }
    //: %1 is the command, %2 the argument given
    print(stderr, tr("%1: unbekanntes Argument '%2' (siehe %1 --help)").arg(command, argument));
    return usageError;
}

// The program reads its media from its working directory.
int Launcher::startProgram() const
{
    const QDir here(m_commandDir);
    const QString mediaDir = QDir::cleanPath(here.filePath(QStringLiteral(SPEKTROLINO_LAUNCHER_TO_MEDIA)));
    const QString program = QDir::cleanPath(
        here.filePath(QStringLiteral(SPEKTROLINO_LAUNCHER_TO_PROGRAM "/" SPEKTROLINO_PROGRAM_FILE)));
    const QString command = QLatin1String(commandName);
    if (::chdir(QFile::encodeName(mediaDir).constData()) != 0) {
        const int error = errno; // before anything else can change it
        //: %1 is the command, %2 the directory, %3 the system's reason
        print(stderr, tr("%1: kann nicht in %2 wechseln: %3").arg(command, mediaDir, qt_error_string(error)));
        return usageError;
    }
    const QByteArray path = QFile::encodeName(program);
    char *const argv[] = {const_cast<char *>(path.constData()), nullptr};
    ::execv(path.constData(), argv);
    const int error = errno;
    //: %1 is the command, %2 the program, %3 the system's reason
    print(stderr, tr("%1: kann %2 nicht starten: %3").arg(command, program, qt_error_string(error)));
    return error == ENOENT ? notFound : notExecutable;
}
