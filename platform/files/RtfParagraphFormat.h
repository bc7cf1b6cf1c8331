#pragma once

#include <QTextBlockFormat>

#include <array>
#include <cstddef>

// The paragraph formatting of RTF as the reader keeps it for a group (\pard
// resets it): measures in twips, as the file gives them.
struct RtfParagraphState
{
    static constexpr std::size_t maximumTabStops = 16;

    // As LibreOffice shows RTF: \ql and \qr are the sides of the page
    // whatever the paragraph's direction, left when none is given.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute;
    bool rightToLeft = false; // \rtlpar
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool inTable = false;
    int nesting = 0; // \itap
    std::array<int, maximumTabStops> tabStops{};
    std::size_t tabStopCount = 0;
};

// The block format of such a paragraph, in pixels at 96 dpi. Its first line
// starts within the box; where it hangs out (a list's label), a tab stop at
// the paragraph's indent lets the text after the label go on there.
QTextBlockFormat blockFormat(const RtfParagraphState &paragraph);

// The nesting level of tables the paragraph is in (1 the outermost), at
// most RtfTableBuilder::maximumLevel; 0 outside tables.
int tableLevel(const RtfParagraphState &paragraph);
