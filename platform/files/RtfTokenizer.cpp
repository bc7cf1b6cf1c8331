/*
 * Splits RTF bytes into tokens: group starts and ends, control words with their parameters,
 * control symbols and single text bytes. next() gives one token at a time, while takeBytes and
 * takePlainBytes hand out longer runs; all of them advance the same position in the current chunk.
 * available() loads the next chunk once that one is used up, so code that looks at a byte goes
 * through it or peek() first, and a token may lie across two chunks. Text bytes come out
 * undecoded, and the meaning of a word is looked up in a table by its name.
 */
#include "platform/files/RtfTokenizer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {
// Letters beyond this are read but not stored, which keeps readWord inside m_word. It must stay
// longer than the names in rtfWord's table, or those would be cut and never match.
constexpr std::size_t maximumWordLength = 32;

// Only ASCII letters count, whatever the locale, so a byte above 127 ends a control word.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether any of the eight bytes of word is byte.
bool holdsByte(std::uint64_t word, unsigned char byte)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    // The product repeats byte in all eight places, so the exclusive or leaves zero exactly where
    // word holds it.
    const std::uint64_t matched = word ^ (ones * byte);
    // Finds a zero byte: 0x00 less 1 borrows and sets its high bit, which the complement of 0x00
    // lets through. A byte such as 0x80 is held back by the complement, and one such as 0x06 gives
    // 0x05, with no high bit. A borrow can mark a higher byte wrongly, but only above a real zero,
    // so the yes or no answer is exact.
    return ((matched - ones) & ~matched & highs) != 0;
}

} // namespace

