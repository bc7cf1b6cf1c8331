#include "results/ThresholdHistoryPlot.h"

#include "results/PlotFrame.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

bool hasFigure(const ThresholdEstimate &estimate)
{
    return estimate.kind != ThresholdEstimate::Kind::TooFewAnswers;
}

QString dateOf(std::int64_t seconds)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QLocale::ShortFormat);
}

void drawMarker(QPainter &painter, QPointF at, ThresholdEstimate::Kind kind, const QColor &colour)
{
    constexpr double size = 3.5;
    painter.setPen(QPen(colour, 1.2));
    if (kind == ThresholdEstimate::Kind::Measured) {
        painter.setBrush(colour);
        painter.drawEllipse(at, size, size);
        return;
    }
    const double tip = kind == ThresholdEstimate::Kind::Below ? size : -size;
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({at + QPointF(-size, -tip), at + QPointF(size, -tip), at + QPointF(0, tip)}));
}

} // namespace

ThresholdHistoryPlot::ThresholdHistoryPlot(QWidget *parent) : QWidget(parent) {}

void ThresholdHistoryPlot::setHistory(std::vector<HistoryPoint> history, QColor red, QColor green)
{
    m_history = std::move(history);
    m_red = red;
    m_green = green;
    update();
}

void ThresholdHistoryPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea(rect());
    paintPlotBackground(painter, rect(), area);
    painter.setFont(font());

    double lowest = 0;
    double highest = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    for (const HistoryPoint &point : m_history) {
        for (const ThresholdEstimate *estimate : {&point.red, &point.green}) {
            if (!hasFigure(*estimate))
                continue;
            lowest = lowest == 0 ? estimate->value : std::min(lowest, estimate->value);
            highest = std::max(highest, estimate->value);
            first = first == 0 ? point.from : std::min(first, point.from);
            last = std::max(last, point.to);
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
        const double middle = (double(point.from) + double(point.to)) / 2;
        return area.left() + 6 + (middle - double(first)) / double(span) * (area.width() - 12);
    };
    const LogAxis axis(lowest, highest);
    const auto y = [&](double de00) { return area.bottom() - axis.fraction(de00) * area.height(); };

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

    for (const bool red : {true, false}) {
        const QColor &colour = red ? m_red : m_green;
        QPainterPath line;
        bool started = false;
        for (const HistoryPoint &point : m_history) {
            const ThresholdEstimate &estimate = red ? point.red : point.green;
            if (estimate.kind != ThresholdEstimate::Kind::Measured)
                continue;
            const QPointF at(x(point), y(estimate.value));
            started ? line.lineTo(at) : line.moveTo(at);
            started = true;
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 1));
        painter.drawPath(line);
        for (const HistoryPoint &point : m_history) {
            const ThresholdEstimate &estimate = red ? point.red : point.green;
            if (hasFigure(estimate))
                drawMarker(painter, QPointF(x(point), y(estimate.value)), estimate.kind, colour);
        }
    }
}
