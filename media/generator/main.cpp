// Writes every media file of the game: the files the program reads from its
// working directory into the run directory, the pictures compiled into the
// program into the picture directory, those with words in each further
// language the build names into <picture directory>/<code>/, and the
// instructions in German and each of those languages. The words of another
// language come from its translation compiled into the program, as the
// screens' do. Same bytes on every run.
#include "media/generator/Clips.h"
#include "media/generator/Instructions.h"
#include "media/generator/Language.h"
#include "media/generator/MediaFile.h"
#include "media/generator/Pictures.h"
#include "media/generator/Sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <vector>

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

// The languages of the codes, each with its translation; false, with the
// reason on the error stream, for a code without a translation compiled in.
bool loadLanguages(const QStringList &codes, std::vector<Language> *languages)
{
    for (const QString &code : codes) {
        std::optional<Language> language = Language::compiledIn(code);
        if (!language) {
            QTextStream(stderr) << "no translation of the language " << code
                                << " is compiled in (translations/spektrolino_" << code << ".ts)\n";
            return false;
        }
        languages->push_back(std::move(*language));
    }
    return true;
}

// Says which texts a language gave in German for want of a translation:
// they are written in German, as the screens show them.
void reportUntranslated(const Language &language)
{
    const QStringList missing = language.untranslated();
    if (missing.isEmpty())
        return;
    QTextStream errors(stderr);
    errors << "note: " << missing.size() << " texts of the pictures and instructions have no translation into "
           << language.code() << " and are written in German:\n";
    for (const QString &text : missing)
        errors << "  " << text << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts and painting need a GUI application; the build runs us offscreen.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr)
            << "usage: spektrolino_media_generator <run directory> <picture directory> [<language code> ...]\n";
        return 2;
    }
    const QString runDirectory = arguments[1];
    const QString pictureDirectory = arguments[2];
    std::vector<Language> translations;
    if (!loadLanguages(arguments.mid(3), &translations))
        return 1;
    QList<const Language *> languages{&Language::german()};
    for (const Language &language : translations)
        languages.append(&language);
    if (!writeAll(pictureDirectory, Pictures::files()))
        return 1;
    for (const Language &language : translations) {
        if (!writeAll(QDir(pictureDirectory).filePath(language.code()), Pictures::filesWithText(language)))
            return 1;
    }
    for (const QList<MediaFile> &files : {Clips::files(), Sounds::files(), Instructions::files(languages)}) {
        if (!writeAll(runDirectory, files))
            return 1;
    }
    for (const Language &language : translations)
        reportUntranslated(language);
    return 0;
}