// Gives 0 to 15, or -1 for anything else, which readHexByte takes as the end of an escape.
int rtfHexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The lookup is exact and minds case, so \PAR is Unknown although its letters are read as a word.
// Several names can share one meaning; a caller that must tell them apart needs the token's word
// as well.
RtfWord rtfWord(std::string_view name)
{
    // Built once, at the first call. The keys are views of string literals, which last as long as
    // the program; a key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, RtfWord> words = {
        {"rtf", RtfWord::Rtf},
        {"deff", RtfWord::DefaultFont},
        {"fonttbl", RtfWord::FontTable},
        {"colortbl", RtfWord::ColourTable},
        {"bin", RtfWord::Binary},
        {"par", RtfWord::Paragraph},
        {"page", RtfWord::Paragraph},
        {"sect", RtfWord::Paragraph},
        {"line", RtfWord::Line},
        {"tab", RtfWord::Tab},
        {"u", RtfWord::Unicode},
        {"uc", RtfWord::FallbackLength},
        {"pard", RtfWord::ParagraphDefaults},
        {"plain", RtfWord::Plain},
        // Code pages: the document's, a font's (by its character set or its own).
        {"ansicpg", RtfWord::AnsiCodePage},
        {"mac", RtfWord::MacCharacterSet},
        {"pc", RtfWord::PcCharacterSet},
        {"pca", RtfWord::PcaCharacterSet},
        {"fcharset", RtfWord::FontCharacterSet},
        {"cpg", RtfWord::FontCodePage},
        {"af", RtfWord::AssociatedFont},
        // Writing direction.
        {"rtlpar", RtfWord::RightToLeftParagraph},
        {"ltrpar", RtfWord::LeftToRightParagraph},
        {"rtlch", RtfWord::RightToLeftCharacters},
        {"ltrch", RtfWord::LeftToRightCharacters},
        // Fields show their result; notes collect at the end.
        {"fldrslt", RtfWord::FieldResult},
        {"footnote", RtfWord::Footnote},
        {"chftn", RtfWord::FootnoteMark},
        {"b", RtfWord::Bold},
        {"i", RtfWord::Italic},
        {"ul", RtfWord::Underline},
        {"uld", RtfWord::Underline},
        {"uldb", RtfWord::Underline},
        {"uldash", RtfWord::Underline},
        {"ulth", RtfWord::Underline},
        {"ulw", RtfWord::Underline},
        {"ulwave", RtfWord::Underline},
        {"ulnone", RtfWord::UnderlineNone},
        {"strike", RtfWord::StrikeOut},
        {"striked", RtfWord::StrikeOut},
        {"v", RtfWord::Hidden},
        {"super", RtfWord::Superscript},
        {"sub", RtfWord::Subscript},
        {"nosupersub", RtfWord::NoSuperSub},
        {"fs", RtfWord::FontSize},
        {"f", RtfWord::Font},
        {"cf", RtfWord::Colour},
        {"highlight", RtfWord::Background},
        {"cb", RtfWord::Background},
        {"chcbpat", RtfWord::Background},
        {"red", RtfWord::Red},
        {"green", RtfWord::Green},
        {"blue", RtfWord::Blue},
        {"ql", RtfWord::AlignLeft},
        {"qc", RtfWord::AlignCentre},
        {"qr", RtfWord::AlignRight},
        {"qj", RtfWord::AlignJustify},
        {"li", RtfWord::LeftIndent},
        {"ri", RtfWord::RightIndent},
        {"fi", RtfWord::FirstIndent},
        {"sb", RtfWord::SpaceBefore},
        {"sa", RtfWord::SpaceAfter},
        {"tx", RtfWord::TabStop},
        {"deftab", RtfWord::DefaultTab},
        // Lists: the label as written, for readers without list tables.
        {"listtext", RtfWord::ListText},
        {"pntext", RtfWord::ListText},
        // Pictures: PNG and JPEG are shown, other kinds and the fallbacks skipped.
        {"shppict", RtfWord::ShapePicture},
        {"pict", RtfWord::Picture},
        // A shape's picture: its property pib.
        {"shp", RtfWord::Shape},
        {"shpinst", RtfWord::ShapeInstructions},
        {"sn", RtfWord::ShapePropertyName},
        {"sv", RtfWord::ShapePropertyValue},
        {"shprslt", RtfWord::SkippedDestination},
        {"shptxt", RtfWord::SkippedDestination},
        {"pngblip", RtfWord::PngBlip},
        {"jpegblip", RtfWord::JpegBlip},
        {"emfblip", RtfWord::EmfBlip},
        {"wmetafile", RtfWord::WindowsMetafile},
        {"macpict", RtfWord::MacPicture},
        {"pmmetafile", RtfWord::OtherBlip},
        {"dibitmap", RtfWord::Bitmap},
        {"wbitmap", RtfWord::Bitmap},
        {"picw", RtfWord::PictureWidth},
        {"pich", RtfWord::PictureHeight},
        {"picwgoal", RtfWord::PictureGoalWidth},
        {"pichgoal", RtfWord::PictureGoalHeight},
        {"picscalex", RtfWord::PictureScaleX},
        {"picscaley", RtfWord::PictureScaleY},
        // Tables.
        {"trowd", RtfWord::RowDefaults},
        {"trleft", RtfWord::RowLeft},
        {"cellx", RtfWord::CellRight},
        {"clbrdrt", RtfWord::CellBorderTop},
        {"clbrdrl", RtfWord::CellBorderLeft},
        {"clbrdrb", RtfWord::CellBorderBottom},
        {"clbrdrr", RtfWord::CellBorderRight},
        {"brdrnone", RtfWord::BorderNone},
        {"brdrnil", RtfWord::BorderNone},
        {"brdrw", RtfWord::BorderWidth},
        {"brdrcf", RtfWord::BorderColour},
        {"brdrs", RtfWord::BorderStyle},
        {"brdrth", RtfWord::BorderStyle},
        {"brdrdb", RtfWord::BorderStyle},
        {"brdrdot", RtfWord::BorderStyle},
        {"brdrdash", RtfWord::BorderStyle},
        {"brdrsh", RtfWord::BorderStyle},
        {"brdrhair", RtfWord::BorderStyle},
        {"brdrtriple", RtfWord::BorderStyle},
        {"intbl", RtfWord::InTable},
        {"itap", RtfWord::NestingLevel},
        {"cell", RtfWord::CellEnd},
        {"row", RtfWord::RowEnd},
        {"nestcell", RtfWord::NestedCellEnd},
        {"nestrow", RtfWord::NestedRowEnd},
        {"nesttableprops", RtfWord::NestedTableProperties},
        // Named characters.
        {"emdash", RtfWord::Character},
        {"endash", RtfWord::Character},
        {"bullet", RtfWord::Character},
        {"lquote", RtfWord::Character},
        {"rquote", RtfWord::Character},
        {"ldblquote", RtfWord::Character},
        {"rdblquote", RtfWord::Character},
        {"emspace", RtfWord::Character},
        {"enspace", RtfWord::Character},
        {"qmspace", RtfWord::Character},
        {"zwj", RtfWord::Character},
        {"zwnj", RtfWord::Character},
        // Destinations whose content is not part of the text.
        {"stylesheet", RtfWord::SkippedDestination},
        {"info", RtfWord::SkippedDestination},
        {"object", RtfWord::SkippedDestination},
        {"nonesttables", RtfWord::SkippedDestination},
        {"header", RtfWord::SkippedDestination},
        {"headerl", RtfWord::SkippedDestination},
        {"headerr", RtfWord::SkippedDestination},
        {"headerf", RtfWord::SkippedDestination},
        {"footer", RtfWord::SkippedDestination},
        {"footerl", RtfWord::SkippedDestination},
        {"footerr", RtfWord::SkippedDestination},
        {"footerf", RtfWord::SkippedDestination},
        {"ftnsep", RtfWord::SkippedDestination},
        {"ftnsepc", RtfWord::SkippedDestination},
        {"ftncn", RtfWord::SkippedDestination},
        {"aftnsep", RtfWord::SkippedDestination},
        {"aftnsepc", RtfWord::SkippedDestination},
        {"aftncn", RtfWord::SkippedDestination},
        {"listtable", RtfWord::SkippedDestination},
        {"listoverridetable", RtfWord::SkippedDestination},
        {"generator", RtfWord::SkippedDestination},
        {"fldinst", RtfWord::SkippedDestination},
        {"pn", RtfWord::SkippedDestination},
        {"revtbl", RtfWord::SkippedDestination},
        {"filetbl", RtfWord::SkippedDestination},
        {"rsidtbl", RtfWord::SkippedDestination},
        {"xmlnstbl", RtfWord::SkippedDestination},
        {"themedata", RtfWord::SkippedDestination},
        {"colorschememapping", RtfWord::SkippedDestination},
        {"latentstyles", RtfWord::SkippedDestination},
        {"datastore", RtfWord::SkippedDestination},
        {"bkmkstart", RtfWord::SkippedDestination},
        {"bkmkend", RtfWord::SkippedDestination},
        {"xe", RtfWord::SkippedDestination},
        {"tc", RtfWord::SkippedDestination},
        {"template", RtfWord::SkippedDestination},
        {"nonshppict", RtfWord::SkippedDestination},
        {"annotation", RtfWord::SkippedDestination},
        {"atnid", RtfWord::SkippedDestination},
        {"atnauthor", RtfWord::SkippedDestination},
        {"author", RtfWord::SkippedDestination},
        {"operator", RtfWord::SkippedDestination},
        {"title", RtfWord::SkippedDestination},
        {"subject", RtfWord::SkippedDestination},
        {"keywords", RtfWord::SkippedDestination},
        {"comment", RtfWord::SkippedDestination},
        {"doccomm", RtfWord::SkippedDestination},
        {"company", RtfWord::SkippedDestination},
        {"creatim", RtfWord::SkippedDestination},
        {"revtim", RtfWord::SkippedDestination},
        {"printim", RtfWord::SkippedDestination},
        {"buptim", RtfWord::SkippedDestination},
    };
    const auto found = words.find(name);
    return found == words.end() ? RtfWord::Unknown : found->second;
}

