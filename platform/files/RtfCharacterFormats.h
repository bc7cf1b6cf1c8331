#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <cstddef>
#include <set>
#include <tuple>
#include <unordered_map>

class RichTextBuilder;

// The character formatting of RTF as the reader keeps it for a group
// (\plain resets it): numbers into the font and colour tables.
struct RtfCharacterState
{
    static constexpr int defaultHalfPoints = 24;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int halfPoints = defaultHalfPoints;
    int font = 0;
    int associatedFont = -1; // \af: the font of right-to-left text (\rtlch)
    bool rightToLeft = false;
    int colour = -1;     // none given: the box's own
    int background = -1; // none given: no background

    bool operator==(const RtfCharacterState &) const = default;
};

// The font and colour tables of an RTF document, and the character formats
// its text shows in: each formatting is made into a format of the builder
// once and reused. A document shows at most 64 fonts (families, sizes and
// styles together): text in any further one gets the default family and
// size, in its own style. The tables keep at most 4096 entries each.
class RtfCharacterFormats
{
public:
    explicit RtfCharacterFormats(RichTextBuilder &builder);

    // A table begins anew; the formats made so far are made again.
    void clearFonts();
    void clearColours();
    void addFont(int number, const QString &name);
    void addColour(const QColor &colour); // an invalid one: the automatic colour
    void setDefaultFont(int number) { m_defaultFont = number; }
    int defaultFont() const { return m_defaultFont; }

    // The colour of an entry of the table; invalid for none.
    QColor colour(int index) const;
    // The font whose code page the text's bytes are in.
    int codeFont(const RtfCharacterState &character) const;
    // The builder's format for the formatting.
    int formatIndex(const RtfCharacterState &character);

private:
    struct StateHash
    {
        std::size_t operator()(const RtfCharacterState &c) const;
    };

    RtfCharacterState withinFontLimit(RtfCharacterState character);
    QTextCharFormat charFormat(const RtfCharacterState &character) const;

    RichTextBuilder &m_builder;
    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    QList<QColor> m_colours;
    // The fonts shown so far: family, half points, bold, italic, super- or subscript.
    std::set<std::tuple<QString, int, bool, bool, int>> m_fontsShown;
    std::unordered_map<RtfCharacterState, int, StateHash> m_formatIndices;
};
