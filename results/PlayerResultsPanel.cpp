#include "results/PlayerResultsPanel.h"

#include "platform/controls/PackedColour.h"
#include "platform/controls/TitleStrip.h"
#include "platform/runtime/HandlerGuard.h"
#include "results/ShareRightPlot.h"
#include "results/ThresholdHistoryPlot.h"
#include "screens/ScreenLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int figureTop = 20;
constexpr int lineHeight = 18;
constexpr int panelWidth = 340;
constexpr int panelHeight = 392;

QString number(double value)
{
    return QLocale().toString(value, 'f', 2);
}

QLabel *figureLabel(QWidget *parent, int top, int pixelHeight)
{
    QLabel *label = makeLabel(parent, {8, top, 328, 17}, QString());
    setFontOf(label, QStringLiteral("MS Sans Serif"), pixelHeight);
    return label;
}

} // namespace

PlayerResultsPanel::PlayerResultsPanel(QWidget *parent, ResultsTable::Measure measure)
    : QWidget(parent)
{
    resize(panelWidth, panelHeight);
    Box = makeGroupBox(this, {0, 11, panelWidth, panelHeight - 11});
    for (int i = 0; i < ResultsTable::count; ++i) {
        if (ResultsTable::figures[i].measure == measure)
            m_rows.push_back(i);
    }
    // In the colours of their axis's dots and curves; the figures to read larger.
    int top = figureTop;
    for (const int row : m_rows) {
        const ResultsTable::Figure &figure = ResultsTable::figures[row];
        QLabel *label = figureLabel(Box, top, figure.primary ? 12 : 11);
        setTextColour(label, packColour(qRed(figure.colour), qGreen(figure.colour), qBlue(figure.colour)));
        Figures.push_back(label);
        top += lineHeight;
    }
    Answers = figureLabel(Box, top, 12);
    Reaction = figureLabel(Box, top + lineHeight, 12);
    Early = figureLabel(Box, top + 2 * lineHeight, 12);
    top += 3 * lineHeight + 2;
    //: Caption of the plot of the share of right answers against the difference shown
    const QString shareCaption = tr("Anteil richtig nach Unterschied, letztes Spiel");
    ShareCaption = makeLabel(Box, {8, top, 324, 15}, shareCaption);
    Share = new ShareRightPlot(Box);
    Share->setGeometry(8, top + 16, 324, 104);
    top += 16 + 104 + 2;
    //: Caption of the plot of the player's thresholds in the games played so far
    const QString historyCaption = tr("Schwellen in den bisherigen Spielen");
    HistoryCaption = makeLabel(Box, {8, top, 324, 15}, historyCaption);
    History = new ThresholdHistoryPlot(Box);
    History->setGeometry(8, top + 16, 324, panelHeight - 11 - (top + 16) - 6);
    // The strip over the box's top edge, as every section title lies.
    const TitleStrip strip = makeTitleStrip(this, {0, 0, panelWidth, 25}, {2, 7, 268, 16}, QString(), true);
    Name = strip.text;
    //: Erases this player's stored results (asks first)
    const QString erase = tr("Löschen …");
    Erase = makeButton(this, {panelWidth - 66, 3, 62, 21}, erase);
    Erase->raise();
    connect(Erase, &QPushButton::clicked, this, guarded([this] { emit eraseRequested(m_player); }));
}

