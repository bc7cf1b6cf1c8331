// Writes the desktop entry's or the metainfo's template with its texts in
// every language of the build: English as the default, German, the source,
// and the translations compiled into the program, the same the screens use.
#include "media/generator/Language.h"
#include "packaging/texts/TemplateTranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <vector>

// Returns 2 for too few arguments, 1 for any other failure and 0 once the output is written. The
// output is opened last, so a bad template or an unknown language leaves an existing file
// untouched.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() < 3) {
        errors << "usage: spektrolino_package_texts <template> <output> [<language code> ...]\n";
        return 2;
    }
    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        errors << "cannot read " << arguments[1] << ": " << in.errorString() << "\n";
        return 1;
    }
    std::optional<Language> english = Language::compiledIn(QStringLiteral("en"));
    if (!english) {
        errors << "no English translation is compiled in: it gives the files' default texts\n";
        return 1;
    }
    std::vector<Language> translations;
    for (const QString &code : arguments.mid(3)) {
        // fill already writes English untagged; passing it on as well would repeat each text with
        // a tag.
        if (code == english->code())
            continue; // the default
        std::optional<Language> language = Language::compiledIn(code);
        if (!language) {
            errors << "no translation of the language " << code << " is compiled in\n";
            return 1;
        }
        translations.push_back(std::move(*language));
    }
    QList<const Language *> others{&Language::german()};
    // Pointers are taken only now that the vector is complete, since push_back may move its
    // elements and leave earlier pointers dangling. The vector must outlive the call to fill.
    for (const Language &language : translations)
        others.append(&language);

    QStringList faults;
    const QString filled = TemplateTranslation::fill(QString::fromUtf8(in.readAll()), *english, others, &faults);
    // One fault is enough to discard the whole filled text, as its faulty lines are missing.
    if (!faults.isEmpty()) {
        errors << arguments[1] << ": " << faults.join(QStringLiteral("\n  ")) << "\n";
        return 1;
    }
    QFile out(arguments[2]);
    const QByteArray bytes = filled.toUtf8();
    // A write that takes fewer bytes than given counts as a failure too.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        errors << "cannot write " << arguments[2] << ": " << out.errorString() << "\n";
        return 1;
    }
    return 0;
}
