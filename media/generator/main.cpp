// Writes every media file of the game: the files the program reads from its
// working directory into the run directory, the pictures compiled into the
// program into the picture directory. Same bytes on every run.
#include "media/generator/Clips.h"
#include "media/generator/Instructions.h"
#include "media/generator/MediaFile.h"
#include "media/generator/Pictures.h"
#include "media/generator/Sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool writeAll(const QString &directory, const QList<MediaFile> &files)
{
    QTextStream errors(stderr);
    if (!QDir().mkpath(directory)) {
        errors << "cannot create " << directory << "\n";
        return false;
    }
    for (const MediaFile &file : files) {
        const QString path = QDir(directory).filePath(file.name);
        if (file.bytes.isEmpty()) {
            errors << "nothing was made for " << path << "\n";
            return false;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.bytes) != file.bytes.size()) {
            errors << "cannot write " << path << ": " << out.errorString() << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts and painting need a GUI application; the build runs us offscreen.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: spektrolino_media_generator <run directory> <picture directory>\n";
        return 2;
    }
    const QString runDirectory = QString::fromLocal8Bit(argv[1]);
    const QString pictureDirectory = QString::fromLocal8Bit(argv[2]);
    if (!writeAll(pictureDirectory, Pictures::files()))
        return 1;
    for (const QList<MediaFile> &files : {Clips::files(), Sounds::files(), Instructions::files()}) {
        if (!writeAll(runDirectory, files))
            return 1;
    }
    return 0;
}
