#include "platform/files/RichTextReader.h"

#include "platform/files/ByteWindow.h"
#include "platform/files/CodePage.h"
#include "platform/files/PlainTextReader.h"
#include "platform/files/RegularFile.h"
#include "platform/files/RichTextBuilder.h"
#include "platform/files/RtfCharacterFormats.h"
#include "platform/files/RtfParagraphFormat.h"
#include "platform/files/RtfPicture.h"
#include "platform/files/RtfTableBuilder.h"
#include "platform/files/RtfTokenizer.h"
#include "platform/files/SymbolFont.h"
#include "platform/runtime/PlatformError.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Limits that keep hostile documents small and fast.
constexpr int maximumGroupDepth = 1000;
constexpr qsizetype maximumFontNameLength = 128;
constexpr qsizetype maximumShapePropertyName = 32;
constexpr int minimumHalfPoints = 4;     // 2 pt: super- and subscript still get a size
constexpr int maximumHalfPoints = 400;   // 200 pt
constexpr int maximumTwips = 31680;      // 22 inches
constexpr qsizetype longestRun = 4096;   // characters kept before they go to the builder
constexpr qsizetype maximumFonts = 4096; // code pages and symbol fonts kept, as the font table's entries

constexpr int defaultTabTwips = 720;
constexpr double twipsPerPixel = 15.0; // 1440 twips per inch at 96 dpi
constexpr char32_t replacementCharacter = 0xFFFD;
constexpr qint64 rtfHead = 4096; // where a file must show that it is RTF
// Control words, groups and bytes read, shown or not: a large file of nothing
// but them would take long to read (data that is not text streams past
// apart from them).
constexpr qint64 maximumTokens = qint64(1) << 25;

// The places a group's bytes and words go to. A shape's instructions show
// nothing but the picture of its property pib.
enum class Destination {
    Text,
    FontTable,
    ColourTable,
    Skip,
    Picture,
    TableProperties,
    ShapeInstructions,
    ShapePropertyName,
    ShapePropertyValue,
};

struct GroupState
{
    RtfCharacterState character;
    RtfParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackLength = 1; // \uc
    bool document = false;  // inside the group that holds \rtf
    // This group began list text or a picture: it ends with the group.
    bool beginsListText = false;
    bool beginsPicture = false;
    bool beginsNote = false;
    bool inNote = false; // a footnote's or endnote's text
    qsizetype listTextStart = 0;
    qsizetype listTextParagraph = 0;
};

bool isDestination(RtfWord word)
{
    switch (word) {
    case RtfWord::FontTable:
    case RtfWord::ColourTable:
    case RtfWord::SkippedDestination:
    case RtfWord::Picture:
    case RtfWord::NestedTableProperties:
    case RtfWord::ShapeInstructions:
    case RtfWord::ShapePropertyName:
    case RtfWord::ShapePropertyValue:
        return true;
    default:
        return false;
    }
}

int clampTwips(int value)
{
    return std::clamp(value, -maximumTwips, maximumTwips);
}

// Reads RTF tokens into a text document through a builder. Groups are kept on
// an explicit stack of bounded depth; deeper groups are only counted, and
// formatting inside them is ignored. Reading stops where the builder's
// budget is spent.
class RtfReader
{
public:
    RtfReader(QTextDocument &document, ByteWindow &source, qint64 start);
    void read();

private:
    GroupState &state() { return m_groups.back(); }
    Destination destination() const;
    bool canFormat() const { return m_overflowDepth == 0; }
    int groupDepth() const { return int(m_groups.size()) + m_overflowDepth; }

    void onToken(const RtfToken &token);
    void openGroup();
    void closeGroup();
    void onByte(unsigned char byte);
    void onSymbol(char symbol);
    void onWord(const RtfToken &token);
    void onTextWord(RtfWord word, const RtfToken &token);
    void onFormattingWord(RtfWord word, const RtfToken &token);
    void onParagraphWord(RtfWord word, int value);
    bool onTableWord(RtfWord word, int value);
    void onFontTableWord(RtfWord word, const RtfToken &token);
    void onColourTableWord(RtfWord word, const RtfToken &token);
    void beginDestination(RtfWord word);
    bool isShapePicture() const;
    void beginListText();
    void endListText();
    void endPicture();
    void appendPicturePlaceholder(QSizeF shownSize);
    void passContent();
    void onByteOfText(unsigned char byte);
    void beginNote();
    void endNote();
    void appendNoteNumber(int number);
    void insertNotes();

