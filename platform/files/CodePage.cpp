/*
 * Turns bytes of a code page into Unicode characters through ICU. The constructor asks the
 * converter about each of the 256 byte values once, so that single and isLeadByte later only read
 * a table. Lead bytes are marked in that table; pair converts them with their trail byte on demand
 * and remembers the answer. decode walks a byte string and picks between the two. CodePages hands
 * out the pages by number, after folding numbers outside a fixed list into Windows-1252.
 */
#include "platform/files/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <string>

namespace {

// The names ICU knows them by; others are tried as "windows-N" and "cpN".
const char *knownName(int number)
{
    switch (number) {
    case 932:
        return "windows-31j";
    case CodePage::macRoman:
        return "macintosh";
    case CodePage::latin9:
        return "ISO-8859-15";
    case 10006:
        return "x-mac-greek";
    case 10007:
        return "x-mac-cyrillic";
    case 10029:
        return "x-mac-centraleurroman";
    case 10081:
        return "x-mac-turkish";
    default:
        return nullptr;
    }
}

// The code pages Windows and macOS writers use; any other number reads as
// Windows-1252, so that a file cannot open converters without end.
bool isWritersCodePage(int number)
{
    switch (number) {
    case 437:
    case 737:
    case 775:
    case 850:
    case 852:
    case 855:
    case 857:
    case 860:
    case 861:
    case 862:
    case 863:
    case 864:
    case 865:
    case 866:
    case 869:
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
    case CodePage::latin9:
    case CodePage::macRoman:
    case 10006:
    case 10007:
    case 10029:
    case 10081:
        return true;
    default:
        return false;
    }
}

UConverter *openConverter(int number)
{
    if (!isWritersCodePage(number))
        return nullptr;
    UErrorCode error = U_ZERO_ERROR;
    if (const char *name = knownName(number)) {
        UConverter *converter = ucnv_open(name, &error);
        return U_SUCCESS(error) ? converter : nullptr;
    }
    // For 437 this tries "windows-437", then "cp437". The error is cleared before each try because
    // ICU calls do nothing when handed a code that already says failure.
    for (const std::string &name : {"windows-" + std::to_string(number), "cp" + std::to_string(number)}) {
        error = U_ZERO_ERROR;
        UConverter *converter = ucnv_open(name.c_str(), &error);
        if (U_SUCCESS(error))
            return converter;
    }
    return nullptr;
}

// The characters of bytes, as many as fit: two UTF-16 units make one where
// they are a surrogate pair.
std::pair<std::array<char32_t, 2>, int> convert(UConverter *converter, const char *bytes, int length, UErrorCode &error)
{
    std::array<UChar, 8> units{};
    const int count = ucnv_toUChars(converter, units.data(), int(units.size()), bytes, length, &error);
    std::pair<std::array<char32_t, 2>, int> result{{}, 0};
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING)
        return result;
    // U16_NEXT moves i on by one unit, or by two for a surrogate pair, so the loop has no step of
    // its own. It stops at two characters, all that the result can hold.
    for (int i = 0; i < count && result.second < 2;) {
        char32_t c = 0;
        U16_NEXT(units.data(), i, count, c);
        result.first[std::size_t(result.second++)] = c;
    }
    return result;
}

// Whether the converter keeps the byte for the one after it: a lead byte.
bool waitsForMore(UConverter *converter, char byte)
{
    // A byte still held from an earlier call would pair up with this one and hide that it is a
    // lead byte. The reset at the end likewise keeps this byte out of the next conversion.
    ucnv_resetToUnicode(converter);
    std::array<UChar, 4> units{};
    UChar *target = units.data();
    const char *source = &byte;
    UErrorCode error = U_ZERO_ERROR;
    // Flush is false, so an incomplete character is held back without an error. Success with
    // nothing written therefore means that the converter waits for a trail byte.
    ucnv_toUnicode(converter, &target, units.data() + units.size(), &source, &byte + 1, nullptr, false, &error);
    const bool waits = U_SUCCESS(error) && target == units.data();
    ucnv_resetToUnicode(converter);
    return waits;
}

} // namespace