// Names that rtfWord gives as Character need an entry here too, or they come out as U+FFFD, the
// replacement character.
char32_t rtfNamedCharacter(std::string_view name)
{
    static const std::unordered_map<std::string_view, char32_t> characters = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
    };
    const auto found = characters.find(name);
    return found == characters.end() ? char32_t(0xFFFD) : found->second;
}

// Reads nothing yet: start becomes the chunk's start, and the first request for a byte loads the
// data.
RtfTokenizer::RtfTokenizer(ByteWindow &source, qint64 start)
    : m_source(source)
    , m_chunkStart(start)
{
}

// Whether a byte is there at the position, reading the source on as needed.
bool RtfTokenizer::available()
{
    if (m_position < m_chunkLength)
        return true;
    // Once the source has ended or failed it is not asked again, so repeated calls at the end stay
    // cheap and give the same answer.
    if (m_ended)
        return false;
    // The next chunk begins right after the current one. The last is shorter than chunkSize, and
    // at the end of the source the length is 0, which leaves bytes null.
    const qint64 start = m_chunkStart + qint64(m_chunkLength);
    const qint64 length = std::min(chunkSize, m_source.size() - start);
    const uchar *bytes = length > 0 ? m_source.bytes(start, length) : nullptr;
    if (bytes == nullptr) {
        m_ended = true; // the end, or a file cut short
        return false;
    }
    m_chunkStart = start;
    m_chunk = reinterpret_cast<const char *>(bytes);
    m_chunkLength = std::size_t(length);
    m_position = 0;
    return true;
}