    void onUnicode(int value);
    void appendCharacter(char32_t c);
    void resolveSurrogate();
    void put(char32_t c);
    void flushRun();
    void endParagraph();
    void endCellText(int level);
    void endCell(int level);
    void endRow(int level);
    void route(const RtfParagraphState &paragraph);
    void closeTables();
    void finish();

    void commitFont();
    void commitColour();
    int formatIndex(const RtfCharacterState &character) { return m_formats.formatIndex(character); }

    RichTextBuilder m_builder;
    RtfCharacterFormats m_formats;
    RtfTableBuilder m_tables;
    RtfTokenizer m_tokens;
    CodePages m_codePages;
    int m_documentCodePage = CodePage::windowsLatin;
    QHash<int, int> m_fontCodePages;      // a font's own, by number
    QHash<int, SymbolFont> m_symbolFonts; // fonts that draw symbols at letters
    int m_fontCharacterSet = 0;           // of the font being defined
    int m_fontCodePage = 0;               // \cpg of the font being defined; 0 for none
    int m_leadByte = -1;                  // of a two-byte character, waiting for its trail

    std::vector<GroupState> m_groups;
    qint64 m_tokensRead = 0;
    int m_overflowDepth = 0;     // groups opened beyond the stack's limit
    int m_overflowSkipDepth = 0; // such a group that began a skipped destination
    bool m_finished = false;
    bool m_ignorableNext = false; // after \*: a destination we do not know is skipped

    int m_fallbackToSkip = 0;
    char32_t m_highSurrogate = 0;

    int m_fontNumber = 0;
    QString m_fontName;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourGiven = false;

    RtfPicture m_picture;
    int m_notes = 0; // footnotes and endnotes begun
    std::vector<RichParagraph> m_noteParagraphs;
    RichParagraph m_setAside;   // the paragraph a note interrupted
    QByteArray m_shapeProperty; // the name of the shape property being read

    QString m_run;
    RtfCharacterState m_runCharacter;
    qsizetype m_paragraphs = 0; // ended so far
    RtfParagraphState m_paragraphAtText;
};

RtfReader::RtfReader(QTextDocument &document, ByteWindow &source, qint64 start)
    : m_builder(document)
    , m_formats(m_builder)
    , m_tokens(source, start)
{
    m_groups.reserve(maximumGroupDepth + 1);
    m_groups.emplace_back();
    m_builder.setTabDistance(defaultTabTwips / twipsPerPixel);
}

void RtfReader::read()
{
    while (!m_finished && !m_builder.isFull()) {
        passContent();
        const RtfToken token = m_tokens.next();
        if (token.kind == RtfToken::Kind::End)
            break;
        if (++m_tokensRead > maximumTokens) {
            m_builder.cutOff();
            break;
        }
        onToken(token);
    }
    finish();
}

// What is not text streams past at once: skipped destinations (metafile
// copies of pictures among them) are not kept, a picture's data is taken
// whole.
void RtfReader::passContent()
{
    if (m_ignorableNext || m_fallbackToSkip > 0)
        return;
    switch (destination()) {
    case Destination::Picture:
        for (std::string_view piece = m_tokens.takePlainBytes(); !piece.empty(); piece = m_tokens.takePlainBytes())
            m_picture.appendHexDigits(piece);
        break;
    case Destination::Skip:
    case Destination::TableProperties:
    case Destination::ShapeInstructions:
    case Destination::ShapePropertyValue:
        while (!m_tokens.takePlainBytes().empty()) {
        }
        break;
    default:
        break;
    }
}

