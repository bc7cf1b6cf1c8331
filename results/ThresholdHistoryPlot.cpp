/*
 * Draws thresholds over time on a logarithmic axis, one colour for each figure asked for, with
 * marks whose shape tells the grade. setHistory() stores the points and lines and asks for a
 * repaint. paintEvent() first gathers the range of values, times and grades from the points with a
 * figure, and stops with a message if there are none. The scales rest on that range; grid, dates,
 * lines with their marks and the legend follow in that order.
 */
#include "results/ThresholdHistoryPlot.h"

#include "game/GradeTable.h"
#include "results/PlotFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr double markSize = 3.5;

// Below and Above count too: their value is a bound, and it still gets a mark.
bool hasFigure(const ThresholdEstimate &estimate)
{
    return estimate.kind != ThresholdEstimate::Kind::TooFewAnswers;
}

QString dateOf(std::int64_t seconds)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QLocale::ShortFormat);
}

// The mark of a grade: a circle, a square, a diamond, a triangle, a star.
QPainterPath gradeMark(int grade, QPointF at, double size)
{
    QPainterPath path;
    switch (grade) {
    case 0:
        path.addEllipse(at, size, size);
        break;
    case 1:
        path.addRect(QRectF(at - QPointF(size, size), QSizeF(2 * size, 2 * size)));
        break;
    case 2:
        path.addPolygon(QPolygonF({at + QPointF(0, -size * 1.3), at + QPointF(size * 1.3, 0),
                                   at + QPointF(0, size * 1.3), at + QPointF(-size * 1.3, 0)}));
        // addPolygon() leaves the outline open; without this the pen would miss the last edge.
        path.closeSubpath();
        break;
    case 3:
        path.addPolygon(
            QPolygonF({at + QPointF(0, -size * 1.3), at + QPointF(size * 1.2, size), at + QPointF(-size * 1.2, size)}));
        path.closeSubpath();
        break;
    // Grade 4 and every other number without a case of its own get the star.
    default: {
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between an outer and an inner radius; the first
        // points up, since y grows downwards and the angle starts at -90 degrees.
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? size * 1.5 : size * 0.65;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            star << at + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        path.addPolygon(star);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

void drawMarker(QPainter &painter, QPointF at, const ThresholdEstimate &estimate, int grade, const QColor &colour)
{
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(estimate.kind == ThresholdEstimate::Kind::Measured ? QBrush(colour) : QBrush(Qt::white));
    painter.drawPath(gradeMark(grade, at, markSize));
    if (estimate.kind == ThresholdEstimate::Kind::Measured)
        return;
    // "below" and "above": an arrow from the mark the way the truth lies.
    const double way = estimate.kind == ThresholdEstimate::Kind::Below ? 1 : -1;
    // way is 1 for Below, down on the screen and towards smaller values: the shaft runs from 3.5
    // to 8.5 pixels under the centre, and the head's two strokes start at 6.
    painter.drawLine(at + QPointF(0, way * markSize), at + QPointF(0, way * (markSize + 5)));
    painter.drawLine(at + QPointF(-2.5, way * (markSize + 2.5)), at + QPointF(0, way * (markSize + 5)));
    painter.drawLine(at + QPointF(2.5, way * (markSize + 2.5)), at + QPointF(0, way * (markSize + 5)));
}

} // namespace

ThresholdHistoryPlot::ThresholdHistoryPlot(QWidget *parent)
    : QWidget(parent)
{
}

// The points have to come oldest first, as the lines join them in the given order, and each line's
// row has to be a row of ResultsTable, since it indexes the figures.
void ThresholdHistoryPlot::setHistory(std::vector<HistoryPoint> history, std::vector<Line> lines, QString unit)
{
    m_history = std::move(history);
    m_lines = std::move(lines);
    m_unit = std::move(unit);
    update();
}

void ThresholdHistoryPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = plotArea(rect());
    area.setTop(area.top() + QFontMetricsF(font()).height() + 2); // room for the legend
    paintPlotBackground(painter, rect(), area);
    painter.setFont(font());

    double lowest = 0;
    double highest = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::set<int> grades;
    for (const HistoryPoint &point : m_history) {
        for (const Line &line : m_lines) {
            const ThresholdEstimate &estimate = point.figures[std::size_t(line.row)];
            if (!hasFigure(estimate))
                continue;
            // 0 stands for "none yet": a figure's value is held to the differences answered, and
            // these are above zero.
            lowest = lowest == 0 ? estimate.value : std::min(lowest, estimate.value);
            highest = std::max(highest, estimate.value);
            first = first == 0 ? point.from : std::min(first, point.from);
            last = std::max(last, point.to);
            grades.insert(point.grade);
        }
    }
    if (lowest == 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        //: In the plot of earlier thresholds, when no game gave one
        painter.drawText(area, Qt::AlignCenter, tr("Noch keine Schwelle gemessen"));
        return;
    }
    // A single game, or games of one moment, stand in the middle.
    const std::int64_t span = std::max<std::int64_t>(last - first, 1);
    const auto x = [&](const HistoryPoint &point) {
        if (last == first)
            return area.center().x();
        // A point stands at the middle of its time: with first 1000 and last 2000, one from 1200
        // to 1400 lies at 0.3 of the width between the margins.
        const double middle = (double(point.from) + double(point.to)) / 2;
        return area.left() + 8 + (middle - double(first)) / double(span) * (area.width() - 16);
    };
    const LogAxis axis(lowest, highest);
    const auto y = [&](double value) { return area.bottom() - 8 - axis.fraction(value) * (area.height() - 16); };

    for (const double tick : axis.ticks()) {
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(area.left(), y(tick)), QPointF(area.right(), y(tick)));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(0, y(tick) - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         LogAxis::label(tick));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 2, area.width(), 16), Qt::AlignLeft | Qt::AlignTop,
                     dateOf(first));
    if (dateOf(last) != dateOf(first))
        painter.drawText(QRectF(area.left(), area.bottom() + 2, area.width(), 16), Qt::AlignRight | Qt::AlignTop,
                         dateOf(last));
    paintAxisUnit(painter, rect(), area, m_unit, UnitAxis::Up);

    for (const Line &line : m_lines) {
        // Lines join measured neighbours of one grade only.
        QPainterPath path;
        const HistoryPoint *previous = nullptr;
        for (const HistoryPoint &point : m_history) {
            const ThresholdEstimate &estimate = point.figures[std::size_t(line.row)];
            // A point without a measured threshold breaks the line, so none runs through a bound
            // as if it were a figure.
            if (estimate.kind != ThresholdEstimate::Kind::Measured) {
                previous = nullptr;
                continue;
            }
            const QPointF at(x(point), y(estimate.value));
            // Grades 0, 0, 1, 1 give two strokes: the change of grade starts a new one at the
            // third point.
            if (previous && previous->grade == point.grade)
                path.lineTo(at);
            else
                path.moveTo(at);
            previous = &point;
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(line.colour, 1));
        painter.drawPath(path);
        // The marks come after the path and so cover its joints; unlike the path they include
        // Below and Above.
        for (const HistoryPoint &point : m_history) {
            const ThresholdEstimate &estimate = point.figures[std::size_t(line.row)];
            if (hasFigure(estimate))
                drawMarker(painter, QPointF(x(point), y(estimate.value)), estimate, point.grade, line.colour);
        }
    }

    // The legend: the axes' colours, then the grades' marks.
    std::vector<LegendEntry> entries;
    for (const Line &line : m_lines)
        entries.push_back({line.colour, line.name});
    QRectF legendArea = rect();
    legendArea.setLeft(area.left() - 4);
    legendArea.setTop(1);
    paintLegend(painter, legendArea, entries);
    const QFontMetricsF metrics(font());
    double right = area.right();
    // The names are laid out from the right edge leftwards, so the sorted set is walked backwards
    // and the grades read in ascending order.
    for (auto grade = grades.rbegin(); grade != grades.rend(); ++grade) {
        const GradeTable::Grade *row = GradeTable::find(*grade);
        // A grade the table does not know keeps its mark, without a name.
        const QString name = row ? QCoreApplication::translate("GradeTable", row->name) : QString();
        const double width = metrics.horizontalAdvance(name);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPointF(right - width, 1 + 3 + metrics.ascent()), name);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(QColor(90, 90, 90));
        painter.drawPath(gradeMark(*grade, QPointF(right - width - 7, 1 + 3 + metrics.height() / 2), 3));
        // With right at 300 and a name 40 wide, the text starts at 260, its mark is centred at 253
        // and the next name ends at 244.
        right -= width + 16;
    }
}
