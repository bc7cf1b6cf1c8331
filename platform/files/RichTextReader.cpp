#include "platform/files/RichTextReader.h"

#include "platform/files/RegularFile.h"
#include "platform/files/RtfTokenizer.h"
#include "platform/files/Windows1252.h"
#include "platform/runtime/PlatformError.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Limits that keep hostile documents small and fast.
constexpr qsizetype maximumUnbrokenLength = 256; // characters between two line break opportunities
constexpr int maximumGroupDepth = 1000;
constexpr int maximumTableEntries = 4096;
constexpr qsizetype maximumFontNameLength = 128;
constexpr std::size_t maximumFonts = 64; // families, sizes and styles together
constexpr int minimumHalfPoints = 4;   // 2 pt: super- and subscript still get a size
constexpr int maximumHalfPoints = 400; // 200 pt
constexpr int maximumTwips = 31680;    // 22 inches

constexpr int defaultHalfPoints = 24;
constexpr double twipsPerPixel = 15.0; // 1440 twips per inch at 96 dpi
constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char16_t zeroWidthSpace = 0x200B;

struct CharacterState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int halfPoints = defaultHalfPoints;
    int font = 0;
    int colour = 0;
    int background = 0;

    bool operator==(const CharacterState &) const = default;
};

struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

enum class Destination { Text, FontTable, ColourTable, Skip };

struct GroupState
{
    CharacterState character;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackLength = 1; // \uc
    bool document = false;  // inside the group that holds \rtf
};

bool isDestination(RtfWord word)
{
    return word == RtfWord::FontTable || word == RtfWord::ColourTable || word == RtfWord::SkippedDestination;
}

// Characters that would confuse the text document or mean nothing on screen.
bool isShowable(char32_t c)
{
    if (c == '\t')
        return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return false;
    if (c == 0x2029 || c == 0xFFFC || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return false;
    return c <= 0x10FFFF;
}

int clampTwips(int value)
{
    return std::clamp(value, -maximumTwips, maximumTwips);
}

QTextBlockFormat blockFormat(const ParagraphState &paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setLeftMargin(std::max(0, paragraph.leftIndent) / twipsPerPixel);
    format.setRightMargin(std::max(0, paragraph.rightIndent) / twipsPerPixel);
    format.setTextIndent(paragraph.firstIndent / twipsPerPixel);
    format.setTopMargin(std::max(0, paragraph.spaceBefore) / twipsPerPixel);
    format.setBottomMargin(std::max(0, paragraph.spaceAfter) / twipsPerPixel);
    return format;
}

// A line break opportunity that Qt's layout is sure to see as one: a forced
// break, or one after white space or a zero-width space. The layout tailors
// the Unicode rules (Hangul breaks only at spaces), so other opportunities
// are not counted: such text at worst gets a few more.
bool isSureBreak(const QTextBoundaryFinder &lines, const QString &text)
{
    const qsizetype position = lines.position();
    if (position <= 0 || position >= text.size()
        || lines.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak))
        return true;
    const QChar before = text.at(position - 1);
    return before.isSpace() || before == QChar(zeroWidthSpace);
}

// Where text runs on for more than maximumUnbrokenLength characters without
// a sure line break opportunity: one position every maximumUnbrokenLength
// characters, moved on to the next grapheme boundary.
QList<qsizetype> longWordBreaks(const QString &text)
{
    QList<qsizetype> positions;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype opportunity = 0;
    while (opportunity < text.size()) {
        qsizetype next = lines.toNextBoundary();
        while (next >= 0 && !isSureBreak(lines, text))
            next = lines.toNextBoundary();
        const qsizetype end = next < 0 ? text.size() : next;
        for (qsizetype position = opportunity + maximumUnbrokenLength; position < end;
             position += maximumUnbrokenLength) {
            graphemes.setPosition(position);
            if (!graphemes.isAtBoundary())
                position = graphemes.toNextBoundary();
            if (position < 0 || position >= end)
                break;
            positions.append(position);
        }
        opportunity = end;
    }
    return positions;
}

// Qt's line breaking scans a word to its end for every line the word fills,
// so laying out a word of n characters takes time growing with n squared. A
// zero-width space every maximumUnbrokenLength characters of a longer word
// keeps it linear; such a word is broken across lines anyway, now perhaps a
// little before a line's end.
void breakLongWords(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= maximumUnbrokenLength)
            continue;
        const QList<qsizetype> positions = longWordBreaks(block.text());
        QTextCursor cursor(block);
        for (auto position = positions.crbegin(); position != positions.crend(); ++position) {
            cursor.setPosition(block.position() + int(*position));
            cursor.insertText(QString(QChar(zeroWidthSpace)));
        }
    }
}