void RtfReader::onToken(const RtfToken &token)
{
    // A lead byte waits for its trail: anything else leaves it alone.
    if (m_leadByte >= 0 && token.kind != RtfToken::Kind::Byte) {
        m_leadByte = -1;
        appendCharacter(CodePage::replacement);
    }
    if (m_ignorableNext) {
        m_ignorableNext = false;
        const bool known = token.kind == RtfToken::Kind::ControlWord
                           && (token.meaning == RtfWord::ShapePicture || token.meaning == RtfWord::NestedTableProperties
                               || token.meaning == RtfWord::ShapeInstructions || token.meaning == RtfWord::FieldResult
                               || token.meaning == RtfWord::Footnote);
        if (!known)
            beginDestination(RtfWord::SkippedDestination);
    }
    if (token.kind == RtfToken::Kind::GroupStart) {
        m_fallbackToSkip = 0;
        openGroup();
        return;
    }
    if (token.kind == RtfToken::Kind::GroupEnd) {
        m_fallbackToSkip = 0;
        closeGroup();
        return;
    }
    if (token.kind == RtfToken::Kind::ControlWord && token.meaning == RtfWord::Binary && token.hasParameter) {
        for (qint64 left = token.parameter; left > 0;) {
            const std::string_view data = m_tokens.takeBytes(left);
            if (data.empty())
                break;
            left -= qint64(data.size());
            if (destination() == Destination::Picture)
                m_picture.appendBinary(data);
        }
    }
    // The stand-in characters after \u are not shown.
    if (m_fallbackToSkip > 0) {
        --m_fallbackToSkip;
        return;
    }
    if (token.kind == RtfToken::Kind::Byte)
        onByte(token.byte);
    else if (token.kind == RtfToken::Kind::ControlSymbol)
        onSymbol(token.symbol);
    else
        onWord(token);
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
    state().beginsListText = false;
    state().beginsPicture = false;
    state().beginsNote = false;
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
    if (state().beginsListText)
        endListText();
    const bool endsPicture = state().beginsPicture;
    const bool endsNote = state().beginsNote;
    const bool closesDocument = state().document;
    if (endsNote)
        endNote();
    m_groups.pop_back();
    if (endsPicture)
        endPicture();
    // What follows the document's closing brace is not part of it.
    if (closesDocument && !state().document)
        m_finished = true;
}

void RtfReader::onByte(unsigned char byte)
{
    switch (destination()) {
    case Destination::Text:
        onByteOfText(byte);
        break;
    case Destination::FontTable:
        if (byte == ';')
            commitFont();
        else
            onByteOfText(byte);
        break;
    case Destination::ColourTable:
        if (byte == ';')
            commitColour();
        break;
    case Destination::Picture:
        m_picture.appendHexDigits(std::string_view(reinterpret_cast<const char *>(&byte), 1));
        break;
    case Destination::ShapePropertyName:
        if (m_shapeProperty.size() < maximumShapePropertyName)
            m_shapeProperty.append(char(byte));
        break;
    case Destination::Skip:
    case Destination::TableProperties:
    case Destination::ShapeInstructions:
    case Destination::ShapePropertyValue:
        break;
    }
}

