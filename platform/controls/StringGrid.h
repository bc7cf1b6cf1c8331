#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

class QPainter;

// A grid of text cells painted without grid lines: columns of given widths
// (width 0 hides a column), rows of one height, optionally fixed top rows
// that stay in view while the others scroll, and a current cell that is
// highlighted unless its column is hidden. Font and colours come from the
// widget; the background is the button face colour.
//
// As the grids the game was designed with: there is always at least one row,
// and a row count no larger than the fixed rows gives those rows up for good
// (the fixed rows become one fewer than the rows).
class StringGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);

    void setColCount(int count);
    int colCount() const { return m_colCount; }
    void setRowCount(int count);
    int rowCount() const { return m_rowCount; }
    void setFixedRows(int count);
    int fixedRows() const { return m_fixedRows; }
    // Sets every column to width.
    void setDefaultColWidth(int width);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setColWidth(int column, int width);
    int colWidth(int column) const;
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return m_rowHeight; }

    // Cells keep their text also outside the current row and column counts.
    void setCell(int column, int row, const QString &text);
    QString cell(int column, int row) const;

    void setCurrentCell(int column, int row);
    void setCol(int column);
    int col() const { return m_currentColumn; }
    int row() const { return m_currentRow; }

    // The first scrolling row in view.
    int topRow() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int contentWidth() const;
    int fixedHeight() const;
    void updateScrollBars();
    void keepCurrentRowInRange();
    void paintRow(QPainter &painter, int row, int top) const;

    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_rowHeight = 24;
    QList<int> m_colWidths;
    QHash<QPoint, QString> m_cells;
    int m_currentColumn = 0;
    int m_currentRow = 1;
};
