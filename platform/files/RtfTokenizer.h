#pragma once

#include "platform/files/ByteWindow.h"

#include <QByteArray>

#include <array>

#include <string_view>

// The value of a hexadecimal digit as RTF writes them (\'hh, picture data),
// or -1 for any other character.
int rtfHexDigit(char c);

// The control words the reader acts on; all others are Unknown.
enum class RtfWord {
    Unknown,
    Rtf,
    DefaultFont,
    FontTable,
    ColourTable,
    SkippedDestination,
    Binary,
    Paragraph,
    Line,
    Tab,
    Character,
    Unicode,
    FallbackLength,
    ParagraphDefaults,
    Plain,
    AnsiCodePage,
    MacCharacterSet,
    PcCharacterSet,
    PcaCharacterSet,
    FontCharacterSet,
    FontCodePage,
    AssociatedFont,
    RightToLeftParagraph,
    LeftToRightParagraph,
    RightToLeftCharacters,
    LeftToRightCharacters,
    FieldResult,
    Footnote,
    FootnoteMark,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    StrikeOut,
    Hidden,
    Superscript,
    Subscript,
    NoSuperSub,
    FontSize,
    Font,
    Colour,
    Background,
    Red,
    Green,
    Blue,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    DefaultTab,
    ListText,
    ShapePicture,
    Shape,
    ShapeInstructions,
    ShapePropertyName,
    ShapePropertyValue,
    Picture,
    PngBlip,
    JpegBlip,
    EmfBlip,
    WindowsMetafile,
    MacPicture,
    Bitmap,
    OtherBlip,
    PictureWidth,
    PictureHeight,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    RowDefaults,
    RowLeft,
    CellRight,
    CellBorderTop,
    CellBorderLeft,
    CellBorderBottom,
    CellBorderRight,
    BorderNone,
    BorderStyle,
    BorderWidth,
    BorderColour,
    InTable,
    NestingLevel,
    CellEnd,
    RowEnd,
    NestedCellEnd,
    NestedRowEnd,
    NestedTableProperties,
};

// The meaning of a control word's letters.
RtfWord rtfWord(std::string_view name);

// The character that a word of kind Character (\emdash, \bullet ...) stands for.
char32_t rtfNamedCharacter(std::string_view name);

// One lexical unit of RTF source.
struct RtfToken
{
    enum class Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, Byte };

    Kind kind = Kind::End;
    std::string_view word;              // ControlWord: its letters, at most 32
    RtfWord meaning = RtfWord::Unknown; // ControlWord
    bool hasParameter = false;          // ControlWord
    int parameter = 0;                  // ControlWord: saturated to the int range
    char symbol = 0;                    // ControlSymbol: the character after the backslash
    unsigned char byte = 0;             // Byte: a text byte, literal or from \'hh, \\, \{, \}
};

// Splits RTF source into tokens, read through a window so that a large file
// streams past without being held. Line ends and NUL bytes in the source
// carry no meaning and are dropped; a backslash before a line end becomes
// the control symbol '\n' or '\r' (a paragraph mark). Any byte sequence, and
// a file cut short while it is read, gives a finite stream of tokens ending
// in Kind::End.
class RtfTokenizer
{
public:
    // How much of the source the window holds at a time.
    static constexpr qint64 chunkSize = qint64(1) << 20;

    // Reads from start on; the window must outlive the tokenizer.
    explicit RtfTokenizer(ByteWindow &source, qint64 start = 0);

    // A token; its word is valid until the next call.
    RtfToken next();

    // Part of the raw data of \binN, at most count bytes, valid until the
    // next call; empty at the end of the source.
    std::string_view takeBytes(qint64 count);
    // The bytes up to the next brace or backslash, or part of them (valid
    // until the next call), line ends included: content that is not text,
    // taken or passed over at once. Empty when a brace or backslash or the
    // end comes next.
    std::string_view takePlainBytes();

private:
    bool available();
    int peek();
    bool readControl(RtfToken &token);
    void readWord(RtfToken &token);
    bool readHexByte(RtfToken &token);

    ByteWindow &m_source;
    qint64 m_chunkStart = 0;
    const char *m_chunk = nullptr;
    std::size_t m_chunkLength = 0;
    std::size_t m_position = 0;  // in the chunk
    bool m_ended = false;        // the source ended or could not be read further
    bool m_pendingMinus = false; // a minus after a word that takes no parameter
    std::array<char, 32> m_word{};
};
