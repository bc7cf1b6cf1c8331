#include "platform/files/RichTextReader.h"

#include "platform/files/PlainTextReader.h"
#include "platform/files/RegularFile.h"
#include "platform/files/RichTextBuilder.h"
#include "platform/files/RtfCharacterFormats.h"
#include "platform/files/RtfParagraphFormat.h"
#include "platform/files/RtfPicture.h"
#include "platform/files/RtfTableBuilder.h"
#include "platform/files/RtfTokenizer.h"
#include "platform/files/Windows1252.h"
#include "platform/runtime/PlatformError.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTextDocument>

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
constexpr int minimumHalfPoints = 4;   // 2 pt: super- and subscript still get a size
constexpr int maximumHalfPoints = 400; // 200 pt
constexpr int maximumTwips = 31680;    // 22 inches
constexpr qsizetype longestRun = 4096; // characters kept before they go to the builder

constexpr int defaultTabTwips = 720;
constexpr double twipsPerPixel = 15.0; // 1440 twips per inch at 96 dpi
constexpr char32_t replacementCharacter = 0xFFFD;

// The places a group's bytes and words go to. A shape's instructions show
// nothing but the picture of its property pib.
enum class Destination {
    Text, FontTable, ColourTable, Skip, Picture, TableProperties, ShapeInstructions, ShapePropertyName,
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
    RtfReader(QTextDocument &document, const QByteArray &bytes);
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
    QString m_byteCharacters; // Windows-1252 meaning of each byte value

    std::vector<GroupState> m_groups;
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
    QByteArray m_shapeProperty; // the name of the shape property being read

    QString m_run;
    RtfCharacterState m_runCharacter;
    qsizetype m_paragraphs = 0; // ended so far
    RtfParagraphState m_paragraphAtText;
};

RtfReader::RtfReader(QTextDocument &document, const QByteArray &bytes)
    : m_builder(document), m_formats(m_builder), m_tokens(bytes)
{
    QByteArray allBytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        allBytes[i] = static_cast<char>(i);
    m_byteCharacters = fromWindows1252(allBytes);
    m_groups.reserve(maximumGroupDepth + 1);
    m_groups.emplace_back();
    m_builder.setTabDistance(defaultTabTwips / twipsPerPixel);
}

void RtfReader::read()
{
    while (!m_finished && !m_builder.isFull()) {
        const RtfToken token = m_tokens.next();
        if (token.kind == RtfToken::Kind::End)
            break;
        onToken(token);
    }
    finish();
}

void RtfReader::onToken(const RtfToken &token)
{
    if (m_ignorableNext) {
        m_ignorableNext = false;
        const bool known = token.kind == RtfToken::Kind::ControlWord
                           && (token.meaning == RtfWord::ShapePicture || token.meaning == RtfWord::NestedTableProperties
                               || token.meaning == RtfWord::ShapeInstructions);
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
        const std::string_view data = m_tokens.takeBytes(token.parameter);
        if (destination() == Destination::Picture)
            m_picture.appendBinary(data);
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
    const bool closesDocument = state().document;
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
    case Destination::Picture:
        m_picture.appendHexDigit(byte);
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
        m_tables.defineRow(destination() == Destination::TableProperties, tableLevel(state().paragraph),
                           groupDepth());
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
void RtfReader::endPicture()
{
    if (state().character.hidden || !m_picture.isShown() || !m_builder.canShowPicture())
        return;
    QSize size;
    const QImage image = m_picture.decode(m_builder.picturePixelsLeft(), size);
    if (image.isNull())
        return;
    m_builder.countPicturePixels(qint64(size.width()) * size.height());
    m_builder.appendPicture(image, m_picture.shownSize(size));
    m_paragraphAtText = state().paragraph;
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
        m_tables.addParagraph(level, m_builder.takeParagraph(blockFormat(state().paragraph),
                                                             formatIndex(state().character)),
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
    flushRun();
    if (m_builder.paragraphLength() > 0)
        route(m_paragraphAtText);
    closeTables();
    m_builder.finish();
}

void RtfReader::commitFont()
{
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    if (!name.isEmpty())
        m_formats.addFont(m_fontNumber, name);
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
    const std::optional<QByteArray> content = RegularFile::read(fileName, largestRichTextFile, problem);
    if (!content && problem == RegularFile::Problem::TooLarge) {
        //: %1 is the instructions file, %2 the largest size read, in mebibytes (16)
        throw PlatformError(QCoreApplication::translate(
                                "RichTextReader", "Datei %1 ist zu groß: Eine Anleitung darf höchstens %2 MiB haben")
                                .arg(fileName)
                                .arg(largestRichTextFile / (1024 * 1024)));
    }
    // Missing or no regular file: each is a file that cannot be opened.
    if (!content)
        throw PlatformError(
            QCoreApplication::translate("RichTextReader", "Datei %1 kann nicht geöffnet werden").arg(fileName));
    readDocument(document, *content);
}

void readDocument(QTextDocument &document, const QByteArray &bytes)
{
    if (const qsizetype start = rtfStart(bytes); start >= 0)
        parseRichText(document, bytes.mid(start));
    else
        readPlainText(document, bytes);
}

void parseRichText(QTextDocument &document, const QByteArray &bytes)
{
    RtfReader(document, bytes).read();
}
