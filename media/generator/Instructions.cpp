#include "media/generator/Instructions.h"

#include "game/GradeTable.h"
#include "game/MediaFiles.h"
#include "media/generator/Pictures.h"

#include <QString>

#include <unicode/uloc.h>

namespace {

// Characters outside ASCII that the texts use, with their Windows-1252 byte;
// -1 for those the document writes as Unicode.
int windows1252(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return c; // Latin-1 letters are the same in both
    switch (c) {
    case u'\u2013':
        return 0x96; // en dash
    case u'\u201E':
        return 0x84; // low double quote
    case u'\u2018':
        return 0x91; // left single quote
    case u'\u2019':
        return 0x92; // right single quote, apostrophe
    case u'\u201C':
        return 0x93; // left double quote
    case u'\u201D':
        return 0x94; // right double quote
    case u'\u2022':
        return 0x95; // bullet
    case u'\u2026':
        return 0x85; // ellipsis
    case u'\u0152':
        return 0x8C; // capital ligature OE
    case u'\u0153':
        return 0x9C; // small ligature oe
    case u'\u0178':
        return 0x9F; // capital Y with diaeresis
    default:
        return -1;
    }
}

// Builds the document from UTF-8 texts in which *stars* mark bold and
// _underscores_ italics.
class RtfDocument
{
public:
    // language: a Windows language id, or 0 to leave the language to the reader.
    explicit RtfDocument(int language)
    {
        m_bytes = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
        if (language > 0)
            m_bytes += "\\deflang" + QByteArray::number(language);
        m_bytes += "\n"
                   "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                   // 1 title blue, 2 ink, 3 a darker blue for emphasis
                   "{\\colortbl ;\\red0\\green128\\blue255;\\red38\\green48\\blue64;\\red0\\green86\\blue196;}\n"
                   "\\viewkind4\\uc1\n";
    }

    void title(const char *text)
    {
        m_bytes += "\\pard\\sa60\\f0\\fs24\\cf1\\b ";
        m_bytes += encode(text);
        m_bytes += "\\b0\\par\n";
    }

    void heading(const QString &text)
    {
        m_bytes += "\\pard\\sb160\\sa40\\f0\\fs20\\cf1\\b ";
        m_bytes += encode(text);
        m_bytes += "\\b0\\par\n";
    }

    void paragraph(const QString &text)
    {
        m_bytes += "\\pard\\sa80\\f0\\fs18\\cf2 ";
        m_bytes += encode(text);
        m_bytes += "\\par\n";
    }

    void bullet(const QString &text)
    {
        m_bytes += "\\pard\\li180\\fi-120\\sa20\\f0\\fs18\\cf2 \\'95 ";
        m_bytes += encode(text);
        m_bytes += "\\par\n";
    }

    QByteArray finish() { return m_bytes + "}\n"; }

private:
    static QByteArray encode(const QString &text)
    {
        QByteArray out;
        bool bold = false;
        bool italic = false;
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            if (c == u'*') {
                bold = !bold;
                out += bold ? "\\b\\cf3 " : "\\b0\\cf2 ";
            } else if (c == u'_') {
                italic = !italic;
                out += italic ? "\\i " : "\\i0 ";
            } else if (c == u'\\' || c == u'{' || c == u'}') {
                out += '\\';
                out += char(c);
            } else if (c >= 0x20 && c < 0x7F) {
                out += char(c);
            } else if (const int byte = windows1252(c); byte >= 0) {
                out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
            } else {
                // Beyond the code page: as Unicode, and "?" for readers without it.
                out += "\\u" + QByteArray::number(qint16(c)) + '?';
            }
        }
        return out;
    }

    QByteArray m_bytes;
};

// An own text of the instructions in language.
QString own(const Language &language, const char *source)
{
    return language.text("Instructions", source);
}

} // namespace