void RtfReader::onSymbol(char symbol)
{
    if (destination() == Destination::Skip)
        return;
    switch (symbol) {
    case '*':
        m_ignorableNext = true;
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
    if (isDestination(word) && current != Destination::TableProperties) {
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
    case Destination::Picture:
        m_picture.onWord(word, token.hasParameter ? token.parameter : 0);
        break;
    case Destination::TableProperties:
        if (canFormat())
            onTableWord(word, token.hasParameter ? token.parameter : 0);
        break;
    case Destination::Skip:
    case Destination::ShapeInstructions:
    case Destination::ShapePropertyName:
    case Destination::ShapePropertyValue:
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
        m_formats.clearFonts();
        m_fontNumber = 0;
        m_fontName.clear();
    } else if (word == RtfWord::ColourTable) {
        state().destination = Destination::ColourTable;
        m_formats.clearColours();
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    } else if (word == RtfWord::Picture && (state().destination == Destination::Text || isShapePicture())) {
        flushRun();
        state().destination = Destination::Picture;
        state().beginsPicture = true;
        m_picture = RtfPicture();
    } else if (word == RtfWord::ShapeInstructions && state().destination == Destination::Text) {
        state().destination = Destination::ShapeInstructions;
    } else if (word == RtfWord::ShapePropertyName && state().destination == Destination::ShapeInstructions) {
        state().destination = Destination::ShapePropertyName;
        m_shapeProperty.clear();
    } else if (word == RtfWord::ShapePropertyValue && state().destination == Destination::ShapeInstructions) {
        state().destination = Destination::ShapePropertyValue;
    } else if (word == RtfWord::NestedTableProperties) {
        state().destination = Destination::TableProperties;
    } else {
        state().destination = Destination::Skip;
    }
}

// A shape (LibreOffice's anchored pictures) shows the picture of its
// property pib where the shape stands, in the text.
bool RtfReader::isShapePicture() const
{
    return destination() == Destination::ShapePropertyValue && m_shapeProperty.trimmed() == "pib";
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
    case RtfWord::CellEnd:
    case RtfWord::NestedCellEnd:
    case RtfWord::RowEnd:
    case RtfWord::NestedRowEnd:
        if (state().inNote) { // a note's table shows as its paragraphs
            endParagraph();
            return;
        }
        break;
    default:
        break;
    }
    switch (word) {
    case RtfWord::CellEnd:
        endCell(1);
        return;
    case RtfWord::NestedCellEnd:
        endCell(std::max(2, tableLevel(state().paragraph)));
        return;
    case RtfWord::RowEnd:
        endRow(1);
        return;
    case RtfWord::NestedRowEnd:
        endRow(std::max(2, tableLevel(state().paragraph)));
        return;
    case RtfWord::ListText:
        if (canFormat())
            beginListText();
        return;
    case RtfWord::Footnote:
        beginNote();
        return;
    case RtfWord::FootnoteMark:
        // The mark in the text counts the notes; the one in a note repeats it.
        appendNoteNumber(state().inNote ? std::max(m_notes, 1) : ++m_notes);
        return;
    default:
        if (canFormat())
            onFormattingWord(word, token);
        return;
    }
}

void RtfReader::onFormattingWord(RtfWord word, const RtfToken &token)
{
    RtfCharacterState &character = state().character;
    const bool on = !token.hasParameter || token.parameter != 0;
    const int value = token.hasParameter ? token.parameter : 0;
    switch (word) {
    case RtfWord::Rtf:
        state().document = true;
        break;
    case RtfWord::DefaultFont:
        m_formats.setDefaultFont(value);
        character.font = value;
        break;
    case RtfWord::DefaultTab:
        if (value > 0)
            m_builder.setTabDistance(std::min(value, maximumTwips) / twipsPerPixel);
        break;
    case RtfWord::FallbackLength:
        state().fallbackLength = std::max(0, value);
        break;
    case RtfWord::ParagraphDefaults:
        state().paragraph = RtfParagraphState();
        break;
    case RtfWord::Plain:
        character = RtfCharacterState();
        character.font = m_formats.defaultFont();
        break;
    case RtfWord::AnsiCodePage:
        if (value > 0)
            m_documentCodePage = value;
        break;
    case RtfWord::MacCharacterSet:
        m_documentCodePage = CodePage::macRoman;
        break;
    case RtfWord::PcCharacterSet:
        m_documentCodePage = 437;
        break;
    case RtfWord::PcaCharacterSet:
        m_documentCodePage = 850;
        break;
    case RtfWord::AssociatedFont:
        character.associatedFont = value;
        break;
    case RtfWord::RightToLeftCharacters:
        character.rightToLeft = true;
        break;
    case RtfWord::LeftToRightCharacters:
        character.rightToLeft = false;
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
        character.halfPoints = token.hasParameter ? std::clamp(value, minimumHalfPoints, maximumHalfPoints)
                                                  : RtfCharacterState::defaultHalfPoints;
        break;
    case RtfWord::Font:
        character.font = value;
        break;
    case RtfWord::Colour:
        character.colour = value;
        break;
    case RtfWord::Background:
        // 0 is no background: a run has none until one is given.
        character.background = value > 0 ? value : -1;
        break;
    default:
        if (!onTableWord(word, value))
            onParagraphWord(word, value);
        break;
    }
}

