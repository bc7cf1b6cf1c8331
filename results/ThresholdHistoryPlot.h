#pragma once

#include "results/ResultsSummary.h"

#include <QColor>
#include <QWidget>

#include <vector>

// A player's thresholds over time, game by game (or stretch by stretch in a
// long history), one line per figure drawn: a filled mark for a measured
// threshold, an open one pointing down for "below" (up: "above"), nothing
// where there were too few answers. The grade of a point is its mark's
// shape (a circle for the easiest, then a square, a diamond, a triangle, a
// star), and a line joins only neighbours of one grade; a legend names the
// figures' axes and the grades on show.
class ThresholdHistoryPlot : public QWidget
{
    Q_OBJECT
public:
    // A figure drawn: its row in ResultsTable, colour and name.
    struct Line
    {
        int row = 0;
        QColor colour;
        QString name;
    };

    explicit ThresholdHistoryPlot(QWidget *parent = nullptr);

    void setHistory(std::vector<HistoryPoint> history, std::vector<Line> lines, QString unit);
    const std::vector<HistoryPoint> &history() const { return m_history; }
    const std::vector<Line> &lines() const { return m_lines; }
    QSize sizeHint() const override { return {324, 110}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<HistoryPoint> m_history;
    std::vector<Line> m_lines;
    QString m_unit;
};
