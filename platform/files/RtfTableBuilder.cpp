/*
 * Builds a RichTable out of cell definitions, paragraphs and the ends of cells and rows. Open
 * tables form a stack, outermost first, where a table's level is its place counted from 1;
 * tableFor opens or closes tables until the innermost fits the level and group depth of the
 * content, which then goes there. Row definitions live outside the stack, one for each level, and
 * are read only when a row ends. tableGrid works on a finished table and turns the uneven cell
 * edges of its rows into shared columns with spans.
 */
#include "platform/files/RtfTableBuilder.h"

#include <algorithm>

namespace {

// A cell without a definition: an inch wide.
constexpr int undefinedCellWidth = 1440;
// An inch is 1440 twips and 96 pixels.
constexpr double twipsPerPixel = 15.0;
constexpr double widestBorder = 4.0; // pixels

} // namespace

RtfTableBuilder::RtfTableBuilder() = default;
RtfTableBuilder::~RtfTableBuilder() = default;

// Picks the level the following row words apply to and clears that level's definition. Nested
// properties never define level 1: a paragraphLevel of 1 gives 2, and 9 gives maximumLevel.
void RtfTableBuilder::defineRow(bool inNestedProperties, int paragraphLevel, int groupDepth)
{
    int level = 1;
    if (inNestedProperties) {
        level = std::clamp(std::max(2, paragraphLevel), 1, maximumLevel);
    } else if (!m_open.empty()) {
        // Tables whose group has closed must go first, or the row would be defined for a table
        // that has ended. Tables opened by level have depth -1 and stay.
        while (!m_open.empty() && m_open.back().groupDepth > groupDepth)
            closeInnermost();
        if (!m_open.empty()) {
            const OpenTable &inner = m_open.back();
            if (!inner.cell.items.empty() && inner.level < maximumLevel) {
                // A table begun inside a cell that has content: nested.
                OpenTable nested;
                nested.level = inner.level + 1;
                nested.groupDepth = groupDepth;
                m_open.push_back(std::move(nested));
                // Read from the stack, since push_back may have moved the table that inner refers
                // to.
                level = m_open.back().level;
            } else if (inner.groupDepth >= 0) {
                level = inner.level;
            }
        }
    }
    m_definedLevel = level;
    m_definitions[std::size_t(level)] = RowDefinition();
    m_borderSide = Side::None;
    m_pendingBorders = RichBorders();
}

void RtfTableBuilder::setRowLeft(int twips)
{
    definition().left = twips;
}

void RtfTableBuilder::defineCell(int right)
{
    RowDefinition &row = definition();
    if (row.cells.size() < maximumCells)
        row.cells.push_back({right, m_pendingBorders});
    // Reset even when the cell is dropped for being one too many, so its borders cannot pass to a
    // later cell.
    m_pendingBorders = RichBorders();
    m_borderSide = Side::None;
}

void RtfTableBuilder::chooseBorder(Side side)
{
    m_borderSide = side;
}

// A side of width 0 is hidden and stays so whatever width is given. Otherwise 30 twips give 2
// pixels, 5 give the least, 1, and 120 give widestBorder.
void RtfTableBuilder::setBorderWidth(int twips)
{
    if (RichBorder *side = borderSide(); side && side->width > 0)
        side->width = std::clamp(twips / twipsPerPixel, 1.0, widestBorder);
}

void RtfTableBuilder::setBorderStyle(bool visible)
{
    if (RichBorder *side = borderSide())
        side->width = visible ? std::max(side->width, 1.0) : 0.0;
}

void RtfTableBuilder::setBorderColour(const QColor &colour)
{
    if (RichBorder *side = borderSide())
        side->colour = colour;
}

// Null until a side is chosen, and again after defineCell, so stray border words change nothing.
RichBorder *RtfTableBuilder::borderSide()
{
    switch (m_borderSide) {
    case Side::Top:
        return &m_pendingBorders.top;
    case Side::Left:
        return &m_pendingBorders.left;
    case Side::Bottom:
        return &m_pendingBorders.bottom;
    case Side::Right:
        return &m_pendingBorders.right;
    case Side::None:
        break;
    }
    return nullptr;
}

void RtfTableBuilder::addParagraph(int level, RichParagraph paragraph, int groupDepth)
{
    tableFor(level, groupDepth).cell.items.emplace_back(std::move(paragraph));
}

// The level returned can differ from the one asked for: inside a table begun in a level 1 cell,
// asking for 1 returns 2.
int RtfTableBuilder::endCell(int level, int groupDepth)
{
    OpenTable &table = tableFor(level, groupDepth);
    finishCell(table);
    return table.level;
}

void RtfTableBuilder::endRow(int level, int groupDepth)
{
    finishRow(tableFor(level, groupDepth));
}

std::unique_ptr<RichTable> RtfTableBuilder::close()
{
    std::unique_ptr<RichTable> outermost;
    // The outermost table is closed last, so its result is the one kept; the inner ones return
    // null after moving into the cell around them.
    while (!m_open.empty())
        outermost = closeInnermost();
    return outermost;
}

