/*
 * Scales and draws what the result plots have in common. LogAxis widens a data range outward to
 * round ticks and places values on it by logarithm, while the free functions divide the widget
 * into plot area and margins and paint into them. The painting functions leave their pen set, and
 * paintLegend also clears the brush, so a caller sets its own before drawing on.
 */
#include "results/PlotFrame.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double steps[] = {1, 2, 5};

// Needs a positive value for the logarithm. 37 has decade 10 and gives 20; the 1e-9 slack keeps a
// value that rounding left just under a tick on that tick.
double tickBelow(double value)
{
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    double best = decade;
    for (const double step : steps) {
        if (step * decade <= value * (1 + 1e-9))
            best = step * decade;
    }
    return best;
}

// 37 gives 50, while 70 is past 5 times its decade and gives 100.
double tickAbove(double value)
{
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : steps) {
        if (step * decade >= value * (1 - 1e-9))
            return step * decade;
    }
    return 10 * decade;
}
} // namespace

LogAxis::LogAxis(double lowest, double highest)
{
    // Leaves the default range in place, as no logarithm could be taken of these.
    if (lowest <= 0 || highest <= 0 || !std::isfinite(lowest) || !std::isfinite(highest))
        return;
    // Data from 1 to 10 become 0.83 and 12, so the axis runs from 0.5 to 20.
    m_from = tickBelow(lowest / 1.2);
    m_to = tickAbove(highest * 1.2);
    // Happens when highest lies well below lowest. The 1.01 exceeds the slack in tickAbove, so the
    // next tick up is chosen and fraction never divides by log(1).
    if (m_to <= m_from)
        m_to = tickAbove(m_from * 1.01);
}

double LogAxis::fraction(double value) const
{
    if (value <= 0)
        return 0;
    // On an axis from 0.5 to 20 the value 2 lies at log 4 / log 40, about 0.38.
    return std::clamp(std::log(value / m_from) / std::log(m_to / m_from), 0.0, 1.0);
}

std::vector<double> LogAxis::ticks() const
{
    std::vector<double> result;
    for (double decade = std::pow(10.0, std::floor(std::log10(m_from))); decade <= m_to; decade *= 10) {
        for (const double step : steps) {
            const double tick = step * decade;
            if (tick >= m_from * (1 - 1e-9) && tick <= m_to * (1 + 1e-9))
                result.push_back(tick);
        }
    }
    // Every tick crowds a short axis: then 1, 10, 100 ... and the ends.
    if (result.size() > 7) {
        std::vector<double> fewer;
        for (const double tick : result) {
            // Without the 1e-9 a logarithm just under a whole number would floor to the decade
            // below and give a mantissa of 10 instead of 1.
            const double mantissa = tick / std::pow(10.0, std::floor(std::log10(tick) + 1e-9));
            if (std::abs(mantissa - 1) < 1e-6 || tick == result.front() || tick == result.back())
                fewer.push_back(tick);
        }
        result = std::move(fewer);
    }
    return result;
}

QString LogAxis::label(double tick)
{
    return QLocale().toString(tick, 'g', 3);
}

QRectF plotArea(const QRectF &widget)
{
    return widget.adjusted(38, 8, -10, -20);
}

void paintPlotBackground(QPainter &painter, const QRectF &widget, const QRectF &area)
{
    painter.fillRect(widget, QColor(250, 250, 250));
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    // drawRect also fills with the painter's current brush, so the painter must arrive without one
    // for the area to stay white.
    painter.drawRect(area);
}

void paintLegend(QPainter &painter, const QRectF &area, const std::vector<LegendEntry> &entries)
{
    const QFontMetricsF metrics(painter.font());
    double x = area.left() + 4;
    const double y = area.top() + 3;
    for (const LegendEntry &entry : entries) {
        const double width = 10 + metrics.horizontalAdvance(entry.name) + 4;
        painter.fillRect(QRectF(x - 2, y - 1, width + 2, metrics.height() + 2), QColor(255, 255, 255, 220));
        painter.setPen(QPen(entry.colour, 1));
        painter.setBrush(entry.colour);
        painter.drawEllipse(QPointF(x + 3, y + metrics.height() / 2), 3, 3);
        painter.setPen(entry.colour.darker(120));
        // drawText takes the baseline, hence the ascent added to the top edge.
        painter.drawText(QPointF(x + 10, y + metrics.ascent()), entry.name);
        x += width + 6;
    }
    painter.setBrush(Qt::NoBrush);
}

void paintAxisUnit(QPainter &painter, const QRectF &widget, const QRectF &area, const QString &unit, UnitAxis axis)
{
    painter.setPen(QColor(60, 60, 60));
    if (axis == UnitAxis::Across)
        painter.drawText(area.adjusted(0, 0, -3, -1), Qt::AlignRight | Qt::AlignBottom, unit);
    else
        painter.drawText(QRectF(widget.left(), widget.top() + 1, area.left() - widget.left() - 4, 16),
                         Qt::AlignRight | Qt::AlignTop, unit);
}
