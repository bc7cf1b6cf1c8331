#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The frame the results' plots share: a logarithmic axis of ΔE00 (across or
// up), its ticks at 1, 2 and 5 of each decade, and where a value lies on it.
class LogAxis
{
public:
    // From a little below lowest to a little above highest, widened to
    // ticks; lowest and highest of 0 give 0.5 to 20.
    LogAxis(double lowest, double highest);

    double from() const { return m_from; }
    double to() const { return m_to; }
    // Where value lies between 0 (from) and 1 (to), held to that range.
    double fraction(double value) const;
    std::vector<double> ticks() const;
    static QString label(double tick); // in the program's language's numbers

private:
    double m_from = 0.5;
    double m_to = 20;
};

// The plot area inside a widget's rectangle, with room for the labels.
QRectF plotArea(const QRectF &widget);

// An entry of a plot's legend: a coloured dot and its name.
struct LegendEntry
{
    QColor colour;
    QString name;
};
// The legend in the area's top left corner, on white.
void paintLegend(QPainter &painter, const QRectF &area, const std::vector<LegendEntry> &entries);
// An axis's unit: of the axis across inside the area's bottom right
// corner, of the axis up over its tick labels in the widget's top left.
enum class UnitAxis {
    Across,
    Up,
};
void paintAxisUnit(QPainter &painter, const QRectF &widget, const QRectF &area, const QString &unit, UnitAxis axis);
// The light grey background, the frame and the axes' look.
void paintPlotBackground(QPainter &painter, const QRectF &widget, const QRectF &area);
