/*
 * Draws, for several series on one logarithmic difference axis, the share of right answers as dots
 * and the fitted function as a curve. setSeries() stores the data and asks for a repaint;
 * paintEvent() then derives the rest anew from the stored series: the axis range, the dots through
 * dots(), the curve through the estimate. Grid and legend are painted first, so the data lies over
 * them.
 */
#include "results/ShareRightPlot.h"

#include "results/PlotFrame.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// The share right shown runs from none to all right.
constexpr double lowestShare = 0;
constexpr int dotsPerDecade = 8;
constexpr int curveSteps = 120;
} // namespace

ShareRightPlot::ShareRightPlot(QWidget *parent)
    : QWidget(parent)
{
}

void ShareRightPlot::setSeries(std::vector<Series> series, QString unit)
{
    m_series = std::move(series);
    m_unit = std::move(unit);
    update();
}

// The levels arrive in ascending order, so a change of bin means the dot before it is complete,
// and one pass with a running sum of logarithms is enough.
std::vector<ShareRightPlot::Dot> ShareRightPlot::dots(const ResponseTally &answers)
{
    std::vector<Dot> result;
    long lastBin = 0;
    double logSum = 0;
    for (const ResponseTally::Level &level : answers.levels()) {
        // A difference of 2 gives floor(0.301 * 8) = 2, the bin from 10^(2/8) = 1.78 to 10^(3/8) =
        // 2.37.
        const long bin = std::lround(std::floor(std::log10(level.de00) * dotsPerDecade));
        if (result.empty() || bin != lastBin) {
            if (!result.empty())
                result.back().de00 = std::exp(logSum / result.back().answers);
            result.push_back({});
            logSum = 0;
            lastBin = bin;
        }
        result.back().answers += level.answers;
        result.back().right += level.right;
        // Weighted by answers, so that the dot stands at the geometric mean of its differences,
        // which is their mean place on a logarithmic axis.
        logSum += level.answers * std::log(level.de00);
    }
    // No later bin closes the last dot, so it is closed here.
    if (!result.empty())
        result.back().de00 = std::exp(logSum / result.back().answers);
    return result;
}

void ShareRightPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea(rect());
    paintPlotBackground(painter, rect(), area);

    double lowest = 0;
    double highest = 0;
    for (const Series &series : m_series) {
        // An empty tally reports 0 as its smallest difference, which has no place on a logarithmic
        // axis and would read as "none yet" in lowest.
        if (series.answers.isEmpty())
            continue;
        lowest = lowest == 0 ? series.answers.smallest() : std::min(lowest, series.answers.smallest());
        highest = std::max(highest, series.answers.largest());
    }
    const LogAxis axis(lowest, highest);
    const auto x = [&](double de00) { return area.left() + axis.fraction(de00) * area.width(); };
    const auto y = [&](double share) {
        return area.bottom() - (std::clamp(share, lowestShare, 1.0) - lowestShare) / (1 - lowestShare) * area.height();
    };

    painter.setPen(QPen(QColor(225, 225, 225), 1));
    painter.setFont(font());
    for (const double share : {0.0, 0.5, 0.75, 1.0}) {
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(area.left(), y(share)), QPointF(area.right(), y(share)));
        painter.setPen(palette().color(QPalette::WindowText));
        //: A share of right answers on the plot's axis; %1 is the number of percent
        painter.drawText(QRectF(0, y(share) - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         tr("%1 %").arg(int(share * 100)));
    }
    for (const double tick : axis.ticks()) {
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(x(tick), area.top()), QPointF(x(tick), area.bottom()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(x(tick) - 20, area.bottom() + 2, 40, 16), Qt::AlignHCenter | Qt::AlignTop,
                         LogAxis::label(tick));
    }
    paintAxisUnit(painter, rect(), area, m_unit, UnitAxis::Across);
    std::vector<LegendEntry> legend;
    for (const Series &series : m_series)
        legend.push_back({series.colour, series.name});
    paintLegend(painter, area, legend);

    for (const Series &series : m_series) {
        QColor fill = series.colour;
        fill.setAlpha(110);
        painter.setPen(QPen(series.colour, 1));
        painter.setBrush(fill);
        for (const Dot &dot : dots(series.answers)) {
            // The radius is 3 for one answer, 4 for four, and stays at 6 from sixteen on.
            const double radius = 2 + std::min(4.0, std::sqrt(double(dot.answers)));
            painter.drawEllipse(QPointF(x(dot.de00), y(double(dot.right) / dot.answers)), radius, radius);
        }
        if (series.estimate.kind == ThresholdEstimate::Kind::TooFewAnswers)
            continue;
        QPainterPath curve;
        for (int i = 0; i <= curveSteps; ++i) {
            // Equal ratios between steps give equal distances on the logarithmic axis; equal
            // differences would leave the curve coarse at its left end.
            const double de00 = axis.from() * std::pow(axis.to() / axis.from(), double(i) / curveSteps);
            const QPointF point(x(de00), y(series.estimate.shareRight(de00)));
            if (i == 0)
                curve.moveTo(point);
            else
                curve.lineTo(point);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(series.colour, 1.5));
        painter.drawPath(curve);
        // Below and Above keep their curve but get no threshold line, as their value is only a
        // bound.
        if (series.estimate.kind == ThresholdEstimate::Kind::Measured) {
            painter.setPen(QPen(series.colour, 1, Qt::DashLine));
            painter.drawLine(QPointF(x(series.estimate.value), y(0.75)),
                             QPointF(x(series.estimate.value), area.bottom()));
        }
    }
}
