#include "platform/controls/StringGrid.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {
const QColor highlightColour(255, 0, 0);

// A grid as the high score screen has it: three columns, the last hidden.
void fill(StringGrid &grid, int rows)
{
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(380, 193);
    grid.setColCount(3);
    grid.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        grid.setCell(0, row, QString::number(1000 - row));
        grid.setCell(1, row, QStringLiteral("Spieler %1").arg(row));
        grid.setCell(2, row, QStringLiteral(" "));
    }
    grid.setColWidth(0, 100);
    grid.setColWidth(1, 150);
    grid.setColWidth(2, 0);
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Highlight, highlightColour);
    grid.setPalette(colours);
}

bool contains(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QImage picture(StringGrid &grid)
{
    return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// A painted grid of text cells with a fixed top row, hidden columns and a
// current cell, standing in for the string grid the game was designed with.
class StringGridTest : public QObject
{
    Q_OBJECT
private slots:
    // At least one row always; a row count that reaches the fixed rows gives
    // them up for good, also for later, longer lists.
    void fixedRowIsGivenUpForGood()
    {
        StringGrid grid;
        QCOMPARE(grid.fixedRows(), 1);
        grid.setRowCount(20);
        QCOMPARE(grid.fixedRows(), 1);
        grid.setRowCount(0);
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.fixedRows(), 0);
        grid.setRowCount(20);
        QCOMPARE(grid.fixedRows(), 0);
        QCOMPARE(grid.row(), 0);
    }

    // The current row stays among the scrolling rows that exist.
    void currentCellStaysInTheGrid()
    {
        StringGrid grid;
        grid.setColCount(3);
        grid.setRowCount(10);
        grid.setCurrentCell(2, 8);
        grid.setRowCount(4);
        QCOMPARE(grid.row(), 3);
        grid.setCurrentCell(7, 0);
        QCOMPARE(grid.col(), 2);
        QCOMPARE(grid.row(), 1);
    }

    // The top row stays in view while the others scroll beneath it.
    void fixedRowStaysInViewWhileScrolling()
    {
        StringGrid grid;
        fill(grid, 30);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(grid.verticalScrollBar()->isVisible());
        QVERIFY(!grid.horizontalScrollBar()->isVisible());

        const QImage before = picture(grid);
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        // Scrolled to the end, the last row is the last one fully in view.
        const int rowsInView = (grid.viewport()->height() - 24) / 24;
        QCOMPARE(grid.topRow() + rowsInView, 30);
        const QImage after = picture(grid);

        const QRect fixedRow(0, 0, before.width(), 24);
        const QRect nextRow(0, 24, before.width(), 24);
        QCOMPARE(after.copy(fixedRow), before.copy(fixedRow));
        QVERIFY(after.copy(nextRow) != before.copy(nextRow));
    }

    // A short list needs no scroll bar; a wide one scrolls sideways.
    void scrollBarsShowAsNeeded()
    {
        StringGrid grid;
        fill(grid, 5);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(!grid.verticalScrollBar()->isVisible());
        QVERIFY(!grid.horizontalScrollBar()->isVisible());
        grid.setColWidth(2, 300);
        // The scroll area shows its bars once the events have been handled.
        QTRY_VERIFY(grid.horizontalScrollBar()->isVisible());
    }

    // The mouse wheel scrolls the rows.
    void wheelScrollsTheRows()
    {
        StringGrid grid;
        fill(grid, 30);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QPoint centre = grid.viewport()->rect().center();
        QWheelEvent wheel(centre, grid.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
        QVERIFY(grid.verticalScrollBar()->value() > 0);
    }

    // A column of width 0 is not drawn at all, whatever it holds.
    void hiddenColumnIsNotDrawn()
    {
        StringGrid grid;
        fill(grid, 5);
        const QImage blank = picture(grid);
        for (int row = 0; row < 5; ++row)
            grid.setCell(2, row, QStringLiteral("WWWWWWWWWW"));
        QCOMPARE(picture(grid), blank);
    }

    // Only the current cell is highlighted, so a current cell in the hidden
    // column leaves every visible cell plain.
    void currentCellInHiddenColumnShowsNoHighlight()
    {
        StringGrid grid;
        fill(grid, 5);
        grid.setCurrentCell(0, 1);
        QVERIFY(contains(picture(grid), highlightColour));
        grid.setCol(2);
        QVERIFY(!contains(picture(grid), highlightColour));
    }

    // Cells keep their text apart from the row count; an empty grid is the
    // button face colour.
    void cellsAndBackground()
    {
        StringGrid grid;
        grid.setCell(1, 40, QStringLiteral("weit unten"));
        QCOMPARE(grid.cell(1, 40), QStringLiteral("weit unten"));
        QCOMPARE(grid.cell(0, 0), QString());
        grid.resize(100, 50);
        grid.setCol(2);
        const QImage image = picture(grid);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(240, 240, 240));
    }
};

QTEST_MAIN(StringGridTest)
#include "tst_stringgrid.moc"
