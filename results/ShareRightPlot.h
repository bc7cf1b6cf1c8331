#pragma once

#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"

#include <QColor>
#include <QWidget>

#include <vector>

// A player's share of right answers against the difference shown in the
// last game, for each axis: the answers in bins (a dot, larger for more
// answers) and the fitted curve, with the threshold marked where there is
// one; a legend of the axes, the unit under the difference axis. Shares run
// from 0 to 100 %, so that no dot lies on the frame.
class ShareRightPlot : public QWidget
{
    Q_OBJECT
public:
    struct Series
    {
        ResponseTally answers;
        ThresholdEstimate estimate;
        QColor colour;
        QString name; // the axis, in the legend
    };

    explicit ShareRightPlot(QWidget *parent = nullptr);

    void setSeries(std::vector<Series> series, QString unit);
    const std::vector<Series> &series() const { return m_series; }
    const QString &unit() const { return m_unit; }
    QSize sizeHint() const override { return {324, 112}; }

    // Answers taken together for the dots: eight bins a decade.
    struct Dot
    {
        double de00 = 0;
        int answers = 0;
        int right = 0;
    };
    static std::vector<Dot> dots(const ResponseTally &answers);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Series> m_series;
    QString m_unit;
};
