#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

struct UConverter;

// A code page of Windows or macOS as RTF names them (\ansicpg, \cpg, a font's
// \fcharset), read through ICU's converters: single bytes through a table
// made once, double-byte code pages (932, 936, 949, 950) a lead byte and its
// trail byte together. A code page ICU does not know reads as Windows-1252.
class CodePage
{
public:
    static constexpr int windowsLatin = 1252;
    static constexpr int macRoman = 10000;
    static constexpr int latin9 = 28605; // ISO-8859-15
    static constexpr char32_t replacement = 0xFFFD;

    explicit CodePage(int number);
    ~CodePage();
    CodePage(const CodePage &) = delete;
    CodePage &operator=(const CodePage &) = delete;

    // The code page of an RTF font character set (\fcharset); 0 for the
    // document's own (1, the default, and those without a code page).
    static int ofCharacterSet(int characterSet);

    // Bytes in the code page.
    QString decode(QByteArrayView bytes);

    // Whether the byte begins a character of two bytes.
    bool isLeadByte(unsigned char byte) const { return m_single[byte] == leadMark; }
    // The character of one byte; replacement where the code page has none.
    char32_t single(unsigned char byte) const { return isLeadByte(byte) ? replacement : m_single[byte]; }
    // The characters of a lead byte and the byte after it (two when the
    // second does not belong to the first), as many as there are.
    std::pair<std::array<char32_t, 2>, int> pair(unsigned char lead, unsigned char trail);

private:
    static constexpr char32_t leadMark = 0xFFFFFFFF;

    UConverter *m_converter = nullptr;
    std::array<char32_t, 256> m_single{};
    std::unordered_map<unsigned, std::pair<std::array<char32_t, 2>, int>> m_pairs; // read so far
};

// The code pages a document uses, each opened once.
class CodePages
{
public:
    CodePage &get(int number);

private:
    std::unordered_map<int, std::unique_ptr<CodePage>> m_pages;
};
