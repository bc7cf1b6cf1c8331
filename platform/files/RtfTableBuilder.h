#pragma once

#include "platform/files/RichTextContent.h"

#include <array>
#include <memory>
#include <vector>

// Turns the table marks of RTF into tables: paragraphs marked as in a table
// collect in a cell until \cell (or \nestcell), cells in a row until \row (or
// \nestrow); the row's cell edges are those defined (\trowd, \cellx ...) for
// its nesting level when it ends, whether the definition came before its
// cells or after them. Nesting comes as writers write it: by \itap levels
// with \nestcell and \nestrow, or as a table begun inside a cell that has
// content, whose rows end where the group holding them closes (pandoc).
// A row has at most maximumCells cells, tables nest at most maximumLevel deep
// (Qt lays a nested table out again for every pass over the table around it,
// so each level doubles the time).
class RtfTableBuilder
{
public:
    static constexpr int maximumLevel = 4;
    static constexpr std::size_t maximumCells = 64;

    enum class Side { None, Top, Left, Bottom, Right };

    RtfTableBuilder();
    ~RtfTableBuilder();
    RtfTableBuilder(const RtfTableBuilder &) = delete;
    RtfTableBuilder &operator=(const RtfTableBuilder &) = delete;

    // A row definition begins (\trowd). inNestedProperties: inside
    // \nesttableprops, which defines the rows of level paragraphLevel.
    void defineRow(bool inNestedProperties, int paragraphLevel, int groupDepth);
    void setRowLeft(int twips);
    void defineCell(int right); // \cellx: the cell's right edge in twips
    void chooseBorder(Side side);
    void setBorderWidth(int twips);
    void setBorderStyle(bool visible);
    void setBorderColour(const QColor &colour);

    // Content at a table level (1 the outermost) read at a group depth.
    void addParagraph(int level, RichParagraph paragraph, int groupDepth);
    // Returns the level of the table the cell is in.
    int endCell(int level, int groupDepth);
    void endRow(int level, int groupDepth);

    bool isOpen() const { return !m_open.empty(); }
    // Ends every open table; the outermost, or nothing for a table without rows.
    std::unique_ptr<RichTable> close();

private:
    struct CellDefinition
    {
        int right = 0;
        RichBorders borders;
    };
    struct RowDefinition
    {
        int left = 0;
        std::vector<CellDefinition> cells;
    };
    struct OpenTable
    {
        std::unique_ptr<RichTable> table = std::make_unique<RichTable>();
        std::vector<RichCell> cells; // of the row being read
        RichCell cell;               // being read
        int level = 1;
        int groupDepth = -1; // where a table begun inside a cell began; -1 for one with levels
    };

    OpenTable &tableFor(int level, int groupDepth);
    std::unique_ptr<RichTable> closeInnermost();
    void finishRow(OpenTable &open);
    void finishCell(OpenTable &open);
    RowDefinition &definition();
    RichBorder *borderSide();

    std::vector<OpenTable> m_open; // outermost first
    std::array<RowDefinition, maximumLevel + 1> m_definitions;
    int m_definedLevel = 1; // the level whose row is being defined
    Side m_borderSide = Side::None;
    RichBorders m_pendingBorders; // of the cell whose edge comes next
};

// The columns of a table: the distinct cell edges of all its rows, at most
// RtfTableBuilder::maximumCells; where there would be more, columns of equal
// width, one for each cell.
struct TableGrid
{
    std::vector<double> widths; // percent of the table's width
    // For each row, the first column of each cell and how many it spans.
    struct Span
    {
        int column = 0;
        int count = 1;
    };
    std::vector<std::vector<Span>> cells;
};

TableGrid tableGrid(const RichTable &table);