// The table that content at level, read at groupDepth, belongs to. A table
// begun inside a cell ends when the group that held its rows closes; tables
// with levels are opened and ended to reach the level.
RtfTableBuilder::OpenTable &RtfTableBuilder::tableFor(int level, int groupDepth)
{
    while (!m_open.empty() && m_open.back().groupDepth > groupDepth)
        closeInnermost();
    // A table begun inside a cell takes the content whatever its level says, until its group
    // closes.
    if (!m_open.empty() && m_open.back().groupDepth >= 0)
        return m_open.back();
    level = std::clamp(level, 1, maximumLevel);
    while (int(m_open.size()) > level)
        closeInnermost();
    // Missing levels are opened one by one: level 3 with one table open adds levels 2 and 3. This
    // keeps a table's level equal to its place in the stack.
    while (int(m_open.size()) < level) {
        OpenTable table;
        table.level = int(m_open.size()) + 1;
        m_open.push_back(std::move(table));
    }
    return m_open.back();
}

// Cells ended but no row: they make one. Paragraphs after the last cell go
// into the cell around the table, after it; in the outermost table they make
// a last row.
std::unique_ptr<RichTable> RtfTableBuilder::closeInnermost()
{
    OpenTable open = std::move(m_open.back());
    m_open.pop_back();
    // When cells are waiting, finishRow also makes a cell of the paragraphs after them, so the
    // loop at the end finds items only if no cell was waiting.
    if (!open.cells.empty() || (m_open.empty() && !open.cell.items.empty()))
        finishRow(open);
    if (m_open.empty())
        return open.table->rows.empty() ? nullptr : std::move(open.table);
    RichCell &around = m_open.back().cell;
    if (!open.table->rows.empty())
        around.items.emplace_back(std::move(open.table));
    for (RichItem &item : open.cell.items)
        around.items.push_back(std::move(item));
    return nullptr;
}

// Beyond the most cells a row has, the content goes into its last cell.
void RtfTableBuilder::finishCell(OpenTable &open)
{
    if (open.cells.size() < maximumCells) {
        open.cells.push_back(std::move(open.cell));
    } else {
        RichCell &last = open.cells.back();
        for (RichItem &item : open.cell.items)
            last.items.push_back(std::move(item));
    }
    // A moved-from cell has no dependable content, so the next one starts from a new object.
    open.cell = RichCell();
}

// The row takes the cell edges defined for its level; cells without a
// definition, or whose edge is not right of the one before, get one.
void RtfTableBuilder::finishRow(OpenTable &open)
{
    if (!open.cell.items.empty())
        finishCell(open);
    if (open.cells.empty())
        return;
    // The definition is read, not used up: later rows of this level share it until defineRow
    // clears it.
    const RowDefinition &definition = m_definitions[std::size_t(open.level)];
    RichRow row;
    row.left = definition.left;
    int edge = row.left;
    for (std::size_t i = 0; i < open.cells.size(); ++i) {
        RichCell &cell = open.cells[i];
        const bool defined = i < definition.cells.size();
        // Keeps the edges strictly rising, so no cell has zero width. From a left of 0, defined
        // edges 2000 and 1500 and a third cell without one give 2000, 2001 and 3441.
        cell.right = std::max(defined ? definition.cells[i].right : edge + undefinedCellWidth, edge + 1);
        if (defined)
            cell.borders = definition.cells[i].borders;
        edge = cell.right;
    }
    row.cells = std::move(open.cells);
    open.cells.clear();
    open.table->rows.push_back(std::move(row));
}

RtfTableBuilder::RowDefinition &RtfTableBuilder::definition()
{
    return m_definitions[std::size_t(m_definedLevel)];
}

// Edges 0, 1000, 3000 in one row and 0, 2000, 3000 in another make three equal columns; the first
// row's second cell starts at column 1 and spans 2.
TableGrid tableGrid(const RichTable &table)
{
    TableGrid grid;
    std::vector<int> edges;
    // Starts at 1 so that a table without cells does not divide by zero below.
    std::size_t widest = 1;
    for (const RichRow &row : table.rows) {
        edges.push_back(row.left);
        for (const RichCell &cell : row.cells)
            edges.push_back(cell.right);
        widest = std::max(widest, row.cells.size());
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    if (edges.size() < 2 || edges.size() - 1 > RtfTableBuilder::maximumCells) {
        grid.widths.assign(widest, 100.0 / double(widest));
        for (const RichRow &row : table.rows) {
            std::vector<TableGrid::Span> spans;
            for (std::size_t i = 0; i < row.cells.size(); ++i)
                spans.push_back({int(i), 1});
            grid.cells.push_back(std::move(spans));
        }
        return grid;
    }
    // At least two distinct edges are left here, so the total is above zero. Subtracting as
    // doubles keeps far apart edges from overflowing an int.
    const double total = double(edges.back()) - double(edges.front());
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
        grid.widths.push_back((double(edges[i + 1]) - double(edges[i])) * 100.0 / total);
    const auto column = [&edges](int edge) {
        // The search finds the edge itself, as the left and right edges of all rows were collected
        // above.
        return int(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
    };
    for (const RichRow &row : table.rows) {
        std::vector<TableGrid::Span> spans;
        int left = row.left;
        for (const RichCell &cell : row.cells) {
            const int first = column(left);
            spans.push_back({first, column(cell.right) - first});
            left = cell.right;
        }
        grid.cells.push_back(std::move(spans));
    }
    return grid;
}
