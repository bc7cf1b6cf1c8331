#pragma once

#include <QByteArray>

#include <string_view>

// The value of a hexadecimal digit as RTF writes them (\'hh, picture data),
// or -1 for any other character.
int rtfHexDigit(char c);

// The control words the reader acts on; all others are Unknown.
enum class RtfWord {
    Unknown,
    Rtf, DefaultFont, FontTable, ColourTable, SkippedDestination, Binary,
    Paragraph, Line, Tab, Character, Unicode, FallbackLength,
    ParagraphDefaults, Plain,
    Bold, Italic, Underline, UnderlineNone, StrikeOut, Hidden, Superscript, Subscript, NoSuperSub,
    FontSize, Font, Colour, Background, Red, Green, Blue,
    AlignLeft, AlignCentre, AlignRight, AlignJustify,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter, TabStop, DefaultTab,
    ListText, ShapePicture, Shape, ShapeInstructions, ShapePropertyName, ShapePropertyValue,
    Picture, PngBlip, JpegBlip, OtherBlip,
    PictureWidth, PictureHeight, PictureGoalWidth, PictureGoalHeight, PictureScaleX, PictureScaleY,
    RowDefaults, RowLeft, CellRight, CellBorderTop, CellBorderLeft, CellBorderBottom, CellBorderRight,
    BorderNone, BorderStyle, BorderWidth, BorderColour,
    InTable, NestingLevel, CellEnd, RowEnd, NestedCellEnd, NestedRowEnd, NestedTableProperties,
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

// Splits RTF source into tokens. Line ends and NUL bytes in the source carry
// no meaning and are dropped; a backslash before a line end becomes the
// control symbol '\n' or '\r' (a paragraph mark). Any byte sequence gives a
// finite stream of tokens ending in Kind::End.
class RtfTokenizer
{
public:
    // The bytes must outlive the tokenizer.
    explicit RtfTokenizer(const QByteArray &bytes);

    RtfToken next();

    // The raw data of \binN, as much of it as there is, passed over.
    std::string_view takeBytes(qint64 count);

private:
    bool readControl(RtfToken &token);
    void readWord(RtfToken &token);
    bool readHexByte(RtfToken &token);

    std::string_view m_source;
    std::size_t m_position = 0;
};
