/*
 * Expands a template line by line. fill copies a line without a marker; for one with a marker it
 * looks up the text, checks the line's form and lets linesIn write it once for each language that
 * has it. A line that fails is left out and reported, and the loop goes on, so one run collects
 * the faults of the whole template. The result is therefore incomplete whenever errors has gained
 * an entry.
 */
#include "packaging/texts/TemplateTranslation.h"

#include "packaging/texts/PackageTexts.h"

#include <QRegularExpression>

namespace {

// A desktop entry's value: its escapes for the backslash and line breaks.
QString desktopValue(const QString &text)
{
    // Backslashes go first; the other way round, the one written for a line break would be doubled
    // too.
    return QString(text).replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

QString xmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

QStringList items(const QString &list)
{
    // Without skipping empty parts, the semicolon that ends "Farbe;Auge;" would add a third, empty
    // item.
    return list.split(u';', Qt::SkipEmptyParts);
}

// The lines one language gives for a template line: tag is empty for the
// default language.
QStringList linesIn(const QRegularExpressionMatch &desktop, const QRegularExpressionMatch &xml,
                    const PackageTexts::Text &text, const QString &words, const QString &tag)
{
    // A desktop list stays on one line, semicolons included; only XML splits it.
    if (desktop.hasMatch()) {
        const QString key = tag.isEmpty() ? desktop.captured(1) : desktop.captured(1) + u'[' + tag + u']';
        return {key + u'=' + desktopValue(words)};
    }
    const QString indent = xml.captured(1);
    const QString element = xml.captured(2);
    // The attribute belongs to the opening tag alone, so the closing one is written from the bare
    // element name.
    const QString opening = tag.isEmpty() ? element : element + QStringLiteral(" xml:lang=\"%1\"").arg(tag);
    QStringList lines;
    // The four values go into one arg() call, so a "%1" inside a text is not taken for a
    // placeholder.
    for (const QString &item : text.list ? items(words) : QStringList{words})
        lines.append(QStringLiteral("%1<%2>%3</%4>").arg(indent, opening, xmlText(item), element));
    return lines;
}

} // namespace

namespace TemplateTranslation {

QString fill(const QString &templateText, const Language &english, const QList<const Language *> &others,
             QStringList *errors)
{
    static const QRegularExpression marker(QStringLiteral("\\{\\{([A-Za-z]+)\\}\\}"));
    static const QRegularExpression desktopLine(QStringLiteral("^([A-Za-z0-9-]+)=\\{\\{[A-Za-z]+\\}\\}$"));
    // The \2 makes the closing tag repeat the opening one's name; "<p>{{About}}</b>" matches
    // neither form and is reported.
    static const QRegularExpression xmlLine(QStringLiteral("^(\\s*)<([a-z_]+)>\\{\\{[A-Za-z]+\\}\\}</\\2>$"));
    QStringList result;
    const QStringList lines = templateText.split(u'\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString &line = lines[number];
        const QRegularExpressionMatch name = marker.match(line);
        if (!name.hasMatch()) {
            result.append(line);
            continue;
        }
        const QString where = QStringLiteral("line %1: ").arg(number + 1);
        const PackageTexts::Text *text = PackageTexts::find(name.captured(1));
        const QRegularExpressionMatch desktop = desktopLine.match(line);
        const QRegularExpressionMatch xml = xmlLine.match(line);
        if (!text) {
            errors->append(where + QStringLiteral("no text is named %1").arg(name.captured(1)));
            continue;
        }
        if (!desktop.hasMatch() && !xml.hasMatch()) {
            errors->append(
                where + QStringLiteral("a text stands alone as a desktop entry's value or an XML element's content"));
            continue;
        }
        // English supplies the untagged default, so its absence is an error, whereas another
        // language is just skipped below.
        if (!english.translates(text->context, text->source)) {
            errors->append(where + QStringLiteral("%1 has no English translation").arg(text->name));
            continue;
        }
        result.append(linesIn(desktop, xml, *text, english.text(text->context, text->source), {}));
        for (const Language *language : others) {
            if (language->translates(text->context, text->source))
                result.append(
                    linesIn(desktop, xml, *text, language->text(text->context, text->source), language->code()));
        }
    }
    return result.join(u'\n');
}

} // namespace TemplateTranslation
