#include "media/generator/Instructions.h"

#include "game/GradeTable.h"
#include "game/MediaFiles.h"

#include <QString>

namespace {

// Characters outside ASCII that the text uses, with their Windows-1252 byte.
int windows1252(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return c; // Latin-1 letters are the same in both
    switch (c) {
    case u'\u2013': return 0x96; // en dash
    case u'\u201E': return 0x84; // low double quote
    case u'\u201C': return 0x93; // left double quote
    case u'\u2022': return 0x95; // bullet
    case u'\u2026': return 0x85; // ellipsis
    default: return -1;
    }
}

// Builds the document from UTF-8 texts in which *stars* mark bold and
// _underscores_ italics.
class RtfDocument
{
public:
    RtfDocument()
    {
        m_bytes = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\n"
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

    void heading(const char *text)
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

    QByteArray finish()
    {
        return m_bytes + "}\n";
    }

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
            } else {
                const int byte = windows1252(c);
                out += byte < 0 ? QByteArray("?") : "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
            }
        }
        return out;
    }

    QByteArray m_bytes;
};

} // namespace

namespace Instructions {

QByteArray rtf()
{
    RtfDocument doc;
    doc.title("Spektrolino");
    doc.paragraph("Wie fein unterscheidet Ihr Auge Farben? Auf dem Spielfeld erscheinen immer "
                  "zwei Farbfelder. Klicken Sie auf das *hellere* der beiden.");

    doc.heading("Welches Feld ist heller?");
    doc.paragraph("Zu jeder Farbrunde gehören drei Farben: eine Grundfarbe und zwei Abwandlungen "
                  "davon. Bei der einen ist der Rot- oder der Grünanteil ein Stück _angehoben_, bei "
                  "der anderen ein Stück _abgesenkt_. Je zwei der drei Farben sehen Sie als Paar.");
    doc.paragraph("Heller ist das Feld, das weiter nach oben verschoben ist:");
    doc.bullet("angehoben ist heller als die Grundfarbe,");
    doc.bullet("die Grundfarbe ist heller als abgesenkt,");
    doc.bullet("angehoben ist heller als abgesenkt.");
    doc.paragraph("Ein Klick neben die Felder zählt als *falsche Antwort*.");
    doc.paragraph("Statt zu klicken, können Sie auch mit den *Pfeiltasten* antworten: Die linke "
                  "Pfeiltaste wählt das linke Feld, die rechte Pfeiltaste das rechte. Bei zwei "
                  "Spielern nehmen beide dieselben Tasten.");

    doc.heading("Punkte");
    doc.paragraph("Jede richtige Antwort bringt Pluspunkte, jede falsche kostet ebenso viele "
                  "Minuspunkte. Wie viele, hängt von der Schwierigkeitsstufe ab:");
    for (const GradeTable::Grade &grade : GradeTable::grades)
        doc.bullet(QString::fromUtf8("%1: %2 Punkte").arg(QString::fromUtf8(grade.name)).arg(grade.points));
    const GradeTable::Grade &hardest = GradeTable::grades[GradeTable::count - 1];
    doc.paragraph(QString::fromUtf8("Je nach Stufe wechselt die Hintergrundfarbe, stehen die Felder getrennt oder "
                                    "in verschiedener Höhe, und auf „%1“ läuft die Uhr doppelt so schnell.")
                      .arg(QString::fromUtf8(hardest.name)));

    doc.heading("Level");
    doc.paragraph("Mit *fünf Treffern* steigen Sie ein Level auf. Es gibt zehn Level, und die "
                  "Unterschiede werden immer kleiner: Der Farbabstand sinkt von 14 Stufen in "
                  "Level 1 auf 5 Stufen in Level 10. Wer über Level 10 hinaus aufsteigt, hat "
                  "*gewonnen*.");

    doc.heading("Zeit und Fehler");
    doc.paragraph("Die Uhr unten rechts misst die Zeit in Uhren. Ein Zug dauert *neun Uhren*; "
                  "die noch übrigen sehen Sie als kleine Uhren neben der großen.");
    doc.paragraph("Fünf Fehler sind erlaubt. Der *sechste Fehler* kostet eine Uhr, danach wird "
                  "wieder von vorn gezählt.");

    doc.heading("Zwei Spieler");
    doc.paragraph("Bei zwei Spielern geht der Zug nach neun Uhren an den anderen Spieler; jeder "
                  "behält seine Punkte und sein Level. Allein spielen Sie nach neun Uhren mit "
                  "frischen Uhren weiter. Mit „Zurück“ beenden Sie ein Spiel.");

    doc.heading("Highscoreliste");
    doc.paragraph("Der Sieger kommt mit Name und Punkten in die Highscoreliste. Sie liegt als "
                  "Datei Spektrolino.hsc im Ordner, den TEMP nennt (sonst "
                  "~/.local/state/spektrolino). „Highscoreliste“ zeigt "
                  "die besten 30 Ergebnisse, die höchsten zuerst.");

    doc.paragraph("_Viel Spaß!_");
    return doc.finish();
}

QList<MediaFile> files()
{
    return {{MediaFiles::instructions, rtf()}};
}

} // namespace Instructions
