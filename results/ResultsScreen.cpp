#include "results/ResultsScreen.h"

#include "game/MediaFiles.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/PlatformError.h"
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
    : FormWindow(QSize(808, 601), QStringLiteral("Auswertung"), tr("Auswertung"), parent)
    , m_recorder(recorder)
{
    Image1 = makeImage(this, {0, 0, 816, 48}, QString::fromLatin1(MediaFiles::gameStripPicture));
    Image2 = makeFooter(this);
    Panel1 = makePanel(this, {0, 45, 816, 508});
    for (std::size_t i = 0; i < Players.size(); ++i) {
        Players[i] = new PlayerResultsPanel(Panel1, ResultsTable::Measure::Game);
        Players[i]->move(15 + int(i) * 355, 8);
        Players[i]->hide();
        connect(Players[i], &PlayerResultsPanel::eraseRequested, this,
                [this](const QString &player) { erase(player); });
    }
    //: Shown on the results screen before any game was played
    const QString noGame = tr("Noch kein Spiel. Nach einem Spiel steht hier, wie fein jeder Spieler Farben "
                              "unterscheidet.");
    NoGame = makeLabel(Panel1, {15, 20, 690, 60}, noGame, Qt::AlignLeft, true);
    setFontOf(NoGame, QStringLiteral("MS Sans Serif"), 13);
    //: In plain view on the results screen: the figures are no diagnosis
    const QString caveat = tr("Ein Spiel, kein medizinischer Test.");
    Caveat = makeLabel(Panel1, {15, 401, 690, 16}, caveat);
    setFontOf(Caveat, QStringLiteral("MS Sans Serif"), 12, true);
    Meaning = makeLabel(Panel1, {15, 417, 690, 27}, QString(), Qt::AlignLeft, true);
    Note = makeLabel(Panel1, {15, 444, 690, 58}, QString(), Qt::AlignLeft, true);
    //: Erases the stored results of every player (asks first)
    const QString eraseAll = tr("Alle löschen");
    EraseAll = makeButton(Panel1, {720, 415, 75, 25}, eraseAll);
    connect(EraseAll, &QPushButton::clicked, this, guarded([this] { erase(std::nullopt); }));
    Ok = makeButton(Panel1, {720, 455, 75, 25}, tr("Ok"), true);
    Ok->setFocus();
    Measure = makeButton(Panel1, {720, 375, 75, 25},
                         //: Opens the measurement screen
                         tr("Messung"));
    connect(Measure, &QPushButton::clicked, this, guarded([this] { emit measurementWanted(); }));
    connect(Ok, &QPushButton::clicked, this, guarded([this] { close(); }));
}

void ResultsScreen::open()
{
    refresh();
    showModeless();
    // A file the game could not write: in the note always, in a box once a run.
    if (m_recorder.writeProblem() && !m_writeProblemShown) {
        m_writeProblemShown = true;
        ErrorDisplay::showMessage(*m_recorder.writeProblem());
    }
}

void ResultsScreen::refresh()
{
    const RecordedGame *last = m_recorder.lastGame();
    // Without a game of this run the file's last game is shown; where its
    // lines do not say how their differences were taken, they were most
    // likely taken as the monitor is set up now.
    const ColourDifference::Space space =
        last ? last->space : ColourDifference(MonitorProfile::read(MonitorProfile::indexOf(screen()))).space();
    showSummary(HistoryReader::summarise(HistoryFile::path(), last, space));
}

void ResultsScreen::erase(const std::optional<QString> &player)
{
    const QString question =
        player
            //: Asked before a player's stored results are erased; %1 is the player's name
            ? tr("Alle gespeicherten Ergebnisse von %1 löschen? Das lässt sich nicht rückgängig machen.").arg(*player)
            //: Asked before every player's stored results are erased
            : tr("Die gespeicherten Ergebnisse aller Spieler löschen? Das lässt sich nicht rückgängig machen.");
    if (!ErrorDisplay::ask(question))
        return;
    try {
        HistoryFile::eraseFromHistory(player);
    } catch (const PlatformError &error) {
        ErrorDisplay::showMessage(error.message());
        return;
    }
    refresh();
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
    Meaning->setText(meaningText());
    Note->setText(noteText());
}

QString ResultsScreen::meaningText() const
{
    QString unit;
    for (const ResultsTable::Figure &figure : ResultsTable::figures) {
        if (figure.measure == ResultsTable::Measure::Game && figure.primary) {
            unit = QString::fromUtf8(ResultsTable::symbol(figure.unit));
            break;
        }
    }
    //: What the figure means, in plain words; %1 is the unit of the figure to read (ΔL*)
    return tr("Lesen Sie %1: der kleinste Helligkeitsunterschied, bei dem drei von vier Antworten stimmen. Je "
              "kleiner, desto feiner sehen Sie; um 1 gilt er als gerade sichtbar. Ein Spiel gibt nur einen groben "
              "Wert, erst viele Spiele einen genaueren.")
        .arg(unit);
}

QString ResultsScreen::noteText() const
{
    //: How the thresholds are defined, on the results screen
    QString text = tr("Schwelle: der Unterschied, bei dem drei von vier Antworten richtig sind, mit seinem "
                      "95-%-Bereich; zu frühe Antworten zählen nicht.");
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
    if (m_recorder.writeProblem()) {
        text += QLatin1Char(' ');
        text += *m_recorder.writeProblem();
    }
    if (m_summary.historyCut) {
        text += QLatin1Char(' ');
        //: The history file is longer than is read: its first lines are left out
        text += tr("Die ältesten Spiele der langen Datei sind nicht mitgezählt.");
    }
    return text;
}
