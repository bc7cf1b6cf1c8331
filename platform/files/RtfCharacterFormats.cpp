/*
 * Turns the character formatting of an RTF group into formats of the rich text builder and hands
 * out their indices. A state holds only numbers, so the font and colour tables must be filled
 * before text is formatted with them. formatIndex first asks a cache keyed by the whole state; on
 * a miss the state passes the font limit, becomes a QTextCharFormat and is added to the builder.
 * Emptying either table empties that cache too, since the same numbers may then mean another font
 * or colour.
 */
#include "platform/files/RtfCharacterFormats.h"

#include "platform/files/RichTextBuilder.h"

#include <QStringList>

#include <functional>

namespace {

constexpr int maximumTableEntries = 4096;
constexpr std::size_t maximumFonts = 64; // families, sizes and styles together

} // namespace

// Leaves out associatedFont and rightToLeft: states that differ only there share a hash, and
// operator== still tells them apart.
std::size_t RtfCharacterFormats::StateHash::operator()(const RtfCharacterState &c) const
{
    std::size_t hash = std::hash<int>()(c.font);
    for (const int part :
         {c.halfPoints, c.colour, c.background, c.vertical,
          int(c.bold) | int(c.italic) << 1 | int(c.underline) << 2 | int(c.strikeOut) << 3 | int(c.hidden) << 4})
        hash = hash * 31 + std::hash<int>()(part);
    return hash;
}

RtfCharacterFormats::RtfCharacterFormats(RichTextBuilder &builder)
    : m_builder(builder)
{
}

// m_fontsShown stays, so fonts shown under an earlier table still count towards the limit.
void RtfCharacterFormats::clearFonts()
{
    m_fonts.clear();
    m_formatIndices.clear();
}

void RtfCharacterFormats::clearColours()
{
    m_colours.clear();
    m_formatIndices.clear();
}

void RtfCharacterFormats::addFont(int number, const QString &name)
{
    // A full table still takes a new name for a number it already holds.
    if (m_fonts.size() < maximumTableEntries || m_fonts.contains(number))
        m_fonts.insert(number, name);
}

void RtfCharacterFormats::addColour(const QColor &colour)
{
    // Invalid colours are stored as well, because a colour's number is its position in the list.
    if (m_colours.size() < maximumTableEntries)
        m_colours.append(colour);
}

QColor RtfCharacterFormats::colour(int index) const
{
    return index >= 0 && index < m_colours.size() ? m_colours.at(index) : QColor();
}

int RtfCharacterFormats::codeFont(const RtfCharacterState &character) const
{
    return character.rightToLeft && character.associatedFont >= 0 ? character.associatedFont : character.font;
}

int RtfCharacterFormats::formatIndex(const RtfCharacterState &character)
{
    if (const auto found = m_formatIndices.find(character); found != m_formatIndices.end())
        return found->second;
    const int index = m_builder.addFormat(charFormat(withinFontLimit(character)));
    // The key is the state as asked for, not the one withinFontLimit returned, so a replaced font
    // is found at once next time.
    m_formatIndices.emplace(character, index);
    return index;
}

// The first use of a font costs the layout a font engine of its own, found
// through fontconfig (up to 2 ms: a file of all 397 sizes took 0.7 s).
RtfCharacterState RtfCharacterFormats::withinFontLimit(RtfCharacterState character)
{
    const auto fontOf = [this](const RtfCharacterState &c) {
        // Compares family names, not font numbers: two numbers with the same name count as one
        // font.
        return std::tuple(m_fonts.value(c.font), c.halfPoints, c.bold, c.italic, c.vertical);
    };
    if (m_fontsShown.size() >= maximumFonts && !m_fontsShown.contains(fontOf(character))) {
        character.font = m_defaultFont;
        character.halfPoints = RtfCharacterState::defaultHalfPoints;
    }
    m_fontsShown.insert(fontOf(character));
    return character;
}

QTextCharFormat RtfCharacterFormats::charFormat(const RtfCharacterState &character) const
{
    QTextCharFormat format;
    format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(character.italic);
    format.setFontUnderline(character.underline);
    format.setFontStrikeOut(character.strikeOut);
    // Dividing by 2.0 keeps the halves: 21 half points give 10.5 points.
    format.setFontPointSize(character.halfPoints / 2.0);
    const QString family = m_fonts.value(character.font);
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    if (const QColor text = colour(character.colour); text.isValid())
        format.setForeground(text);
    // A white background is none: TextEdit gives every text one on the
    // white page, and the box's own shows.
    if (const QColor background = colour(character.background); background.isValid() && background != Qt::white)
        format.setBackground(background);
    if (character.vertical > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (character.vertical < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return format;
}