QString PlayerResultsPanel::thresholdText(const ThresholdEstimate &estimate, const QString &unit)
{
    switch (estimate.kind) {
    case ThresholdEstimate::Kind::TooFewAnswers:
        //: Instead of a threshold; %n is the number of answers, %1 the number needed
        return tr("zu wenige Antworten (%n von %1)", nullptr, estimate.answers).arg(PsychometricFit::FewestAnswers);
    case ThresholdEstimate::Kind::Below:
        //: The whole 95 % interval lies below every difference shown; %1 is the unit (ΔL*), %2 the smallest difference
        //: shown
        return tr("unter %1 %2").arg(unit, number(estimate.value));
    case ThresholdEstimate::Kind::Above:
        //: The whole 95 % interval lies above every difference shown; %1 is the unit (ΔL*), %2 the largest difference
        //: shown
        return tr("über %1 %2").arg(unit, number(estimate.value));
    case ThresholdEstimate::Kind::Measured:
        break;
    }
    QString value = number(estimate.value);
    if (estimate.valueBelow)
        //: A threshold that lies below the smallest difference shown; %1 is that difference
        value = tr("unter %1").arg(value);
    else if (estimate.valueAbove)
        //: A threshold that lies above the largest difference shown; %1 is that difference
        value = tr("über %1").arg(value);
    //: An interval's end that reaches below the smallest difference shown; %1 is that difference
    const QString lower = estimate.lowerOpen ? tr("< %1").arg(number(estimate.lower)) : number(estimate.lower);
    //: An interval's end that reaches above the largest difference shown; %1 is that difference
    const QString upper = estimate.upperOpen ? tr("> %1").arg(number(estimate.upper)) : number(estimate.upper);
    //: A threshold with its 95 % interval: %1 the unit (ΔL*), %2 the threshold, %3 and %4 the interval's ends
    return tr("%1 %2 (95 %: %3 bis %4)").arg(unit, value, lower, upper);
}

QString PlayerResultsPanel::figureText(const ResultsTable::Figure &figure, const ThresholdEstimate &estimate)
{
    //: An axis's threshold: %1 the axis (Rot), %2 the threshold's text
    return tr("%1: %2").arg(QCoreApplication::translate("ResultsTable", figure.axisName),
                            thresholdText(estimate, QString::fromUtf8(ResultsTable::symbol(figure.unit))));
}

void PlayerResultsPanel::showResults(const PlayerResults &player)
{
    m_player = player.name;
    Name->setText(QLatin1Char(' ') + player.name);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto row = std::size_t(m_rows[i]);
        Figures[i]->setText(figureText(ResultsTable::figures[row], player.figures[row]));
    }
    const int percent = player.answers > 0 ? int(std::lround(100.0 * player.right / player.answers)) : 0;
    //: %n answers, %1 percent of them right, %2 pairs not answered
    Answers->setText(
        tr("%n Antworten, %1 % richtig, %2 ohne Antwort", nullptr, player.answers).arg(percent).arg(player.unanswered));
    Reaction->setText(player.medianReactionMs
                          //: The median reaction time in milliseconds
                          ? tr("Reaktionszeit (Median): %1 ms").arg(*player.medianReactionMs)
                          //: Instead of the median reaction time, when the player answered no pair in time
                          : tr("Reaktionszeit: keine Antwort"));
    //: Answers given sooner than an eye can after the pair appeared; %n is their number, %1 the milliseconds
    Early->setText(player.early > 0 ? tr("%n Antworten unter %1 ms: zu früh, nicht gezählt", nullptr, player.early)
                                          .arg(PairRecord::EarliestAnswerMs)
                                    : QString());

    std::vector<ShareRightPlot::Series> series;
    std::vector<ThresholdHistoryPlot::Line> lines;
    for (const int row : m_rows) {
        const ResultsTable::Figure &figure = ResultsTable::figures[row];
        if (!figure.primary)
            continue;
        const QString name = QCoreApplication::translate("ResultsTable", figure.axisName);
        series.push_back(
            {player.answersByFigure[std::size_t(row)], player.figures[std::size_t(row)], QColor(figure.colour), name});
        lines.push_back({row, QColor(figure.colour), name});
    }
    const QString unit = m_rows.empty()
                             ? QString()
                             : QString::fromUtf8(ResultsTable::symbol(ResultsTable::figures[m_rows.front()].unit));
    Share->setSeries(std::move(series), unit);
    History->setHistory(player.history, std::move(lines), unit);
}
