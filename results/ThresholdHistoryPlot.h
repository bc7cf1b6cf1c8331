#pragma once

#include "results/ResultsSummary.h"

#include <QColor>
#include <QWidget>

#include <vector>

// A player's thresholds in red and in green over time, game by game (or
// stretch by stretch in a long history): a dot for a measured threshold, a
// triangle pointing down for one below the smallest difference answered
// (up: beyond the largest), nothing where there were too few answers.
class ThresholdHistoryPlot : public QWidget
{
    Q_OBJECT
public:
    explicit ThresholdHistoryPlot(QWidget *parent = nullptr);

    void setHistory(std::vector<HistoryPoint> history, QColor red, QColor green);
    const std::vector<HistoryPoint> &history() const { return m_history; }
    QSize sizeHint() const override { return {324, 130}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<HistoryPoint> m_history;
    QColor m_red;
    QColor m_green;
};