int RtfTokenizer::peek()
{
    // The cast keeps byte 0xFF at 255; as a signed char it would be -1 and look like the end.
    return available() ? static_cast<unsigned char>(m_chunk[m_position]) : -1;
}

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    // This minus was read past by readWord, so it must come out before anything that follows it.
    if (m_pendingMinus) {
        m_pendingMinus = false;
        token.kind = RtfToken::Kind::Byte;
        token.byte = '-';
        return token;
    }
    while (available()) {
        const char c = m_chunk[m_position++];
        switch (c) {
        case '{':
            token.kind = RtfToken::Kind::GroupStart;
            return token;
        case '}':
            token.kind = RtfToken::Kind::GroupEnd;
            return token;
        // Bare line breaks and zero bytes are not text in RTF and make no token. After a backslash
        // they do not come here: readControl returns them as a control symbol.
        case '\r':
        case '\n':
        case '\0':
            break;
        case '\\':
            // When readControl fails, the loop goes on with the byte after what it consumed. For
            // \'zz that makes both z's text; at the end of the input the loop stops and End is
            // returned.
            if (readControl(token))
                return token;
            break;
        default:
            token.kind = RtfToken::Kind::Byte;
            token.byte = static_cast<unsigned char>(c);
            return token;
        }
    }
    token.kind = RtfToken::Kind::End;
    return token;
}

// Takes raw bytes, braces and backslashes included, as binary data needs. One call stops at the
// end of the chunk: with 4 bytes left there, a count of 10 returns 4, and the caller asks again
// for the other 6. An empty view means that the input has ended or that count was not positive.
// The view points into the chunk and copies nothing.
std::string_view RtfTokenizer::takeBytes(qint64 count)
{
    if (count <= 0 || !available())
        return {};
    const std::size_t start = m_position;
    m_position += std::size_t(std::min(count, qint64(m_chunkLength - m_position)));
    return {m_chunk + start, m_position - start};
}

// A faster way through text than one token for each byte. Unlike next(), it leaves line breaks and
// zero bytes in the run, so the caller has to skip them. An empty view need not mean the end: a
// brace, a backslash or a waiting minus may come next, and next() must then be called to move on.
std::string_view RtfTokenizer::takePlainBytes()
{
    if (m_pendingMinus || !available())
        return {};
    const std::size_t start = m_position;
    // Eight bytes at a time while none of them is a brace or a backslash.
    while (m_position + sizeof(std::uint64_t) <= m_chunkLength) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, since the position need not be aligned
        // for a 64-bit integer.
        std::memcpy(&word, m_chunk + m_position, sizeof word);
        if (holdsByte(word, '{') || holdsByte(word, '}') || holdsByte(word, '\\'))
            break;
        m_position += sizeof word;
    }
    // Finds the exact end, which the loop above cannot tell, and covers the last bytes of a chunk
    // when fewer than eight remain. With ten letters before a backslash, the first loop takes 8
    // and this one 2.
    while (m_position < m_chunkLength) {
        const char c = m_chunk[m_position];
        if (c == '{' || c == '}' || c == '\\')
            break;
        ++m_position;
    }
    return {m_chunk + start, m_position - start};
}

