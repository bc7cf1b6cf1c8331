#include "media/generator/Instructions.h"

#include "game/GradeTable.h"
#include "game/MediaFiles.h"

#include <QLocale>
#include <QString>

namespace {

// Characters outside ASCII that the texts use, with their Windows-1252 byte;
// -1 for those the document writes as Unicode.
int windows1252(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return c; // Latin-1 letters are the same in both
    switch (c) {
    case u'\u2013': return 0x96; // en dash
    case u'\u201E': return 0x84; // low double quote
    case u'\u2018': return 0x91; // left single quote
    case u'\u2019': return 0x92; // right single quote, apostrophe
    case u'\u201C': return 0x93; // left double quote
    case u'\u201D': return 0x94; // right double quote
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
    explicit RtfDocument(int language)
    {
        m_bytes = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang" + QByteArray::number(language) + "\n"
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

} // namespace

namespace Instructions {

QByteArray rtf(const LanguageTable::Language &language)
{
    using enum LanguageTable::Text;
    const auto text = [&language](LanguageTable::Text key) { return LanguageTable::text(language, key); };
    RtfDocument doc(language.rtfLanguage);
    doc.title("Spektrolino");
    doc.paragraph(text(Introduction));

    doc.heading(text(Question));
    doc.paragraph(text(ColoursOfARound));
    doc.paragraph(text(BrighterIsHigher));
    doc.bullet(text(RaisedOverBase));
    doc.bullet(text(BaseOverLowered));
    doc.bullet(text(RaisedOverLowered));
    doc.paragraph(text(ClickBeside));
    doc.paragraph(text(ArrowKeys));

    doc.heading(text(PointsHeading));
    doc.paragraph(text(PointsPerGrade));
    for (int grade = 0; grade < GradeTable::count; ++grade) {
        doc.bullet(text(GradePoints).arg(LanguageTable::gradeName(language, grade))
                       .arg(GradeTable::grades[grade].points));
    }
    doc.paragraph(text(GradeDifferences).arg(LanguageTable::gradeName(language, GradeTable::count - 1)));

    doc.heading(text(LevelHeading));
    doc.paragraph(text(Levels));

    doc.heading(text(TimeHeading));
    doc.paragraph(text(Clocks));
    doc.paragraph(text(Errors));

    doc.heading(text(TwoPlayersHeading));
    doc.paragraph(text(TwoPlayers));

    doc.heading(text(HighScoreListHeading));
    doc.paragraph(text(HighScoreList));

    doc.paragraph(text(Farewell));
    return doc.finish();
}

QList<MediaFile> files(const QList<const LanguageTable::Language *> &languages)
{
    QList<MediaFile> result;
    for (const LanguageTable::Language *language : languages)
        result.append({MediaFiles::instructionsFor(QLocale(QString::fromLatin1(language->code))), rtf(*language)});
    return result;
}

} // namespace Instructions
