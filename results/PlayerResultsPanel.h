#pragma once

#include "results/ResultsSummary.h"

#include <QCoreApplication>
#include <QWidget>

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class ShareRightPlot;
class ThresholdHistoryPlot;

// One player's part of the results screen for one measure: the name as a
// title strip with a button that erases the player's stored results, a line
// for each of the measure's rows of ResultsTable (the primary ones first,
// larger), the answers, the median reaction time and the answers too soon
// to count, and the two plots of
// the primary figures. Nothing here names an axis or a unit: they come from
// the table.
class PlayerResultsPanel : public QWidget
{
    Q_OBJECT
public:
    PlayerResultsPanel(QWidget *parent, ResultsTable::Measure measure);

    void showResults(const PlayerResults &player);

    QLabel *Name = nullptr;
    QPushButton *Erase = nullptr;
    QGroupBox *Box = nullptr;
    std::vector<QLabel *> Figures; // by row of the measure, in the table's order
    QLabel *Answers = nullptr;
    QLabel *Reaction = nullptr;
    QLabel *Early = nullptr; // answers too soon to count, where there were any
    QLabel *ShareCaption = nullptr;
    ShareRightPlot *Share = nullptr;
    QLabel *HistoryCaption = nullptr;
    ThresholdHistoryPlot *History = nullptr;

    // The table's rows of the measure shown, by their index in the table.
    const std::vector<int> &rows() const { return m_rows; }

    // "ΔL* 2,31 (95 %: 1,95 bis 2,80)", "unter ΔL* 1,23" ... in the
    // program's language, the unit's symbol given.
    static QString thresholdText(const ThresholdEstimate &estimate, const QString &unit);
    // The table's row in words: "Rot: ΔL* 2,31 (...)".
    static QString figureText(const ResultsTable::Figure &figure, const ThresholdEstimate &estimate);

signals:
    // The player asked to erase their stored results.
    void eraseRequested(const QString &player);

private:
    std::vector<int> m_rows;
    QString m_player;
};