// After a backslash; false when it leads to nothing (end of input, bad escape).
bool RtfTokenizer::readControl(RtfToken &token)
{
    // Looks without consuming, because readWord expects to start at the first letter. It also
    // loads the next chunk when the backslash was the last byte of this one.
    const int c = peek();
    if (c < 0)
        return false;
    if (isLetter(char(c))) {
        readWord(token);
        return true;
    }
    ++m_position;
    switch (c) {
    case '\'':
        return readHexByte(token);
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslashes become text bytes, so they do not open or close a group.
        token.kind = RtfToken::Kind::Byte;
        token.byte = static_cast<unsigned char>(c);
        return true;
    default:
        token.kind = RtfToken::Kind::ControlSymbol;
        token.symbol = char(c);
        return true;
    }
}

// Letters, then an optional parameter of an optional '-' and digits, then
// one delimiting space that belongs to the word.
void RtfTokenizer::readWord(RtfToken &token)
{
    std::size_t length = 0;
    // The letters are copied because a word may begin in one chunk and end in the next. Those
    // beyond the limit are still consumed, or they would show up as text.
    for (int c = peek(); c >= 0 && isLetter(char(c)); c = peek()) {
        if (length < maximumWordLength)
            m_word[length++] = char(c);
        ++m_position;
    }
    token.kind = RtfToken::Kind::ControlWord;
    // The view is of m_word, which the next control word overwrites; a caller that needs the name
    // for longer must copy it.
    token.word = std::string_view(m_word.data(), length);
    token.meaning = rtfWord(token.word);

    bool negative = false;
    if (peek() == '-') {
        // A minus belongs to the word only before a digit; else it is text,
        // the next token.
        ++m_position;
        const int after = peek();
        negative = after >= 0 && isDigit(char(after));
        if (!negative) {
            // The minus cannot be put back by moving the position, since looking at the byte after
            // it may have loaded a new chunk. Returning here also leaves a space after the minus
            // in the text: \b- x gives the word, then a minus, a space and x.
            m_pendingMinus = true;
            return;
        }
    }
    if (const int first = peek(); first >= 0 && isDigit(char(first))) {
        long long value = 0;
        for (int c = first; c >= 0 && isDigit(char(c)); c = peek()) {
            // Capped at each digit, so any number of digits stays in range: INT_MAX times 10 plus
            // 9 still fits a long long, and the negated cap fits an int.
            value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
            ++m_position;
        }
        // Tells \b0 from a plain \b, where no number was written.
        token.hasParameter = true;
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    // Only one space is dropped; a second one is text. It is consumed after a parameter too, so
    // \li-720 x gives -720 and then x.
    if (peek() == ' ')
        ++m_position;
}

// \'hh: two hex digits; a cut-off or invalid escape keeps what digits it has.
bool RtfTokenizer::readHexByte(RtfToken &token)
{
    int value = 0;
    int digits = 0;
    // Each peek may cross into the next chunk. \'e9 gives 14 * 16 + 9 = 233, while \'4z gives 4
    // and leaves the z to be read as text.
    for (int c = peek(); digits < 2 && c >= 0; c = peek()) {
        const int digit = rtfHexDigit(char(c));
        if (digit < 0)
            break;
        value = value * 16 + digit;
        ++digits;
        ++m_position;
    }
    // Without a digit the token is untouched, and next() goes on to fill it from the bytes that
    // follow.
    if (digits == 0)
        return false;
    token.kind = RtfToken::Kind::Byte;
    token.byte = static_cast<unsigned char>(value);
    return true;
}