void RtfReader::onParagraphWord(RtfWord word, int value)
{
    RtfParagraphState &paragraph = state().paragraph;
    switch (word) {
    case RtfWord::AlignLeft:
        paragraph.alignment = Qt::AlignLeft | Qt::AlignAbsolute;
        break;
    case RtfWord::AlignCentre:
        paragraph.alignment = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        paragraph.alignment = Qt::AlignRight | Qt::AlignAbsolute;
        break;
    case RtfWord::RightToLeftParagraph:
        paragraph.rightToLeft = true;
        break;
    case RtfWord::LeftToRightParagraph:
        paragraph.rightToLeft = false;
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
    case RtfWord::TabStop:
        if (paragraph.tabStopCount < RtfParagraphState::maximumTabStops)
            paragraph.tabStops[paragraph.tabStopCount++] = clampTwips(value);
        break;
    case RtfWord::InTable:
        paragraph.inTable = true;
        break;
    case RtfWord::NestingLevel:
        paragraph.nesting = std::clamp(value, 0, RtfTableBuilder::maximumLevel);
        break;
    default:
        break; // words we do not need
    }
}

// The words that define table rows; false for any other word.
bool RtfReader::onTableWord(RtfWord word, int value)
{
    switch (word) {
    case RtfWord::RowDefaults:
        m_tables.defineRow(destination() == Destination::TableProperties, tableLevel(state().paragraph), groupDepth());
        return true;
    case RtfWord::RowLeft:
        m_tables.setRowLeft(clampTwips(value));
        return true;
    case RtfWord::CellRight:
        m_tables.defineCell(clampTwips(value));
        return true;
    case RtfWord::CellBorderTop:
        m_tables.chooseBorder(RtfTableBuilder::Side::Top);
        return true;
    case RtfWord::CellBorderLeft:
        m_tables.chooseBorder(RtfTableBuilder::Side::Left);
        return true;
    case RtfWord::CellBorderBottom:
        m_tables.chooseBorder(RtfTableBuilder::Side::Bottom);
        return true;
    case RtfWord::CellBorderRight:
        m_tables.chooseBorder(RtfTableBuilder::Side::Right);
        return true;
    case RtfWord::BorderNone:
        m_tables.setBorderStyle(false);
        return true;
    case RtfWord::BorderStyle:
        m_tables.setBorderStyle(true);
        return true;
    case RtfWord::BorderWidth:
        m_tables.setBorderWidth(value);
        return true;
    case RtfWord::BorderColour:
        m_tables.setBorderColour(m_formats.colour(value));
        return true;
    case RtfWord::NestedRowEnd:
        endRow(std::max(2, tableLevel(state().paragraph)));
        return true;
    case RtfWord::InTable:
    case RtfWord::NestingLevel:
        onParagraphWord(word, value);
        return true;
    default:
        return false;
    }
}

