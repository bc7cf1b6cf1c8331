#pragma once

#include <QColor>
#include <QString>
#include <QTextBlockFormat>

#include <memory>
#include <variant>
#include <vector>

// A document's content as read, before it goes into a text document: the
// reader collects a table whole before it can lay out its columns.

// One paragraph: its text (a picture is U+FFFC), the runs of equal format
// that make it up, its block format and the format of its mark, which
// gives an empty paragraph its height.
struct RichParagraph
{
    struct Run
    {
        qsizetype length = 0;
        int format = 0; // an index into the builder's formats
    };

    QString text;
    std::vector<Run> runs;
    QTextBlockFormat format;
    int markFormat = 0;
};

struct RichTable;

// What the document or a table cell holds, in order.
using RichItem = std::variant<RichParagraph, std::unique_ptr<RichTable>>;

// The sides of a cell's frame: width in pixels, none when 0, and colour
// (black when none is given).
struct RichBorder
{
    double width = 0;
    QColor colour;
};

struct RichBorders
{
    RichBorder top;
    RichBorder left;
    RichBorder bottom;
    RichBorder right;
};

struct RichCell
{
    std::vector<RichItem> items;
    int right = 0; // the right edge in twips, from the page's margin as the row's left
    RichBorders borders;
};

// Cells from left to right, each right of the one before.
struct RichRow
{
    int left = 0; // twips
    std::vector<RichCell> cells;
};

struct RichTable
{
    std::vector<RichRow> rows;
};
