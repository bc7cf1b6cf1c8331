#pragma once

#include "measurement/MeasurementReader.h"

#include <QWidget>

#include <vector>

class TrialGenerator;

// A player's thresholds drawn around the grey reference: in the a*b*
// plane the outline through each confusion line's threshold on both
// sides, its 95 % interval as a bar along the line; beside it the
// lightness threshold as a bar with its interval. Earlier measurements are
// drawn fainter behind the last.
class DiscriminationPlot : public QWidget
{
    Q_OBJECT
public:
    DiscriminationPlot(const TrialGenerator &generator, QWidget *parent = nullptr);

    void setMeasurements(std::vector<MeasurementSummary> measurements);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The a*b* offset from the reference of a difference along an axis.
    QPointF offset(MeasurementAxis axis, double de00, int side) const;

    const TrialGenerator &m_generator;
    std::vector<MeasurementSummary> m_measurements;
};