// Replaces the document's content through fill, as one edit that cannot be
// undone: loading is not an edit. Long words are made breakable before
// anything is laid out.
template <typename Fill>
void replaceContent(QTextDocument &document, Fill fill)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    fill(cursor);
    breakLongWords(document);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
}

// Reads RTF tokens into a text document through a cursor. Groups are kept on
// an explicit stack of bounded depth; deeper groups are only counted, and
// formatting inside them is ignored.
class RtfReader
{
public:
    RtfReader(QTextDocument &document, const QByteArray &bytes);
    void read();

private:
    GroupState &state() { return m_groups.back(); }
    Destination destination() const;
    bool canFormat() const { return m_overflowDepth == 0; }

    void openGroup();
    void closeGroup();
    void onByte(unsigned char byte);
    void onSymbol(char symbol);
    void onWord(const RtfToken &token);
    void onTextWord(RtfWord word, const RtfToken &token);
    void onFormattingWord(RtfWord word, const RtfToken &token);
    void onParagraphWord(RtfWord word, int value);
    void onFontTableWord(RtfWord word, const RtfToken &token);
    void onColourTableWord(RtfWord word, const RtfToken &token);
    void beginDestination(RtfWord word);

    void onUnicode(int value);
    void appendCharacter(char32_t c);
    void resolveSurrogate();
    void put(char32_t c);
    void endParagraph();
    void payOwedBreak();
    void flushRun();
    void finish();

    void commitFont();
    void commitColour();
    CharacterState withinFontLimit(CharacterState character);
    QTextCharFormat charFormat(const CharacterState &character) const;
    QColor colour(int index) const;

    QTextCursor m_cursor;
    RtfTokenizer m_tokens;
    QString m_byteCharacters; // Windows-1252 meaning of each byte value

    std::vector<GroupState> m_groups;
    int m_overflowDepth = 0;     // groups opened beyond the stack's limit
    int m_overflowSkipDepth = 0; // such a group that began a skipped destination
    bool m_finished = false;

    int m_fallbackToSkip = 0;
    char32_t m_highSurrogate = 0;
    int m_defaultFont = 0;

    QHash<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_fontName;
    QList<QColor> m_colours;
    // The fonts shown so far: family, half points, bold, italic, super- or subscript.
    std::set<std::tuple<QString, int, bool, bool, int>> m_fontsShown;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourGiven = false;

    QString m_run;
    CharacterState m_runCharacter;
    bool m_breakOwed = false; // a \par whose new paragraph has no content yet
    bool m_paragraphHasText = false;
    ParagraphState m_paragraphAtText;
};

RtfReader::RtfReader(QTextDocument &document, const QByteArray &bytes)
    : m_cursor(&document), m_tokens(bytes)
{
    QByteArray allBytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        allBytes[i] = static_cast<char>(i);
    m_byteCharacters = fromWindows1252(allBytes);
    m_groups.reserve(maximumGroupDepth + 1);
    m_groups.emplace_back();
}

void RtfReader::read()
{
    m_cursor.beginEditBlock();
    while (!m_finished) {
        const RtfToken token = m_tokens.next();
        if (token.kind == RtfToken::Kind::End)
            break;
        if (token.kind == RtfToken::Kind::GroupStart) {
            m_fallbackToSkip = 0;
            openGroup();
            continue;
        }
        if (token.kind == RtfToken::Kind::GroupEnd) {
            m_fallbackToSkip = 0;
            closeGroup();
            continue;
        }
        if (token.kind == RtfToken::Kind::ControlWord && token.meaning == RtfWord::Binary && token.hasParameter)
            m_tokens.skipBytes(token.parameter);
        // The stand-in characters after \u are not shown.
        if (m_fallbackToSkip > 0) {
            --m_fallbackToSkip;
            continue;
        }
        if (token.kind == RtfToken::Kind::Byte)
            onByte(token.byte);
        else if (token.kind == RtfToken::Kind::ControlSymbol)
            onSymbol(token.symbol);
        else
            onWord(token);
    }
    finish();
    m_cursor.endEditBlock();
}

