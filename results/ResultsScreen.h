#pragma once

#include "platform/controls/FormWindow.h"
#include "results/ResultsSummary.h"

#include <array>

class BevelPanel;
class GameRecorder;
class ImageControl;
class PlayerResultsPanel;
class QLabel;
class QPushButton;

// The results screen ("Auswertung"): for each player of the last game the
// thresholds in red and green, the answers, the reaction time and the two
// plots; a line saying what the figures assume. It only shows what the
// model computes, each time it is opened.
class ResultsScreen : public FormWindow
{
    Q_OBJECT
public:
    explicit ResultsScreen(const GameRecorder &recorder, QWidget *parent = nullptr);

    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    BevelPanel *Panel1 = nullptr;
    std::array<PlayerResultsPanel *, 2> Players = {};
    QLabel *NoGame = nullptr;
    QLabel *Note = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Measure = nullptr;

    // Reads the history file anew, computes the figures and shows the screen.
    void open() override;
    // Fills the screen with figures computed elsewhere.
    void showSummary(ResultsSummary summary);
    const ResultsSummary &summary() const { return m_summary; }

signals:
    // The player asks for the measurement beside the game.
    void measurementWanted();

private:
    QString noteText() const;

    const GameRecorder &m_recorder;
    ResultsSummary m_summary;
};
