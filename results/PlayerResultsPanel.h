#pragma once

#include "results/ResultsSummary.h"

#include <QCoreApplication>
#include <QWidget>

class QGroupBox;
class QLabel;
class ShareRightPlot;
class ThresholdHistoryPlot;

// One player's part of the results screen: the name as a title strip, the
// thresholds in red and green with their intervals, the answers and the
// share right, the median reaction time, and the two plots.
class PlayerResultsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PlayerResultsPanel(QWidget *parent);

    void showResults(const PlayerResults &player);

    QLabel *Name = nullptr;
    QGroupBox *Box = nullptr;
    QLabel *Red = nullptr;
    QLabel *Green = nullptr;
    QLabel *Answers = nullptr;
    QLabel *Reaction = nullptr;
    QLabel *ShareCaption = nullptr;
    ShareRightPlot *Share = nullptr;
    QLabel *HistoryCaption = nullptr;
    ThresholdHistoryPlot *History = nullptr;

    static const QColor RedColour;
    static const QColor GreenColour;

    // "ΔE00 2,31 (1,95 – 2,80)", "unter ΔE00 1,23" ... in the program's language.
    static QString thresholdText(const ThresholdEstimate &estimate);
};