Destination RtfReader::destination() const
{
    if (m_overflowSkipDepth > 0)
        return Destination::Skip;
    return m_groups.back().destination;
}

void RtfReader::openGroup()
{
    if (static_cast<int>(m_groups.size()) > maximumGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
}

void RtfReader::closeGroup()
{
    if (m_overflowDepth > 0) {
        if (m_overflowSkipDepth == m_overflowDepth)
            m_overflowSkipDepth = 0;
        --m_overflowDepth;
        return;
    }
    if (m_groups.size() <= 1)
        return; // a close without an open
    if (state().destination == Destination::FontTable)
        commitFont();
    const bool closesDocument = state().document;
    m_groups.pop_back();
    // What follows the document's closing brace is not part of it.
    if (closesDocument && !state().document)
        m_finished = true;
}

void RtfReader::onByte(unsigned char byte)
{
    switch (destination()) {
    case Destination::Text:
        appendCharacter(m_byteCharacters.at(byte).unicode());
        break;
    case Destination::FontTable:
        if (byte == ';')
            commitFont();
        else
            appendCharacter(m_byteCharacters.at(byte).unicode());
        break;
    case Destination::ColourTable:
        if (byte == ';')
            commitColour();
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::onSymbol(char symbol)
{
    if (destination() == Destination::Skip)
        return;
    switch (symbol) {
    case '*':
        beginDestination(RtfWord::SkippedDestination);
        break;
    case '~':
        appendCharacter(0x00A0);
        break;
    case '_':
        appendCharacter(0x2011);
        break;
    case '\r':
    case '\n':
        if (destination() == Destination::Text)
            endParagraph();
        break;
    default:
        break; // \- optional hyphen and the symbols we do not show
    }
}

void RtfReader::onWord(const RtfToken &token)
{
    const Destination current = destination();
    if (current == Destination::Skip)
        return;
    const RtfWord word = token.meaning;
    if (isDestination(word)) {
        beginDestination(word);
        return;
    }
    switch (current) {
    case Destination::Text:
        onTextWord(word, token);
        break;
    case Destination::FontTable:
        onFontTableWord(word, token);
        break;
    case Destination::ColourTable:
        onColourTableWord(word, token);
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::beginDestination(RtfWord word)
{
    if (!canFormat()) {
        // Too deep to remember: skip until this group closes.
        if (m_overflowSkipDepth == 0)
            m_overflowSkipDepth = m_overflowDepth;
        return;
    }
    if (word == RtfWord::FontTable) {
        state().destination = Destination::FontTable;
        m_fonts.clear();
        m_fontNumber = 0;
        m_fontName.clear();
    } else if (word == RtfWord::ColourTable) {
        state().destination = Destination::ColourTable;
        m_colours.clear();
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    } else {
        state().destination = Destination::Skip;
    }
}

void RtfReader::onTextWord(RtfWord word, const RtfToken &token)
{
    switch (word) {
    case RtfWord::Paragraph:
        endParagraph();
        return;
    case RtfWord::Line:
        appendCharacter(QChar::LineSeparator);
        return;
    case RtfWord::Tab:
        appendCharacter('\t');
        return;
    case RtfWord::Character:
        appendCharacter(rtfNamedCharacter(token.word));
        return;
    case RtfWord::Unicode:
        if (token.hasParameter)
            onUnicode(token.parameter);
        return;
    default:
        if (canFormat())
            onFormattingWord(word, token);
        return;
    }
}

void RtfReader::onFormattingWord(RtfWord word, const RtfToken &token)
{
    CharacterState &character = state().character;
    const bool on = !token.hasParameter || token.parameter != 0;
    const int value = token.hasParameter ? token.parameter : 0;
    switch (word) {
    case RtfWord::Rtf:
        state().document = true;
        break;
    case RtfWord::DefaultFont:
        m_defaultFont = value;
        character.font = value;
        break;
    case RtfWord::FallbackLength:
        state().fallbackLength = std::max(0, value);
        break;
    case RtfWord::ParagraphDefaults:
        state().paragraph = ParagraphState();
        break;
    case RtfWord::Plain:
        character = CharacterState();
        character.font = m_defaultFont;
        break;
    case RtfWord::Bold:
        character.bold = on;
        break;
    case RtfWord::Italic:
        character.italic = on;
        break;
    case RtfWord::Underline:
        character.underline = on;
        break;
    case RtfWord::UnderlineNone:
        character.underline = false;
        break;
    case RtfWord::StrikeOut:
        character.strikeOut = on;
        break;
    case RtfWord::Hidden:
        character.hidden = on;
        break;
    case RtfWord::Superscript:
        character.vertical = 1;
        break;
    case RtfWord::Subscript:
        character.vertical = -1;
        break;
    case RtfWord::NoSuperSub:
        character.vertical = 0;
        break;
    case RtfWord::FontSize:
        character.halfPoints = token.hasParameter
                                   ? std::clamp(value, minimumHalfPoints, maximumHalfPoints)
                                   : defaultHalfPoints;
        break;
    case RtfWord::Font:
        character.font = value;
        break;
    case RtfWord::Colour:
        character.colour = value;
        break;
    case RtfWord::Background:
        character.background = value;
        break;
    default:
        onParagraphWord(word, value);
        break;
    }
}

void RtfReader::onParagraphWord(RtfWord word, int value)
{
    ParagraphState &paragraph = state().paragraph;
    switch (word) {
    case RtfWord::AlignLeft:
        paragraph.alignment = Qt::AlignLeft;
        break;
    case RtfWord::AlignCentre:
        paragraph.alignment = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        paragraph.alignment = Qt::AlignRight;
        break;
    case RtfWord::AlignJustify:
        paragraph.alignment = Qt::AlignJustify;
        break;
    case RtfWord::LeftIndent:
        paragraph.leftIndent = clampTwips(value);
        break;
    case RtfWord::RightIndent:
        paragraph.rightIndent = clampTwips(value);
        break;
    case RtfWord::FirstIndent:
        paragraph.firstIndent = clampTwips(value);
        break;
    case RtfWord::SpaceBefore:
        paragraph.spaceBefore = clampTwips(value);
        break;
    case RtfWord::SpaceAfter:
        paragraph.spaceAfter = clampTwips(value);
        break;
    default:
        break; // words we do not need
    }
}

void RtfReader::onFontTableWord(RtfWord word, const RtfToken &token)
{
    if (word == RtfWord::Font && token.hasParameter)
        m_fontNumber = token.parameter;
    else if (word == RtfWord::Unicode && token.hasParameter)
        onUnicode(token.parameter);
    else if (word == RtfWord::FallbackLength && canFormat())
        state().fallbackLength = std::max(0, token.hasParameter ? token.parameter : 0);
}

void RtfReader::onColourTableWord(RtfWord word, const RtfToken &token)
{
    const int value = std::clamp(token.hasParameter ? token.parameter : 0, 0, 255);
    switch (word) {
    case RtfWord::Red:
        m_red = value;
        break;
    case RtfWord::Green:
        m_green = value;
        break;
    case RtfWord::Blue:
        m_blue = value;
        break;
    default:
        return;
    }
    m_colourGiven = true;
}

// \uN with N as a signed 16-bit number; then the stand-ins are skipped.
void RtfReader::onUnicode(int value)
{
    m_fallbackToSkip = state().fallbackLength;
    const char32_t c = value < 0 ? static_cast<char32_t>(std::max(value + 65536, 0))
                                 : static_cast<char32_t>(value);
    if (QChar::isHighSurrogate(c)) {
        if (m_highSurrogate != 0)
            put(replacementCharacter);
        m_highSurrogate = c;
    } else if (QChar::isLowSurrogate(c)) {
        const char32_t high = m_highSurrogate;
        m_highSurrogate = 0;
        put(high != 0 ? QChar::surrogateToUcs4(static_cast<char16_t>(high), static_cast<char16_t>(c))
                      : replacementCharacter);
    } else {
        appendCharacter(c);
    }
}

void RtfReader::appendCharacter(char32_t c)
{
    resolveSurrogate();
    put(c);
}

// A high surrogate that no low one follows.
void RtfReader::resolveSurrogate()
{
    if (m_highSurrogate == 0)
        return;
    m_highSurrogate = 0;
    put(replacementCharacter);
}

void RtfReader::put(char32_t c)
{
    if (!isShowable(c))
        return;
    const Destination current = destination();
    if (current == Destination::FontTable) {
        if (m_fontName.size() < maximumFontNameLength)
            m_fontName.append(QChar::fromUcs4(c));
        return;
    }
    if (current != Destination::Text || state().character.hidden)
        return;
    payOwedBreak();
    if (!m_run.isEmpty() && !(m_runCharacter == state().character))
        flushRun();
    m_runCharacter = state().character;
    m_run.append(QChar::fromUcs4(c));
    m_paragraphHasText = true;
    m_paragraphAtText = state().paragraph;
}

// The paragraph takes the formatting in effect at its mark; the new one
// begins only when it gets content, so a closing \par adds no empty line.
void RtfReader::endParagraph()
{
    resolveSurrogate();
    flushRun();
    payOwedBreak();
    m_cursor.setBlockFormat(blockFormat(state().paragraph));
    m_breakOwed = true;
    m_paragraphHasText = false;
}

void RtfReader::payOwedBreak()
{
    if (!m_breakOwed)
        return;
    m_breakOwed = false;
    m_cursor.insertBlock();
}

void RtfReader::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(withinFontLimit(m_runCharacter)));
    m_run.clear();
}

// The last paragraph has no mark of its own: it keeps the formatting its text
// was written with, even when the document's group closed after it.
void RtfReader::finish()
{
    flushRun();
    if (!m_breakOwed)
        m_cursor.setBlockFormat(blockFormat(m_paragraphHasText ? m_paragraphAtText : state().paragraph));
}

void RtfReader::commitFont()
{
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    if (name.isEmpty())
        return;
    if (m_fonts.size() < maximumTableEntries || m_fonts.contains(m_fontNumber))
        m_fonts.insert(m_fontNumber, name);
}

void RtfReader::commitColour()
{
    if (m_colours.size() < maximumTableEntries)
        m_colours.append(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

QColor RtfReader::colour(int index) const
{
    return index >= 0 && index < m_colours.size() ? m_colours.at(index) : QColor();
}

// The first use of a font costs the layout a font engine of its own, found
// through fontconfig (up to 2 ms: a file of all 397 sizes took 0.7 s), so a
// document shows at most maximumFonts of them; text in any further one gets
// the default family and size, in its own style.
CharacterState RtfReader::withinFontLimit(CharacterState character)
{
    const auto fontOf = [this](const CharacterState &c) {
        return std::tuple(m_fonts.value(c.font), c.halfPoints, c.bold, c.italic, c.vertical);
    };
    if (m_fontsShown.size() >= maximumFonts && !m_fontsShown.contains(fontOf(character))) {
        character.font = m_defaultFont;
        character.halfPoints = defaultHalfPoints;
    }
    m_fontsShown.insert(fontOf(character));
    return character;
}

QTextCharFormat RtfReader::charFormat(const CharacterState &character) const
{
    QTextCharFormat format;
    format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(character.italic);
    format.setFontUnderline(character.underline);
    format.setFontStrikeOut(character.strikeOut);
    format.setFontPointSize(character.halfPoints / 2.0);
    const QString family = m_fonts.value(character.font);
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    if (const QColor text = colour(character.colour); text.isValid())
        format.setForeground(text);
    if (const QColor background = colour(character.background); background.isValid())
        format.setBackground(background);
    if (character.vertical > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (character.vertical < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return format;
}

// Where an RTF document begins after leading white space, or -1 for text
// that is not RTF.
qsizetype rtfStart(const QByteArray &bytes)
{
    constexpr std::string_view whiteSpace = " \t\r\n\f\v";
    qsizetype start = 0;
    while (start < bytes.size() && whiteSpace.find(bytes.at(start)) != std::string_view::npos)
        ++start;
    return bytes.mid(start, 5) == "{\\rtf" ? start : -1;
}

} // namespace

void loadRichText(QTextDocument &document, const QString &fileName)
{
    RegularFile::Problem problem{};
    const std::optional<QByteArray> content = RegularFile::read(fileName, largestRichTextFile, problem);
    // Missing, no regular file or above the limit: each is a file that cannot be opened.
    if (!content)
        throw PlatformError(
            QCoreApplication::translate("RichTextReader", "Datei %1 kann nicht geöffnet werden").arg(fileName));
    const QByteArray &bytes = *content;

    if (const qsizetype start = rtfStart(bytes); start >= 0) {
        parseRichText(document, bytes.mid(start));
        return;
    }
    QString text = fromWindows1252(bytes);
    text.remove(QChar(u'\0'));
    replaceContent(document, [&](QTextCursor &cursor) { cursor.insertText(text); });
}

void parseRichText(QTextDocument &document, const QByteArray &bytes)
{
    replaceContent(document, [&](QTextCursor &) { RtfReader(document, bytes).read(); });
}
