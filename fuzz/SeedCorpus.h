#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// What the seed writers share: the corpus directory named on their command
// line ("<program> <directory>"), made where missing, and seeds written whole
// into it.
class SeedCorpus
{
public:
    SeedCorpus(int argc, char *argv[])
    {
        if (argc != 2) {
            m_status = 2;
            return;
        }
        m_directory.setPath(QString::fromLocal8Bit(argv[1]));
        m_status = m_directory.mkpath(QStringLiteral(".")) ? 0 : 1;
    }

    // 0 when the directory is ready; else the program's exit status: 2 for
    // another command line, 1 for a directory that cannot be made.
    int status() const { return m_status; }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_directory.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    QDir m_directory;
    int m_status = 0;
};
