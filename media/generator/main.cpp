// Writes every media file of the game: the files the program reads from its
// working directory into the run directory, the pictures compiled into the
// program into the picture directory, those with words in each further
// language the build names into <picture directory>/<code>/, and the
// instructions in German and each of those languages. Same bytes on every run.
#include "media/generator/Clips.h"
#include "media/generator/Instructions.h"
#include "media/generator/LanguageTable.h"
#include "media/generator/MediaFile.h"
#include "media/generator/Pictures.h"
#include "media/generator/Sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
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

// The table's entries for the codes, German first; an empty list, with the
// reason on the error stream, for a code the table lacks or an entry that
// lacks a text.
QList<const LanguageTable::Language *> languagesFor(const QStringList &codes)
{
    QTextStream errors(stderr);
    QList<const LanguageTable::Language *> result{&LanguageTable::source()};
    for (const QString &code : codes) {
        const LanguageTable::Language *language = LanguageTable::find(code);
        if (!language) {
            errors << "media/generator/LanguageTable.cpp has no texts for the language " << code << "\n";
            return {};
        }
        if (result.contains(language))
            continue;
        const QStringList faults = LanguageTable::faults(*language);
        if (!faults.isEmpty()) {
            errors << "media/generator/LanguageTable.cpp, language " << code << ": " << faults.join(u", ") << "\n";
            return {};
        }
        result.append(language);
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts and painting need a GUI application; the build runs us offscreen.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: spektrolino_media_generator <run directory> <picture directory> [<language code> ...]\n";
        return 2;
    }
    const QString runDirectory = arguments[1];
    const QString pictureDirectory = arguments[2];
    const QList<const LanguageTable::Language *> languages = languagesFor(arguments.mid(3));
    if (languages.isEmpty())
        return 1;
    if (!writeAll(pictureDirectory, Pictures::files()))
        return 1;
    for (const LanguageTable::Language *language : languages.sliced(1)) {
        const QString directory = QDir(pictureDirectory).filePath(QString::fromLatin1(language->code));
        if (!writeAll(directory, Pictures::filesWithText(*language)))
            return 1;
    }
    for (const QList<MediaFile> &files : {Clips::files(), Sounds::files(), Instructions::files(languages)}) {
        if (!writeAll(runDirectory, files))
            return 1;
    }
    return 0;
}