void RtfReader::onFontTableWord(RtfWord word, const RtfToken &token)
{
    if (word == RtfWord::Font && token.hasParameter) {
        m_fontNumber = token.parameter;
        m_fontCharacterSet = 0;
        m_fontCodePage = 0;
    } else if (word == RtfWord::FontCharacterSet) {
        m_fontCharacterSet = token.hasParameter ? token.parameter : 0;
    } else if (word == RtfWord::FontCodePage) {
        m_fontCodePage = token.hasParameter ? token.parameter : 0;
    } else if (word == RtfWord::Unicode && token.hasParameter)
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

// A list's label as written (\listtext, \pntext) is shown; one of nothing
// but white space, as writers put before headings, is not.
void RtfReader::beginListText()
{
    flushRun();
    state().beginsListText = true;
    state().listTextStart = m_builder.paragraphLength();
    state().listTextParagraph = m_paragraphs;
}

void RtfReader::endListText()
{
    flushRun();
    if (state().listTextParagraph != m_paragraphs)
        return; // the paragraph ended inside it
    const qsizetype start = state().listTextStart;
    if (m_builder.paragraphText().sliced(start).trimmed().isEmpty())
        m_builder.truncateParagraph(start);
}

// A picture the builder still has room for goes into the text where its
// group (or its shape) stood, unless that text is hidden.
// One that cannot be shown (a metafile, a kind Qt cannot read, or beyond the
// budgets of pictures) leaves a placeholder that names its kind and size.
void RtfReader::endPicture()
{
    if (state().character.hidden || !m_picture.hasKind())
        return;
    const QSize size = m_picture.probe();
    const qint64 work = m_picture.decodingWork(size);
    if (size.isValid() && m_builder.canShowPicture() && work <= m_builder.pictureWorkLeft()
        && m_picture.dataSize() <= m_builder.pictureDataLeft()) {
        m_builder.countPictureWork(work);
        const QSizeF shown = m_picture.shownSize(size);
        const QByteArray format = m_picture.formatName();
        m_builder.appendPicture(m_picture.takeData(), format, shown);
        m_paragraphAtText = state().paragraph;
        return;
    }
    appendPicturePlaceholder(m_picture.shownSize(size));
}

void RtfReader::appendPicturePlaceholder(QSizeF shownSize)
{
    flushRun();
    QString text;
    if (shownSize.isEmpty()) {
        //: Stands where the instructions hold a picture that cannot be shown; %1 is its kind (WMF, EMF, PNG ...)
        text = QCoreApplication::translate("RichTextReader", "[Bild: %1, hier nicht darstellbar]")
                   .arg(m_picture.kindName());
    } else {
        //: Stands where the instructions hold a picture that cannot be shown; %1 is its kind (WMF, EMF, PNG ...), %2
        //: and %3 its width and height in pixels
        text = QCoreApplication::translate("RichTextReader", "[Bild: %1, %2 × %3 Pixel, hier nicht darstellbar]")
                   .arg(m_picture.kindName())
                   .arg(qRound(shownSize.width()))
                   .arg(qRound(shownSize.height()));
    }
    RtfCharacterState placeholder = state().character;
    placeholder.italic = true;
    placeholder.background = -1;
    m_builder.append(text, formatIndex(placeholder));
    m_paragraphAtText = state().paragraph;
}

// \uN with N as a signed 16-bit number; then the stand-ins are skipped.
void RtfReader::onUnicode(int value)
{
    m_fallbackToSkip = state().fallbackLength;
    const char32_t c = value < 0 ? static_cast<char32_t>(std::max(value + 65536, 0)) : static_cast<char32_t>(value);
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
        // Word writes a symbol font's codes as private-use characters.
        const SymbolFont symbols = m_symbolFonts.value(m_formats.codeFont(state().character), SymbolFont::None);
        appendCharacter(c >= 0xF000 && c <= 0xF0FF ? symbolFontCharacter(symbols, c) : c);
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
    if (!RichTextBuilder::isShowable(c))
        return;
    const Destination current = destination();
    if (current == Destination::FontTable) {
        if (m_fontName.size() < maximumFontNameLength)
            m_fontName.append(QChar::fromUcs4(c));
        return;
    }
    if (current != Destination::Text || state().character.hidden)
        return;
    // The builder counts what it holds against its budget.
    if (!m_run.isEmpty() && (!(m_runCharacter == state().character) || m_run.size() >= longestRun))
        flushRun();
    m_runCharacter = state().character;
    m_run.append(QChar::fromUcs4(c));
    m_paragraphAtText = state().paragraph;
}

void RtfReader::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_builder.append(m_run, formatIndex(m_runCharacter));
    m_run.clear();
}

// The paragraph takes the formatting in effect at its mark, and goes into
// the table its mark is in, or into the document after any table.
void RtfReader::endParagraph()
{
    resolveSurrogate();
    flushRun();
    route(state().paragraph);
}

void RtfReader::route(const RtfParagraphState &paragraph)
{
    RichParagraph ended = m_builder.takeParagraph(blockFormat(paragraph), formatIndex(state().character));
    ++m_paragraphs;
    if (state().inNote) {
        m_noteParagraphs.push_back(std::move(ended));
        return;
    }
    if (const int level = tableLevel(paragraph); level > 0) {
        m_tables.addParagraph(level, std::move(ended), groupDepth());
    } else {
        closeTables();
        m_builder.insert(ended);
    }
}

