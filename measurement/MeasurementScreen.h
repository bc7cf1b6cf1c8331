#pragma once

#include "measurement/DisplayColours.h"
#include "measurement/MeasurementReader.h"
#include "measurement/MeasurementSession.h"
#include "measurement/TrialGenerator.h"
#include "platform/controls/FormWindow.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cstdint>
#include <memory>

class DiscriminationPlot;
class MeasurementView;
class SoundPlayer;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The measurement screen ("Messung"): an introduction, the trials on a
// grey surround with a progress bar and no sign of right or wrong, a pause
// between blocks, and the player's thresholds with earlier ones.
class MeasurementScreen : public FormWindow
{
    Q_OBJECT
public:
    explicit MeasurementScreen(QWidget *parent = nullptr);
    ~MeasurementScreen() override;

    QStackedWidget *Pages = nullptr;
    QLabel *Intro = nullptr;
    QLineEdit *PlayerName = nullptr;
    QPushButton *Start = nullptr;
    MeasurementView *View = nullptr;
    QProgressBar *Progress = nullptr;
    QLabel *PauseText = nullptr;
    QPushButton *Continue = nullptr;
    DiscriminationPlot *Plot = nullptr;
    QLabel *Figures = nullptr;
    QLabel *Words = nullptr;
    QLabel *NotATest = nullptr;
    QPushButton *Close = nullptr;

    // Shows the introduction.
    void open() override;
    // Starts a measurement (tests give the seed).
    void begin(std::uint32_t seed);
    const MeasurementSession *session() const { return m_session.get(); }
    const TrialGenerator &generator() const { return m_generator; }
    // Where the answers go (tests point it elsewhere).
    void setFilePath(const QString &path) { m_filePath = path; }
    // Plays the tick after each answer while the game's sound is on.
    const SoundPlayer &tickPlayer() const { return *m_tick; }

    // The plain words for a player's thresholds: what the figures mean, and
    // where one confusion line stands out, what such a pattern is typical of.
    static QString plainWords(const MeasurementSummary &summary);

private:
    void answer(int position);
    void tick();
    void showNextTrial();
    void showPause();
    void finish();
    void writeAnswers();
    void showResults();

    DisplayColours m_colours;
    TrialGenerator m_generator;
    std::unique_ptr<MeasurementSession> m_session;
    QString m_player;
    QString m_id;
    QString m_filePath;
    QByteArray m_unwritten;
    QString m_fileProblem;
    SoundPlayer *m_tick = nullptr;
    // A tick that cannot be played is left out for the rest of the
    // measurement and said on its results, once a run.
    bool m_tickFailed = false;
    bool m_tickProblemSaid = false;
    QString m_tickProblem;
    QElapsedTimer m_shownFor;
    std::int64_t m_shownAt = 0;
};
