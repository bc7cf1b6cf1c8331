#pragma once

#include <QByteArray>

#include <string_view>

// One lexical unit of RTF source.
struct RtfToken
{
    enum class Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, Byte };

    Kind kind = Kind::End;
    std::string_view word;     // ControlWord: its letters, at most 32
    bool hasParameter = false; // ControlWord
    int parameter = 0;         // ControlWord: saturated to the int range
    char symbol = 0;           // ControlSymbol: the character after the backslash
    unsigned char byte = 0;    // Byte: a text byte, literal or from \'hh, \\, \{, \}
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

    // Passes over the raw data of \binN, as much of it as there is.
    void skipBytes(qint64 count);

private:
    bool readControl(RtfToken &token);
    void readWord(RtfToken &token);
    bool readHexByte(RtfToken &token);

    std::string_view m_source;
    std::size_t m_position = 0;
};