// Text since the last paragraph mark is the cell's last paragraph.
void RtfReader::endCellText(int level)
{
    resolveSurrogate();
    flushRun();
    if (m_builder.paragraphLength() > 0) {
        m_tables.addParagraph(level,
                              m_builder.takeParagraph(blockFormat(state().paragraph), formatIndex(state().character)),
                              groupDepth());
        ++m_paragraphs;
    }
}

void RtfReader::endCell(int level)
{
    endCellText(level);
    m_builder.countCell(m_tables.endCell(level, groupDepth()));
}

void RtfReader::endRow(int level)
{
    endCellText(level);
    m_tables.endRow(level, groupDepth());
}

void RtfReader::closeTables()
{
    if (!m_tables.isOpen())
        return;
    if (const std::unique_ptr<RichTable> table = m_tables.close())
        m_builder.insert(*table);
}

// The last paragraph has no mark of its own: it keeps the formatting its text
// was written with, even when the document's group closed after it.
void RtfReader::finish()
{
    if (m_leadByte >= 0) {
        m_leadByte = -1;
        appendCharacter(CodePage::replacement);
    }
    // A note cut off: its text so far, and the paragraph it interrupted.
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        if (group->beginsNote) {
            endNote();
            break;
        }
    }
    for (GroupState &group : m_groups)
        group.inNote = false;
    flushRun();
    if (m_builder.paragraphLength() > 0)
        route(m_paragraphAtText);
    closeTables();
    insertNotes();
    m_builder.finish();
}

// A note's text is gathered for the end of the document; the paragraph
// around its mark goes on after it.
void RtfReader::beginNote()
{
    if (!canFormat() || state().inNote || destination() != Destination::Text) {
        beginDestination(RtfWord::SkippedDestination);
        return;
    }
    resolveSurrogate();
    flushRun();
    m_setAside = m_builder.setParagraphAside();
    state().beginsNote = true;
    state().inNote = true;
}

void RtfReader::endNote()
{
    resolveSurrogate();
    flushRun();
    if (m_builder.paragraphLength() > 0)
        m_noteParagraphs.push_back(
            m_builder.takeParagraph(blockFormat(m_paragraphAtText), formatIndex(state().character)));
    m_builder.resumeParagraph(std::move(m_setAside));
    m_setAside = RichParagraph();
}

void RtfReader::appendNoteNumber(int number)
{
    for (const QChar c : QString::number(number))
        appendCharacter(c.unicode());
}

// The notes after the text, below a short rule.
void RtfReader::insertNotes()
{
    if (m_noteParagraphs.empty())
        return;
    closeTables();
    RichParagraph rule;
    rule.format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                            QTextLength(QTextLength::PercentageLength, 30));
    m_builder.insert(rule);
    for (const RichParagraph &note : m_noteParagraphs)
        m_builder.insert(note);
    m_noteParagraphs.clear();
}

void RtfReader::commitFont()
{
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    m_leadByte = -1;
    const int codePage = m_fontCodePage > 0 ? m_fontCodePage : CodePage::ofCharacterSet(m_fontCharacterSet);
    if (codePage > 0 && (m_fontCodePages.size() < maximumFonts || m_fontCodePages.contains(m_fontNumber)))
        m_fontCodePages.insert(m_fontNumber, codePage);
    // A symbol font's characters are mapped to Unicode, which the box's
    // font shows: fontconfig's stand-in for Symbol draws nothing for them.
    if (const SymbolFont symbols = symbolFontNamed(name); symbols != SymbolFont::None) {
        if (m_symbolFonts.size() < maximumFonts)
            m_symbolFonts.insert(m_fontNumber, symbols);
        return;
    }
    if (!name.isEmpty())
        m_formats.addFont(m_fontNumber, name);
}

