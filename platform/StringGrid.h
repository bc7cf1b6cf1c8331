#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QStringList>

// A grid of text cells: a fixed number of columns of given widths, rows of a
// fixed height, optionally one fixed top row that stays in view while the
// rest scrolls, and a current cell whose column may be hidden (width 0).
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
    void setDefaultColWidth(int width);
    void setColWidth(int column, int width);
    int colWidth(int column) const;
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return m_rowHeight; }

    void setCell(int column, int row, const QString &text);
    QString cell(int column, int row) const;

    void setCurrentCell(int column, int row);
    int col() const { return m_currentColumn; }
    int row() const { return m_currentRow; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_rowHeight = 24;
    QList<int> m_colWidths;
    QList<QStringList> m_cells;
    int m_currentColumn = 0;
    int m_currentRow = 1;
};
