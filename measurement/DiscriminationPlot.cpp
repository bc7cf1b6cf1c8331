/*
 * Draws a list of threshold measurements as outlines in the a*b* plane and as marks on a lightness
 * bar. setMeasurements() stores the list and asks for a repaint; paintEvent() then derives
 * everything from the stored list and the widget's size. offset() turns a threshold on an axis
 * into a plane position through the generator's colours. The order of the list matters: the last
 * entry is drawn on top, darker and with its intervals.
 */
#include "measurement/DiscriminationPlot.h"

#include "measurement/TrialGenerator.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// The generator is kept by reference, so it must outlive the widget.
DiscriminationPlot::DiscriminationPlot(const TrialGenerator &generator, QWidget *parent)
    : QWidget(parent)
    , m_generator(generator)
{
}

void DiscriminationPlot::setMeasurements(std::vector<MeasurementSummary> measurements)
{
    m_measurements = std::move(measurements);
    update();
}

QPointF DiscriminationPlot::offset(MeasurementAxis axis, double de00, int side) const
{
    const double lightness = TrialGenerator::ReferenceLightness;
    // The difference is capped at the generator's largest for the axis, so a threshold or interval
    // end beyond it is drawn at that limit.
    const double distance = m_generator.distanceFor(axis, lightness, std::min(de00, m_generator.largest(axis)), side);
    const DisplayColours &colours = m_generator.colours();
    const DisplayColours::Lab grey = colours.labFromXyz(m_generator.along(axis, lightness, 0));
    const DisplayColours::Lab shifted = colours.labFromXyz(m_generator.along(axis, lightness, distance));
    // Subtracting the grey's own a and b puts the reference exactly at the origin, even if its Lab
    // values are not quite neutral.
    return {shifted.a - grey.a, shifted.b - grey.b};
}

void DiscriminationPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // A square sized from the height alone, so one scale serves both a* and b* and angles are
    // kept.
    const QRectF plane(10, 10, height() - 20, height() - 20);
    const QRectF lightnessBar(plane.right() + 40, 10, 40, height() - 20);
    const QPointF centre = plane.center();

    // The scale: the largest interval end shown, so every outline fits.
    double largest = 1;
    // The search starts from 1, which keeps the scales finite when there are no measurements or
    // all interval ends are tiny.
    for (const MeasurementSummary &measurement : m_measurements) {
        for (const ThresholdInterval &axis : measurement.axes)
            largest = std::max(largest, axis.upper);
    }
    // The factor 1.2 leaves a margin: a plane 300 pixels wide with a largest end of 5 gets 150 / 6
    // = 25 pixels per unit.
    const double chromaScale = plane.width() / 2 / (1.2 * largest);
    painter.setPen(QPen(Qt::lightGray, 1));
    painter.drawLine(QPointF(plane.left(), centre.y()), QPointF(plane.right(), centre.y()));
    painter.drawLine(QPointF(centre.x(), plane.top()), QPointF(centre.x(), plane.bottom()));
    painter.setPen(Qt::darkGray);
    painter.drawText(QPointF(plane.right() - 20, centre.y() - 4), QStringLiteral("a*"));
    painter.drawText(QPointF(centre.x() + 4, plane.top() + 12), QStringLiteral("b*"));

    const auto toPlane = [&](QPointF ab) {
        // b* grows upwards while the widget's y grows downwards, hence the minus.
        return QPointF(centre.x() + ab.x() * chromaScale, centre.y() - ab.y() * chromaScale);
    };
    const std::array<MeasurementAxis, 3> chromatic = {MeasurementAxis::Protan, MeasurementAxis::Deutan,
                                                      MeasurementAxis::Tritan};
    // In the same order as chromatic, as both are read with the same index.
    const std::array<QColor, 3> lineColours = {QColor(200, 60, 60), QColor(60, 150, 60), QColor(60, 80, 200)};
    for (std::size_t m = 0; m < m_measurements.size(); ++m) {
        const MeasurementSummary &measurement = m_measurements[m];
        const bool last = m + 1 == m_measurements.size();
        // The outline through the six thresholds, in order of angle.
        std::vector<QPointF> points;
        for (const MeasurementAxis axis : chromatic) {
            const double threshold = measurement.axes[std::size_t(MeasurementAxes::index(axis))].value;
            for (const int side : {-1, 1})
                points.push_back(offset(axis, threshold, side));
        }
        // The points arrive in pairs from opposite sides of the grey; joined in that order the
        // outline would cross itself, so they are sorted by their angle around the origin.
        std::sort(points.begin(), points.end(),
                  [](QPointF a, QPointF b) { return std::atan2(a.y(), a.x()) < std::atan2(b.y(), b.x()); });
        QPainterPath outline;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i == 0)
                outline.moveTo(toPlane(points[i]));
            else
                outline.lineTo(toPlane(points[i]));
        }
        outline.closeSubpath();
        painter.setPen(QPen(last ? Qt::black : QColor(180, 180, 180), last ? 2 : 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        // Earlier measurements get the outline only, so their intervals do not clutter the plane.
        if (!last)
            continue;
        // Each line's interval along it, in the line's colour.
        for (std::size_t a = 0; a < chromatic.size(); ++a) {
            const ThresholdInterval &axis = measurement.axes[std::size_t(MeasurementAxes::index(chromatic[a]))];
            painter.setPen(QPen(lineColours[a], 3));
            // The threshold is one value per axis, so its interval is drawn on both sides of the
            // grey.
            for (const int side : {-1, 1})
                painter.drawLine(toPlane(offset(chromatic[a], axis.lower, side)),
                                 toPlane(offset(chromatic[a], axis.upper, side)));
        }
    }

    // Lightness beside, from 0 up.
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(lightnessBar);
    painter.drawText(QPointF(lightnessBar.left(), lightnessBar.bottom() + 0), QStringLiteral("L*"));
    // The bar uses its full height where the plane uses half its width, so a unit is twice as long
    // here: 300 / 6 = 50 pixels in the example above.
    const double lightnessScale = lightnessBar.height() / (1.2 * largest);
    for (std::size_t m = 0; m < m_measurements.size(); ++m) {
        const ThresholdInterval &axis =
            m_measurements[m].axes[std::size_t(MeasurementAxes::index(MeasurementAxis::Lightness))];
        const bool last = m + 1 == m_measurements.size();
        const double y = lightnessBar.bottom() - axis.value * lightnessScale;
        painter.setPen(QPen(last ? Qt::black : QColor(180, 180, 180), last ? 2 : 1));
        painter.drawLine(QPointF(lightnessBar.left(), y), QPointF(lightnessBar.right(), y));
        if (last) {
            // The interval runs upright through the middle of the bar, across the threshold's
            // line.
            painter.setPen(QPen(Qt::darkGray, 3));
            painter.drawLine(QPointF(lightnessBar.center().x(), lightnessBar.bottom() - axis.lower * lightnessScale),
                             QPointF(lightnessBar.center().x(), lightnessBar.bottom() - axis.upper * lightnessScale));
        }
    }
}
