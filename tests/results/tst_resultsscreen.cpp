#include "app/ScreenSet.h"
#include "game/Farbabmiusterung1.h"
#include "game/Tafel1.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/UiLanguage.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/PlayerResultsPanel.h"
#include "results/ResultsScreen.h"
#include "results/ShareRightPlot.h"
#include "results/ThresholdHistoryPlot.h"
#include "screens/Spektrolino1.h"
#include "tests/support/ScreensFixtures.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using screensfixture::Program;

Q_DECLARE_METATYPE(ThresholdEstimate)

namespace {

ResultsScreen &resultsScreen(const Program &program)
{
    return *qobject_cast<ResultsScreen *>(program.screenSet->screen(QStringLiteral("Auswertung")));
}

ThresholdEstimate estimate(ThresholdEstimate::Kind kind, double value, int answers = 40)
{
    ThresholdEstimate result;
    result.kind = kind;
    result.value = value;
    result.fittedThreshold = value;
    result.slope = 3;
    result.answers = answers;
    return result;
}

ThresholdEstimate measured(double value, double lower, double upper, bool lowerOpen = false, bool upperOpen = false)
{
    ThresholdEstimate result = estimate(ThresholdEstimate::Kind::Measured, value);
    result.lower = lower;
    result.upper = upper;
    result.lowerOpen = lowerOpen;
    result.upperOpen = upperOpen;
    return result;
}

// The longest figures a player's part can show.
PlayerResults widestPlayer(const QString &name)
{
    PlayerResults player;
    player.name = name;
    player.red = measured(12.34, 10.55, 99.99, true, true);
    player.green = estimate(ThresholdEstimate::Kind::TooFewAnswers, 0, 19);
    player.answers = 12345;
    player.right = 12345;
    player.unanswered = 12345;
    player.medianReactionMs = 123456;
    return player;
}

// A label's text needs more room than the label has.
QString misfit(const QLabel *label)
{
    if (label->text().isEmpty() || !label->isVisibleTo(label->window()))
        return {};
    const int needs = label->wordWrap() ? label->heightForWidth(label->contentsRect().width())
                                        : label->fontMetrics().horizontalAdvance(label->text());
    const int has = label->wordWrap() ? label->height() : label->contentsRect().width();
    return needs <= has ? QString() : QStringLiteral("\"%1\" needs %2, has %3").arg(label->text()).arg(needs).arg(has);
}

} // namespace

