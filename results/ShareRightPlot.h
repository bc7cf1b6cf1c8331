#pragma once

#include "results/PsychometricFit.h"
#include "results/ResponseTally.h"

#include <QColor>
#include <QWidget>

#include <vector>

// A player's share of right answers against ΔE00 in the last game, for each
// channel: the answers in bins (a dot, larger for more answers) and the
// fitted curve, with the threshold marked where there is one.
class ShareRightPlot : public QWidget
{
    Q_OBJECT
public:
    struct Series
    {
        ResponseTally answers;
        ThresholdEstimate estimate;
        QColor colour;
    };

    explicit ShareRightPlot(QWidget *parent = nullptr);

    void setSeries(std::vector<Series> series);
    const std::vector<Series> &series() const { return m_series; }
    QSize sizeHint() const override { return {324, 150}; }

    // Answers taken together for the dots: eight bins a decade of ΔE00.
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
};