namespace Instructions {

QByteArray rtf(const Language &language)
{
    const auto text = [&language](const char *source) { return own(language, source); };
    // The screens' own words, as they show them: the grades (GradeTable.h),
    // the game screen's "Zurück" and the setup screen's "Highscoreliste".
    const auto grade = [&language](int index) { return language.text("GradeTable", GradeTable::grades[index].name); };
    const QString backButton = language.text("TFarbabmusterung", "Zurück");
    const QString highScoreButton = language.text("TSpektrolino", "Highscoreliste");

    RtfDocument doc(rtfLanguageId(language.locale()));
    doc.title("Spektrolino");
    //: The instructions' first paragraph. In all of them *stars* mark bold and
    //: _underscores_ italics: keep them in pairs.
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Wie fein unterscheidet Ihr Auge Farben? Auf dem Spielfeld erscheinen immer "
                                         "zwei Farbfelder. Klicken Sie auf das *hellere* der beiden.")));

    doc.heading(Pictures::text(language, Pictures::question));
    doc.paragraph(text(QT_TRANSLATE_NOOP(
        "Instructions", "Zu jeder Farbrunde gehören drei Farben: eine Grundfarbe und zwei Abwandlungen "
                        "davon. Bei der einen ist der Rot- oder der Grünanteil ein Stück _angehoben_, bei "
                        "der anderen ein Stück _abgesenkt_. Je zwei der drei Farben sehen Sie als Paar.")));
    //: Followed by three points of a list
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions", "Heller ist das Feld, das weiter nach oben verschoben ist:")));
    //: The first point of the list
    doc.bullet(text(QT_TRANSLATE_NOOP("Instructions", "angehoben ist heller als die Grundfarbe,")));
    //: The second point of the list
    doc.bullet(text(QT_TRANSLATE_NOOP("Instructions", "die Grundfarbe ist heller als abgesenkt,")));
    //: The last point of the list
    doc.bullet(text(QT_TRANSLATE_NOOP("Instructions", "angehoben ist heller als abgesenkt.")));
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions", "Ein Klick neben die Felder zählt als *falsche Antwort*.")));
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Statt zu klicken, können Sie auch mit den *Pfeiltasten* antworten: Die linke "
                                         "Pfeiltaste wählt das linke Feld, die rechte Pfeiltaste das rechte. Bei zwei "
                                         "Spielern nehmen beide dieselben Tasten.")));

    //: A heading
    doc.heading(text(QT_TRANSLATE_NOOP("Instructions", "Punkte")));
    //: Followed by a list of the five grades with their points
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Jede richtige Antwort bringt Pluspunkte, jede falsche kostet ebenso viele "
                                         "Minuspunkte. Wie viele, hängt von der Schwierigkeitsstufe ab:")));
    //: One point of the list for each grade: %1 is its name as the setup
    //: screen shows it, %2 its points
    const QString gradePoints = text(QT_TRANSLATE_NOOP("Instructions", "%1: %2 Punkte"));
    for (int index = 0; index < GradeTable::count; ++index)
        doc.bullet(gradePoints.arg(grade(index)).arg(GradeTable::grades[index].points));
    //: %1 is the hardest grade's name as the setup screen shows it
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Je nach Stufe wechselt die Hintergrundfarbe, stehen die Felder getrennt oder "
                                         "in verschiedener Höhe, und auf „%1“ läuft die Uhr doppelt so schnell."))
                      .arg(grade(GradeTable::count - 1)));

    //: A heading
    doc.heading(text(QT_TRANSLATE_NOOP("Instructions", "Level")));
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Mit *fünf Treffern* steigen Sie ein Level auf. Es gibt zehn Level, und die "
                                         "Unterschiede werden immer kleiner: Der Farbabstand sinkt von 14 Stufen in "
                                         "Level 1 auf 5 Stufen in Level 10. Wer über Level 10 hinaus aufsteigt, hat "
                                         "*gewonnen*.")));

    //: A heading
    doc.heading(text(QT_TRANSLATE_NOOP("Instructions", "Zeit und Fehler")));
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Die Uhr unten rechts misst die Zeit in Uhren. Ein Zug dauert *neun Uhren*; "
                                         "die noch übrigen sehen Sie als kleine Uhren neben der großen.")));
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Fünf Fehler sind erlaubt. Der *sechste Fehler* kostet eine Uhr, danach wird "
                                         "wieder von vorn gezählt.")));

    //: A heading
    doc.heading(text(QT_TRANSLATE_NOOP("Instructions", "Zwei Spieler")));
    //: %1 is the game screen's button that ends a game, as it shows it
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Bei zwei Spielern geht der Zug nach neun Uhren an den anderen Spieler; jeder "
                                         "behält seine Punkte und sein Level. Allein spielen Sie nach neun Uhren mit "
                                         "frischen Uhren weiter. Mit „%1“ beenden Sie ein Spiel."))
                      .arg(backButton));

    doc.heading(highScoreButton);
    //: %1 is the setup screen's button that shows the list, as it shows it
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions",
                                         "Der Sieger kommt mit Name und Punkten in die Highscoreliste. Sie liegt als "
                                         "Datei Spektrolino.hsc im Ordner, den TEMP nennt (sonst "
                                         "~/.local/state/spektrolino). „%1“ zeigt "
                                         "die besten 30 Ergebnisse, die höchsten zuerst."))
                      .arg(highScoreButton));

    //: The last line
    doc.paragraph(text(QT_TRANSLATE_NOOP("Instructions", "_Viel Spaß!_")));
    return doc.finish();
}

QList<MediaFile> files(const QList<const Language *> &languages)
{
    QList<MediaFile> result;
    for (const Language *language : languages)
        result.append({MediaFiles::instructionsFor(language->locale()), rtf(*language)});
    return result;
}

int rtfLanguageId(const QLocale &locale)
{
    // Qt names the locale with its territory ("de_DE"), which the id needs:
    // "de" alone is German of no land.
    return int(uloc_getLCID(locale.name().toLatin1().constData()));
}

} // namespace Instructions
