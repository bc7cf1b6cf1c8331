#include "results/PlayerResultsPanel.h"

#include "platform/controls/PackedColour.h"
#include "platform/controls/TitleStrip.h"
#include "results/ShareRightPlot.h"
#include "results/ThresholdHistoryPlot.h"
#include "screens/ScreenLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>

#include <cmath>

const QColor PlayerResultsPanel::RedColour(200, 40, 40);
const QColor PlayerResultsPanel::GreenColour(30, 140, 60);

namespace {

QString number(double value)
{
    return QLocale().toString(value, 'f', 2);
}

QLabel *figureLabel(QWidget *parent, int top)
{
    QLabel *label = makeLabel(parent, {8, top, 328, 17}, QString());
    setFontOf(label, QStringLiteral("MS Sans Serif"), 12);
    return label;
}

} // namespace

PlayerResultsPanel::PlayerResultsPanel(QWidget *parent) : QWidget(parent)
{
    resize(340, 430);
    Box = makeGroupBox(this, {0, 11, 340, 419});
    // In the colours of their channel's dots and curves.
    Red = figureLabel(Box, 20);
    setTextColour(Red, packColour(RedColour.red(), RedColour.green(), RedColour.blue()));
    Green = figureLabel(Box, 38);
    setTextColour(Green, packColour(GreenColour.red(), GreenColour.green(), GreenColour.blue()));
    Answers = figureLabel(Box, 56);
    Reaction = figureLabel(Box, 74);
    //: Caption of the plot of the share of right answers against the colour difference
    const QString shareCaption = tr("Anteil richtig nach Farbabstand ΔE00");
    ShareCaption = makeLabel(Box, {8, 98, 324, 15}, shareCaption);
    Share = new ShareRightPlot(Box);
    Share->setGeometry(8, 114, 324, 150);
    //: Caption of the plot of the player's thresholds in the games played so far
    const QString historyCaption = tr("Schwellen in den bisherigen Spielen");
    HistoryCaption = makeLabel(Box, {8, 270, 324, 15}, historyCaption);
    History = new ThresholdHistoryPlot(Box);
    History->setGeometry(8, 286, 324, 126);
    // The strip over the box's top edge, as every section title lies.
    const TitleStrip strip = makeTitleStrip(this, {0, 0, 340, 25}, {2, 7, 336, 16}, QString(), true);
    Name = strip.text;
}

QString PlayerResultsPanel::thresholdText(const ThresholdEstimate &estimate)
{
    switch (estimate.kind) {
    case ThresholdEstimate::Kind::TooFewAnswers:
        //: Instead of a threshold; %1 is the number of answers, %2 the number needed
        return tr("zu wenige Antworten (%1 von %2)").arg(estimate.answers).arg(PsychometricFit::FewestAnswers);
    case ThresholdEstimate::Kind::Below:
        //: The player was right at nearly every difference; %1 is the smallest difference shown
        return tr("unter ΔE00 %1").arg(number(estimate.value));
    case ThresholdEstimate::Kind::Above:
        //: The threshold lies beyond every difference shown; %1 is the largest one
        return tr("über ΔE00 %1").arg(number(estimate.value));
    case ThresholdEstimate::Kind::Measured:
        break;
    }
    //: The interval's lower end where it reaches below every difference searched
    const QString lower = estimate.lowerOpen ? tr("unter %1").arg(number(estimate.lower)) : number(estimate.lower);
    //: The interval's upper end where it reaches above every difference searched
    const QString upper = estimate.upperOpen ? tr("über %1").arg(number(estimate.upper)) : number(estimate.upper);
    //: A threshold with its 95 % interval: %1 the threshold, %2 and %3 the interval's ends
    return tr("ΔE00 %1 (95 %: %2 bis %3)").arg(number(estimate.value), lower, upper);
}

void PlayerResultsPanel::showResults(const PlayerResults &player)
{
    Name->setText(QLatin1Char(' ') + player.name);
    //: The red channel's threshold; %1 is the threshold's text
    Red->setText(tr("Rot: %1").arg(thresholdText(player.red)));
    //: The green channel's threshold; %1 is the threshold's text
    Green->setText(tr("Grün: %1").arg(thresholdText(player.green)));
    const int percent = player.answers > 0 ? int(std::lround(100.0 * player.right / player.answers)) : 0;
    //: %1 answers, %2 percent of them right, %3 pairs not answered
    Answers->setText(tr("%1 Antworten, %2 % richtig, %3 ohne Antwort")
                         .arg(player.answers)
                         .arg(percent)
                         .arg(player.unanswered));
    if (player.medianReactionMs) {
        //: The median reaction time in milliseconds
        Reaction->setText(tr("Reaktionszeit (Median): %1 ms").arg(*player.medianReactionMs));
    } else {
        //: Instead of the median reaction time, when the player answered no pair
        Reaction->setText(tr("Reaktionszeit: keine Antwort"));
    }
    Share->setSeries({{player.redAnswers, player.red, RedColour}, {player.greenAnswers, player.green, GreenColour}});
    History->setHistory(player.history, RedColour, GreenColour);
}
