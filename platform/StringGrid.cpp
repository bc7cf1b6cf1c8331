/*
 * Keeps the grid's counts, default sizes and current cell as plain numbers. The setters record
 * them as given, neither clamped nor checked against one another, so they can be called in any
 * order.
 */
#include "platform/StringGrid.h"

// Placeholder until the control lands.
StringGrid::StringGrid(QWidget *parent) : QAbstractScrollArea(parent) {}
void StringGrid::setColCount(int count) { m_colCount = count; }
void StringGrid::setRowCount(int count) { m_rowCount = count; }
void StringGrid::setFixedRows(int count) { m_fixedRows = count; }
void StringGrid::setDefaultColWidth(int width) { m_defaultColWidth = width; }
void StringGrid::setColWidth(int, int) {}
int StringGrid::colWidth(int) const { return m_defaultColWidth; }
void StringGrid::setDefaultRowHeight(int height) { m_rowHeight = height; }
void StringGrid::setCell(int, int, const QString &) {}
QString StringGrid::cell(int, int) const { return {}; }
// Column comes before row, as in setCell() and cell().
void StringGrid::setCurrentCell(int column, int row) { m_currentColumn = column; m_currentRow = row; }
QSize StringGrid::sizeHint() const { return {380, 193}; }
void StringGrid::paintEvent(QPaintEvent *) {}
void StringGrid::resizeEvent(QResizeEvent *) {}