CodePage::CodePage(int number)
{
    m_converter = openConverter(number);
    if (m_converter == nullptr) {
        m_converter = openConverter(windowsLatin);
        if (m_converter == nullptr) { // ICU without its data: Latin-1
            // Each byte becomes the character of the same number, 0xE9 giving U+00E9. No entry is
            // a lead mark here, and m_converter stays null, which pair and the destructor check
            // for.
            for (std::size_t i = 0; i < m_single.size(); ++i)
                m_single[i] = char32_t(i);
            return;
        }
    }
    const bool doubleByte = ucnv_getMaxCharSize(m_converter) > 1;
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        if (doubleByte && waitsForMore(m_converter, c)) {
            m_single[std::size_t(byte)] = leadMark;
            continue;
        }
        UErrorCode error = U_ZERO_ERROR;
        const auto [characters, count] = convert(m_converter, &c, 1, error);
        // A byte must give exactly one character to enter the table. U+001A counts only for byte
        // 0x1A itself; from another byte it is taken as a sign that the code page has no character
        // there.
        if (count == 1 && !(characters[0] == 0x1A && byte != 0x1A))
            m_single[std::size_t(byte)] = characters[0];
        else
            m_single[std::size_t(byte)] = replacement;
    }
}

CodePage::~CodePage()
{
    if (m_converter != nullptr)
        ucnv_close(m_converter);
}

// The 0 returned for other sets is no code page number: given to CodePages::get it would yield
// Windows-1252, so the caller has to put the document's own number in its place first.
int CodePage::ofCharacterSet(int characterSet)
{
    switch (characterSet) {
    case 0:
        return windowsLatin;
    case 77:
        return macRoman;
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 134:
        return 936; // GB 2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Central European
    case 254:
        return 437; // PC 437
    case 255:
        return 850; // OEM
    default:
        return 0; // the document's
    }
}

std::pair<std::array<char32_t, 2>, int> CodePage::pair(unsigned char lead, unsigned char trail)
{
    // Both bytes go into one key, so lead 0x83 and trail 0x41 are kept under 0x8341.
    const unsigned key = unsigned(lead) << 8 | trail;
    if (const auto found = m_pairs.find(key); found != m_pairs.end())
        return found->second;
    const char bytes[2] = {char(lead), char(trail)};
    UErrorCode error = U_ZERO_ERROR;
    auto result = m_converter != nullptr ? convert(m_converter, bytes, 2, error)
                                         : std::pair<std::array<char32_t, 2>, int>{{}, 0};
    // A failed conversion becomes one replacement character, so callers get at least one. It is
    // remembered like the others and not tried again.
    if (result.second == 0)
        result = {{replacement, 0}, 1};
    // Bounded: a document holds few distinct characters of this kind, and
    // at most 65536.
    m_pairs.emplace(key, result);
    return result;
}

// In code page 932 the bytes 41 83 41 give two characters: "A" from the table, then U+30A2 from
// the pair. The trail byte is skipped by the ++i inside the call, so it is not read a second time
// as a letter. A lead byte at the very end has no partner and becomes a replacement character.
QString CodePage::decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto append = [&text](char32_t c) { text.append(QChar::fromUcs4(c)); };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!isLeadByte(byte)) {
            append(single(byte));
        } else if (i + 1 < bytes.size()) {
            const auto [characters, count] = pair(byte, static_cast<unsigned char>(bytes[++i]));
            for (int c = 0; c < count; ++c)
                append(characters[std::size_t(c)]);
        } else {
            append(replacement);
        }
    }
    return text;
}

CodePage &CodePages::get(int number)
{
    // Done before the lookup, so that all numbers outside the list share the one entry for
    // Windows-1252 and the map cannot outgrow the list.
    if (!isWritersCodePage(number))
        number = CodePage::windowsLatin;
    // Entries are not removed, so a returned reference holds as long as the CodePages object does.
    std::unique_ptr<CodePage> &page = m_pages[number];
    if (!page)
        page = std::make_unique<CodePage>(number);
    return *page;
}
