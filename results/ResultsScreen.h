#pragma once

#include "platform/controls/FormWindow.h"
#include "results/ResultsSummary.h"

#include <array>
#include <optional>

class BevelPanel;
class GameRecorder;
class ImageControl;
class PlayerResultsPanel;
class QLabel;
class QPushButton;

// The results screen ("Auswertung"): for each player of the last game the
// game's figures (PlayerResultsPanel, its rows from ResultsTable), what the
// figures mean in plain words under the caveat that a game is no medical
// test, and a note of what they assume. A player's stored results, or all,
// can be erased from here, after a question. A history file the game could
// not write is said in the note, and once a run in a box. It only shows
// what the model computes, each time it is opened.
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
    QLabel *Caveat = nullptr;
    QLabel *Meaning = nullptr;
    QLabel *Note = nullptr;
    QPushButton *EraseAll = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Measure = nullptr;

    // Reads the history file anew, computes the figures and shows the screen.
    void open() override;
    // Fills the screen with figures computed elsewhere.
    void showSummary(ResultsSummary summary);
    const ResultsSummary &summary() const { return m_summary; }

    // Asks, then erases the stored results of a player (none: of all) and
    // shows the screen anew; a failure is said in a box.
    void erase(const std::optional<QString> &player);

signals:
    // The player asks for the measurement beside the game.
    void measurementWanted();

private:
    QString noteText() const;
    QString meaningText() const;
    void refresh();

    const GameRecorder &m_recorder;
    ResultsSummary m_summary;
    bool m_writeProblemShown = false;
};