// The results screen: opened by "Auswertung" after a game with the game's
// figures, a hint before any game, every kind of figure in words, the
// plots given their data, and every text fitting in every language.
class ResultsScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::install(UiLanguage::german); }

    void beforeAnyGameItSaysSo()
    {
        Program program;
        Spektrolino->BAuswertung->click();
        ResultsScreen &screen = resultsScreen(program);
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.windowTitle(), QStringLiteral("Auswertung"));
        QVERIFY(screen.NoGame->isVisibleTo(&screen));
        QVERIFY(!screen.Players[0]->isVisibleTo(&screen) && !screen.Players[1]->isVisibleTo(&screen));
        QVERIFY(screen.Note->text().endsWith(QStringLiteral("Ein Spiel, kein medizinischer Test.")));
        screen.Ok->click();
        QVERIFY(!screen.isVisible());
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A game of three right answers, one wrong and the pair on show when
    // "Zurück" ended it: the file holds the five pairs, and the screen the
    // player's figures.
    void showsTheGameJustPlayed()
    {
        Program program;
        Spektrolino->Spieler1Name->setText(QStringLiteral("Anna, die Erste"));
        Spektrolino->Button1->click();
        QVERIFY(Farbabmusterung->SpielLaeuft());
        for (int answer = 0; answer < 4; ++answer) {
            TTafel &first = *Tafeln[Farbabmusterung->ErsteTafel];
            TTafel &second = *Tafeln[Farbabmusterung->ZweiteTafel];
            const bool brighterFirst = first.Modus > second.Modus;
            TTafel &pressed = (answer < 3) == brighterFirst ? first : second;
            QTest::mouseClick(pressed.Flaeche, Qt::LeftButton);
        }
        Farbabmusterung->Ende->click();
        QVERIFY(!Farbabmusterung->SpielLaeuft());

        QFile file(HistoryFile::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 7); // the header, five pairs, the end after the last line feed
        QCOMPARE(lines[0], QByteArray(HistoryCsv::Header.data(), HistoryCsv::Header.size()));
        QVERIFY(lines[1].contains(",\"Anna, die Erste\","));
        QVERIFY(lines[5].contains(",,,,")); // the pair on show when the game ended

        Spektrolino->BAuswertung->click();
        ResultsScreen &screen = resultsScreen(program);
        QVERIFY(screen.isVisible());
        QVERIFY(!screen.NoGame->isVisibleTo(&screen));
        PlayerResultsPanel &player = *screen.Players[0];
        QVERIFY(player.isVisibleTo(&screen));
        QVERIFY(!screen.Players[1]->isVisibleTo(&screen));
        QCOMPARE(player.Name->text(), QStringLiteral(" Anna, die Erste"));
        QCOMPARE(player.Answers->text(), QStringLiteral("4 Antworten, 75 % richtig, 1 ohne Antwort"));
        QVERIFY(player.Reaction->text().startsWith(QStringLiteral("Reaktionszeit (Median): ")));
        QVERIFY(player.Red->text().startsWith(QStringLiteral("Rot: zu wenige Antworten (")));
        QCOMPARE(player.Share->series().size(), std::size_t(2));
        QCOMPARE(player.History->history().size(), std::size_t(1));
        QVERIFY(screen.Note->text().contains(QStringLiteral("sRGB")));
        QCOMPARE(screen.summary().players.size(), std::size_t(1));
        QVERIFY(program.errors.texts.isEmpty());
    }

    // Each kind of figure in words, with the numbers in the language's form.
    void figuresAreSaidInWords_data()
    {
        QTest::addColumn<ThresholdEstimate>("estimate");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("measured") << measured(2.314, 1.951, 2.8) << "ΔE00 2,31 (95 %: 1,95 bis 2,80)"
                                  << "ΔE00 2.31 (95%: 1.95 to 2.80)";
        QTest::newRow("interval open at both ends") << measured(2.5, 0.6, 12, true, true)
                                                    << "ΔE00 2,50 (95 %: unter 0,60 bis über 12,00)"
                                                    << "ΔE00 2.50 (95%: below 0.60 to above 12.00)";
        QTest::newRow("below") << estimate(ThresholdEstimate::Kind::Below, 1.234) << "unter ΔE00 1,23"
                               << "below ΔE00 1.23";
        QTest::newRow("above") << estimate(ThresholdEstimate::Kind::Above, 9.876) << "über ΔE00 9,88"
                               << "above ΔE00 9.88";
        QTest::newRow("too few") << estimate(ThresholdEstimate::Kind::TooFewAnswers, 0, 12)
                                 << "zu wenige Antworten (12 von 20)" << "too few answers (12 of 20)";
    }
    void figuresAreSaidInWords()
    {
        QFETCH(ThresholdEstimate, estimate);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(PlayerResultsPanel::thresholdText(estimate), german);
        UiLanguage::install(UiLanguage::english);
        QCOMPARE(PlayerResultsPanel::thresholdText(estimate), english);
    }

    // The widest figures and the longest note fit their labels in every
    // language, in the program's fonts.
    void textsFitTheirLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QString(UiLanguage::german);
        for (const QString &language : UiLanguage::translated())
            QTest::newRow(qPrintable(language)) << language;
    }
    void textsFitTheirLabels()
    {
        QFETCH(QString, language);
        UiLanguage::install(language);
        Program program;
        ResultsScreen &screen = resultsScreen(program);
        ResultsSummary summary;
        summary.players = {widestPlayer(QStringLiteral("WWWWWWWWWWWWWWWWWWWW")), widestPlayer(QStringLiteral("Bernd"))};
        summary.players[1].red = estimate(ThresholdEstimate::Kind::Above, 99.99);
        summary.players[1].green = measured(99.99, 99.99, 99.99);
        summary.players[1].medianReactionMs.reset();
        summary.space = ColourDifference::Space::MonitorProfile;
        summary.historyUnreadable = true;
        summary.historyCut = true;
        screen.showSummary(summary);
        QStringList found;
        for (const QLabel *label : screen.findChildren<QLabel *>()) {
            if (const QString problem = misfit(label); !problem.isEmpty())
                found << problem;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        QVERIFY(screen.Note->text().contains(HistoryFile::path()));
    }
};


QTEST_MAIN(ResultsScreenTest)
#include "tst_resultsscreen.moc"
