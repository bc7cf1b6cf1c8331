/*
 * Paints a scrolling grid of text straight onto the viewport, with no widget per cell. Setters
 * that change the layout force their values into range, recompute the scroll bars and ask for a
 * repaint. The vertical bar counts whole rows, the horizontal one pixels, and painting reads both
 * back to place rows and columns. Throughout, the fixed rows stay fewer than the rows, and the
 * current row lies among the scrolling ones.
 */
#include "platform/controls/StringGrid.h"

#include "platform/controls/PackedColour.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>

namespace {
// Text keeps this distance from the left edge of its cell.
constexpr int TextInset = 2;
constexpr int RowsInSizeHint = 8;
} // namespace

StringGrid::StringGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // Filled before updateScrollBars() below, which adds up one width for each of the m_colCount
    // columns.
    m_colWidths.fill(m_defaultColWidth, m_colCount);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, toQColor(clBtnFace));
    colours.setColor(QPalette::Window, toQColor(clBtnFace));
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    updateScrollBars();
}

void StringGrid::setColCount(int count)
{
    m_colCount = std::max(1, count);
    // Columns that remain keep their own widths; only added ones get the default.
    m_colWidths.resize(m_colCount, m_defaultColWidth);
    m_currentColumn = std::min(m_currentColumn, m_colCount - 1);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setRowCount(int count)
{
    m_rowCount = std::max(1, count);
    // With 3 fixed rows, a count of 3 leaves 2 fixed. This comes before keepCurrentRowInRange(),
    // whose clamp needs a lower bound no greater than the upper.
    if (m_rowCount <= m_fixedRows)
        m_fixedRows = m_rowCount - 1;
    keepCurrentRowInRange();
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setFixedRows(int count)
{
    m_fixedRows = std::clamp(count, 0, m_rowCount - 1);
    keepCurrentRowInRange();
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(0, width);
    // Also overwrites widths set one by one with setColWidth().
    m_colWidths.fill(m_defaultColWidth, m_colCount);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setColWidth(int column, int width)
{
    if (column < 0 || column >= m_colCount)
        return;
    m_colWidths[column] = std::max(0, width);
    updateScrollBars();
    viewport()->update();
}

int StringGrid::colWidth(int column) const
{
    return column >= 0 && column < m_colCount ? m_colWidths[column] : 0;
}

void StringGrid::setDefaultRowHeight(int height)
{
    // At least 1, because updateScrollBars() divides by it.
    m_rowHeight = std::max(1, height);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setCell(int column, int row, const QString &text)
{
    if (column < 0 || row < 0)
        return;
    // Empty text is not stored: cell() returns an empty string for a missing entry anyway.
    if (text.isEmpty())
        m_cells.remove(QPoint(column, row));
    else
        m_cells.insert(QPoint(column, row), text);
    viewport()->update();
}

QString StringGrid::cell(int column, int row) const
{
    return m_cells.value(QPoint(column, row));
}

void StringGrid::setCurrentCell(int column, int row)
{
    m_currentColumn = std::clamp(column, 0, m_colCount - 1);
    // Taken unchecked here; the next call moves it between the first scrolling row and the last
    // row.
    m_currentRow = row;
    keepCurrentRowInRange();
    viewport()->update();
}

void StringGrid::setCol(int column)
{
    setCurrentCell(column, m_currentRow);
}

int StringGrid::topRow() const
{
    // The bar's value is the number of scrolling rows passed: with 1 fixed row and value 3, row 4
    // is the first below the fixed one.
    return m_fixedRows + verticalScrollBar()->value();
}

QSize StringGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {contentWidth() + frame, std::min(m_rowCount, RowsInSizeHint) * m_rowHeight + frame};
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font());

    for (int row = 0; row < m_fixedRows; ++row)
        paintRow(painter, row, row * m_rowHeight);

    // The scrolling rows never cover the fixed ones.
    const int scrollTop = fixedHeight();
    painter.save();
    painter.setClipRect(0, scrollTop, viewport()->width(), std::max(0, viewport()->height() - scrollTop));
    // Starts at the first row in view and stops at the viewport's lower edge, so a row that fits
    // only partly is still painted.
    for (int row = topRow(), top = scrollTop; row < m_rowCount && top < viewport()->height(); ++row, top += m_rowHeight)
        paintRow(painter, row, top);
    painter.restore();
}

void StringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The viewport's size decides how many rows fit, and with it both scroll ranges.
    updateScrollBars();
}

int StringGrid::contentWidth() const
{
    int width = 0;
    for (int column = 0; column < m_colCount; ++column)
        width += m_colWidths[column];
    return width;
}

int StringGrid::fixedHeight() const
{
    return m_fixedRows * m_rowHeight;
}

void StringGrid::updateScrollBars()
{
    const QSize area = viewport()->size();
    const int scrollingRows = m_rowCount - m_fixedRows;
    // Whole rows below the fixed ones: a 100-pixel viewport with 24-pixel rows, 1 of them fixed,
    // holds (100 - 24) / 24 = 3. With 10 rows the range is then 0 to 9 - 3 = 6, and at 6 rows 7 to
    // 9 show. At least 1, even when the fixed rows fill the viewport.
    const int rowsInView = std::max(1, (area.height() - fixedHeight()) / m_rowHeight);
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, scrollingRows - rowsInView));
    vertical->setPageStep(rowsInView);
    vertical->setSingleStep(1);

    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, contentWidth() - area.width()));
    horizontal->setPageStep(std::max(1, area.width()));
    horizontal->setSingleStep(std::max(1, m_defaultColWidth / 4));
}

void StringGrid::keepCurrentRowInRange()
{
    m_currentRow = std::clamp(m_currentRow, m_fixedRows, m_rowCount - 1);
}

void StringGrid::paintRow(QPainter &painter, int row, int top) const
{
    const QPalette &colours = palette();
    int left = -horizontalScrollBar()->value();
    // The step adds the width of the column just handled before moving to the next, and runs after
    // a continue too, so skipped columns still count towards left.
    for (int column = 0; column < m_colCount; left += m_colWidths[column], ++column) {
        const int width = m_colWidths[column];
        if (width <= 0 || left >= viewport()->width())
            continue;
        const QRect cellRect(left, top, width, m_rowHeight);
        const bool current = column == m_currentColumn && row == m_currentRow && row >= m_fixedRows;
        if (current)
            painter.fillRect(cellRect, colours.color(QPalette::Highlight));
        painter.setPen(colours.color(current ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(cellRect.adjusted(TextInset, 0, -TextInset, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         cell(column, row));
    }
}