// A byte of text in the code page of its font (or of the font being
// defined), or the document's; a symbol font's codes as the symbols they show.
void RtfReader::onByteOfText(unsigned char byte)
{
    int codePage = 0;
    SymbolFont symbols = SymbolFont::None;
    if (destination() == Destination::FontTable) {
        codePage = m_fontCodePage > 0 ? m_fontCodePage : CodePage::ofCharacterSet(m_fontCharacterSet);
    } else {
        const int font = m_formats.codeFont(state().character);
        codePage = m_fontCodePages.value(font, 0);
        symbols = m_symbolFonts.value(font, SymbolFont::None);
    }
    if (symbols != SymbolFont::None) {
        appendCharacter(symbolFontCharacter(symbols, byte));
        return;
    }
    CodePage &page = m_codePages.get(codePage > 0 ? codePage : m_documentCodePage);
    if (m_leadByte >= 0) {
        const auto [characters, count] = page.pair(static_cast<unsigned char>(m_leadByte), byte);
        m_leadByte = -1;
        for (int i = 0; i < count; ++i)
            appendCharacter(characters[std::size_t(i)]);
    } else if (page.isLeadByte(byte)) {
        m_leadByte = byte;
    } else {
        appendCharacter(page.single(byte));
    }
}

void RtfReader::commitColour()
{
    m_formats.addColour(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

// Where an RTF document begins after a byte-order mark and white space, or
// -1 for text that is not RTF.
qsizetype rtfStart(const QByteArray &bytes)
{
    constexpr std::string_view whiteSpace = " \t\r\n\f\v";
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && whiteSpace.find(bytes.at(start)) != std::string_view::npos)
        ++start;
    return bytes.mid(start, 5) == "{\\rtf" ? start : -1;
}

} // namespace

void loadRichText(QTextDocument &document, const QString &fileName)
{
    RegularFile::Problem problem{};
    qint64 size = 0;
    const RegularFile::Descriptor file = RegularFile::openToRead(fileName, largestRichTextFile, size, problem);
    qint64 largest = largestRichTextFile;
    std::optional<ByteWindow> window;
    std::optional<QByteArray> content;
    if (file.isOpen()) {
        // RTF streams past; plain text is shown whole, and is read whole.
        window.emplace(file.fd(), size, RtfTokenizer::chunkSize);
        const qint64 head = std::min<qint64>(size, rtfHead);
        const uchar *start = head > 0 ? window->bytes(0, head) : nullptr;
        const QByteArray beginning = start ? QByteArray(reinterpret_cast<const char *>(start), head) : QByteArray();
        if (rtfStart(beginning) < 0) {
            largest = largestPlainTextFile;
            if (size > largestPlainTextFile)
                problem = RegularFile::Problem::TooLarge;
            else if (const uchar *all = size > 0 ? window->bytes(0, size) : nullptr)
                content = QByteArray(reinterpret_cast<const char *>(all), size);
            else if (size == 0)
                content = QByteArray();
            else
                problem = RegularFile::Problem::Unreadable;
            window.reset();
        }
    }
    if (!content && !window && problem == RegularFile::Problem::TooLarge) {
        //: %1 is the instructions file, %2 the largest size read, in mebibytes (16 for plain text, 2048 for RTF)
        throw PlatformError(QCoreApplication::translate(
                                "RichTextReader", "Datei %1 ist zu groß: Eine Anleitung darf höchstens %2 MiB haben")
                                .arg(fileName)
                                .arg(largest / (1024 * 1024)));
    }
    // Missing or no regular file: each is a file that cannot be opened.
    if (!content && !window)
        throw PlatformError(
            QCoreApplication::translate("RichTextReader", "Datei %1 kann nicht geöffnet werden").arg(fileName));
    if (window)
        parseRichText(document, *window);
    else
        readPlainText(document, *content);
}

void readDocument(QTextDocument &document, const QByteArray &bytes)
{
    if (rtfStart(bytes.left(rtfHead)) >= 0)
        parseRichText(document, bytes);
    else
        readPlainText(document, bytes);
}

void parseRichText(QTextDocument &document, const QByteArray &bytes)
{
    ByteWindow window(bytes, RtfTokenizer::chunkSize);
    parseRichText(document, window);
}

void parseRichText(QTextDocument &document, ByteWindow &source)
{
    // Where RTF begins after a byte-order mark and white space.
    const qint64 head = std::min<qint64>(source.size(), rtfHead);
    const uchar *start = head > 0 ? source.bytes(0, head) : nullptr;
    const qsizetype skipped = start ? rtfStart(QByteArray(reinterpret_cast<const char *>(start), head)) : -1;
    RtfReader(document, source, std::max<qsizetype>(skipped, 0)).read();
}
