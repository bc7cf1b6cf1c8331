#include "results/ResultsScreen.h"

#include "game/MediaFiles.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "results/ColourDifference.h"
#include "results/GameRecorder.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "results/MonitorProfile.h"
#include "results/PlayerResultsPanel.h"
#include "screens/ScreenLayout.h"

#include <QLabel>
#include <QPushButton>

ResultsScreen::ResultsScreen(const GameRecorder &recorder, QWidget *parent)
    //: The results screen's caption: what the games measured
    : FormWindow(QSize(808, 601), QStringLiteral("Auswertung"), tr("Auswertung"), parent), m_recorder(recorder)
{
    Image1 = makeImage(this, {0, 0, 816, 48}, QString::fromLatin1(MediaFiles::gameStripPicture));
    Image2 = makeFooter(this);
    Panel1 = makePanel(this, {0, 45, 816, 508});
    for (std::size_t i = 0; i < Players.size(); ++i) {
        Players[i] = new PlayerResultsPanel(Panel1);
        Players[i]->move(15 + int(i) * 355, 10);
        Players[i]->hide();
    }
    //: Shown on the results screen before any game was played
    const QString noGame = tr("Noch kein Spiel. Nach einem Spiel steht hier, wie fein jeder Spieler Farben "
                              "unterscheidet.");
    NoGame = makeLabel(Panel1, {15, 20, 690, 60}, noGame, Qt::AlignLeft, true);
    setFontOf(NoGame, QStringLiteral("MS Sans Serif"), 13);
    Note = makeLabel(Panel1, {15, 444, 690, 58}, QString(), Qt::AlignLeft, true);
    Ok = makeButton(Panel1, {720, 455, 75, 25}, tr("Ok"), true);
    Ok->setFocus();
    Measure = makeButton(Panel1, {720, 420, 75, 25},
                         //: Opens the measurement screen
                         tr("Messung"));
    connect(Measure, &QPushButton::clicked, this, guarded([this] { emit measurementWanted(); }));
    connect(Ok, &QPushButton::clicked, this, guarded([this] { close(); }));
}

void ResultsScreen::open()
{
    const RecordedGame *last = m_recorder.lastGame();
    // Without a game of this run the file's last game is shown, whose
    // differences were taken as the monitor is set up now, most likely.
    const ColourDifference::Space space =
        last ? last->space : ColourDifference(MonitorProfile::read()).space();
    showSummary(HistoryReader::summarise(HistoryFile::path(), last, space));
    showModeless();
}

void ResultsScreen::showSummary(ResultsSummary summary)
{
    m_summary = std::move(summary);
    NoGame->setVisible(m_summary.players.empty());
    for (std::size_t i = 0; i < Players.size(); ++i) {
        const bool shown = i < m_summary.players.size();
        if (shown)
            Players[i]->showResults(m_summary.players[i]);
        Players[i]->setVisible(shown);
    }
    Note->setText(noteText());
}

QString ResultsScreen::noteText() const
{
    //: How the threshold is defined, on the results screen
    QString text = tr("Schwelle: der Farbabstand ΔE00, bei dem drei von vier Antworten richtig sind, mit seinem "
                      "95-%-Bereich.");
    text += QLatin1Char(' ');
    text += m_summary.space == ColourDifference::Space::MonitorProfile
                //: The colour differences were taken through the profile the desktop names for the monitor
                ? tr("Die Farbabstände sind mit dem Farbprofil des Bildschirms berechnet.")
                //: The colour differences take the colours as sRGB
                : tr("Die Farbabstände nehmen an, dass der Bildschirm sRGB zeigt.");
    if (m_summary.historyUnreadable) {
        text += QLatin1Char(' ');
        //: %1 is the history file's path
        text += tr("Die Datei %1 ließ sich nicht lesen.").arg(HistoryFile::path());
    }
    if (m_summary.historyCut) {
        text += QLatin1Char(' ');
        //: The history file is longer than is read: its first lines are left out
        text += tr("Die ältesten Spiele der langen Datei sind nicht mitgezählt.");
    }
    text += QLatin1Char(' ');
    //: Closes the results screen's note: the figures are no diagnosis
    text += tr("Ein Spiel, kein medizinischer Test.");
    return text;
}
