/*
 * Turns the character codes of two symbol fonts into Unicode through fixed tables. symbolFontNamed
 * classifies a family name, and its result tells symbolFontCharacter which table applies. A code
 * is first reduced to one byte and then looked up; in both fonts a miss yields U+FFFD, while input
 * that is no such code passes through unchanged.
 */
#include "platform/files/SymbolFont.h"

#include <array>
#include <utility>

namespace {

constexpr char32_t unknown = 0xFFFD;

// Symbol's Greek letters at the Latin ones.
constexpr std::array<char16_t, 26> symbolCapitals = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ',
};
// Indexed by the letter's distance from 'a', so the order must stay: 'j' is entry 9 and gives ϕ,
// 'v' is entry 21 and gives ϖ.
constexpr std::array<char16_t, 26> symbolSmall = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ',
};

// Symbol's other codes that lists and texts use.
constexpr std::array<std::pair<unsigned char, char16_t>, 14> symbolOthers = {{
    {0x2D, u'−'},
    {0xA7, u'♣'},
    {0xA8, u'♦'},
    {0xA9, u'♥'},
    {0xAA, u'♠'},
    {0xAE, u'→'},
    {0xB0, u'°'},
    {0xB1, u'±'},
    {0xB4, u'×'},
    {0xB7, u'•'},
    {0xB8, u'÷'},
    {0xD8, u'¬'},
    {0xDE, u'⇒'},
    {0xE0, u'◊'},
}};

// Wingdings' bullets, check marks and faces.
constexpr std::array<std::pair<unsigned char, char16_t>, 13> wingdings = {{
    {0x4A, u'☺'},
    {0x4C, u'☹'},
    {0x6C, u'●'},
    {0x6E, u'■'},
    {0x6F, u'□'},
    {0x71, u'❑'},
    {0x75, u'◆'},
    {0x76, u'❖'},
    {0x9F, u'•'},
    {0xA7, u'▪'},
    {0xD8, u'➢'},
    {0xFB, u'✗'},
    {0xFC, u'✓'},
}};

template <std::size_t N>
char32_t lookUp(const std::array<std::pair<unsigned char, char16_t>, N> &table, unsigned char code)
{
    for (const auto &[from, to] : table) {
        if (from == code)
            return to;
    }
    return unknown;
}

char32_t symbolCharacter(unsigned char code)
{
    if (code >= 'A' && code <= 'Z')
        return symbolCapitals[code - 'A'];
    if (code >= 'a' && code <= 'z')
        return symbolSmall[code - 'a'];
    // Must come before the range test below: 0x2D is printable ASCII too and would otherwise stay
    // a hyphen instead of the minus sign.
    if (const char32_t other = lookUp(symbolOthers, code); other != unknown)
        return other;
    // Digits, blanks and most punctuation are themselves.
    return code >= 0x20 && code < 0x7F ? char32_t(code) : unknown;
}

} // namespace

SymbolFont symbolFontNamed(const QString &family)
{
    const QString name = family.trimmed();
    if (name.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0)
        return SymbolFont::Symbol;
    if (name.compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0)
        return SymbolFont::Wingdings;
    return SymbolFont::None;
}

char32_t symbolFontCharacter(SymbolFont font, char32_t c)
{
    if (font == SymbolFont::None)
        return c;
    // A bullet stored as U+F0B7 becomes 0xB7 here.
    if (c >= 0xF000 && c <= 0xF0FF)
        c -= 0xF000;
    // Beyond one byte it is ordinary Unicode; the cast below would cut U+2022 down to 0x22.
    if (c > 0xFF)
        return c;
    // The Wingdings table lacks both and would give U+FFFD.
    if (c == ' ' || c == '\t')
        return c;
    const auto code = static_cast<unsigned char>(c);
    return font == SymbolFont::Symbol ? symbolCharacter(code) : lookUp(wingdings, code);
}
