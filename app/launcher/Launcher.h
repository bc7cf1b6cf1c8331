#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The spektrolino command: answers -h, --help and --version, refuses any
// other argument, and otherwise starts the program in its media directory,
// where it reads its clips, sounds, clock picture and instructions. Both
// directories are found from the directory the command lies in, so any
// install prefix works.
class Launcher
{
    Q_DECLARE_TR_FUNCTIONS(Launcher)
public:
    // commandDir: the directory of the command, with every link resolved.
    explicit Launcher(const QString &commandDir);

    // The exit status for the arguments (without the command's own name); with
    // none it replaces this process by the program and returns only on failure.
    int run(const QStringList &arguments) const;

private:
    int answer(const QString &argument) const;
    int startProgram() const;

    QString m_commandDir;
};
