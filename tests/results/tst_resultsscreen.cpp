/*
 * Drives the program's own widgets to check the results screen from the click that opens it down
 * to single words and label widths. Some tests play a short game by clicking patches, end it and
 * compare the history file and the open screen; others hand a made-up ResultsSummary to
 * showSummary, or call the panel's text function directly, where a game could not give exact
 * figures. Language, clock and question sink are set for the whole process, so a test sets the
 * clock or the screens' language before it builds its Program. The Program has to exist before a
 * test uses Spektrolino, Farbabmusterung or Tafeln.
 */
#include "app/ScreenSet.h"
#include "game/Farbabmiusterung1.h"
#include "game/Tafel1.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/UiLanguage.h"
#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/PlayerResultsPanel.h"
#include "results/ResultsScreen.h"
#include "results/ShareRightPlot.h"
#include "results/ThresholdHistoryPlot.h"
#include "screens/Spektrolino1.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/ScreensFixtures.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using screensfixture::Program;

// Lets a whole estimate be a column of a test table, as figuresAreSaidInWords_data needs. It has
// to stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(ThresholdEstimate)

namespace {

// A steady clock that runs 400 ms between any two looks at it: every
// answer comes in time.
std::int64_t slowClock()
{
    // The count is static, so it runs on through all tests of this run and never goes back; only
    // differences between two looks mean anything.
    static std::int64_t now = 0;
    // A pair shown at 400 and answered at 800 took 400 ms. The tests below expect exactly that
    // figure, which holds only while nothing else looks at the clock between a pair's showing and
    // its answer.
    return now += 400;
}

constexpr std::size_t redLightness = std::size_t(
    ResultsTable::indexOf(ResultsTable::Measure::Game, ResultsTable::Axis::Red, ResultsTable::Unit::Lightness));
constexpr std::size_t greenLightness = std::size_t(
    ResultsTable::indexOf(ResultsTable::Measure::Game, ResultsTable::Axis::Green, ResultsTable::Unit::Lightness));

ResultsScreen &resultsScreen(const Program &program)
{
    return *qobject_cast<ResultsScreen *>(program.screenSet->screen(QStringLiteral("Auswertung")));
}

// The 40 answers lie above the 20 the texts ask for. The count shows up in words only for
// TooFewAnswers, so the other kinds can leave it at its default.
ThresholdEstimate estimate(ThresholdEstimate::Kind kind, double value, int answers = 40)
{
    ThresholdEstimate result;
    result.kind = kind;
    result.value = value;
    // The fit and the figure shown are the same here, as for a threshold inside the differences
    // answered.
    result.fittedThreshold = value;
    result.slope = 3;
    result.answers = answers;
    return result;
}

// valueBelow and valueAbove are left as they are by default; a caller who wants the figure itself
// beyond the differences sets the flag afterwards.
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
    // Odd places get an interval open at both ends with the figure held below, even places the
    // sentence for too few answers, with 19 as the largest count still short of 20. Both long
    // forms are thus tried in one panel.
    for (std::size_t i = 0; i < player.figures.size(); ++i) {
        ThresholdEstimate widest = measured(12.34, 10.55, 99.99, true, true);
        widest.valueBelow = true;
        player.figures[i] = i % 2 ? widest : estimate(ThresholdEstimate::Kind::TooFewAnswers, 0, 19);
    }
    player.answers = 12345;
    player.right = 12345;
    player.unanswered = 12345;
    player.early = 12345;
    player.medianReactionMs = 123456;
    return player;
}

// A label's text needs more room than the label has.
QString misfit(const QLabel *label)
{
    // isVisibleTo asks whether the label would show if its window did, so the check works on a
    // screen that was never opened. Hidden and empty labels cannot overflow and are passed over.
    if (label->text().isEmpty() || !label->isVisibleTo(label->window()))
        return {};
    // A wrapping label has its width given and grows downwards, so its height is compared; a label
    // of one line is compared by the width of its text.
    const int needs = label->wordWrap() ? label->heightForWidth(label->contentsRect().width())
                                        : label->fontMetrics().horizontalAdvance(label->text());
    const int has = label->wordWrap() ? label->height() : label->contentsRect().width();
    // An empty string means that the text fits; the caller collects only the others.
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
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Without it a row in French or English would leave its language to the tests that expect
    // German words.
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
        QVERIFY(screen.Caveat->isVisibleTo(&screen));
        QCOMPARE(screen.Caveat->text(), QStringLiteral("Ein Spiel, kein medizinischer Test."));
        QVERIFY(screen.Meaning->text().startsWith(QStringLiteral("Lesen Sie ΔL*")));
        screen.Ok->click();
        QVERIFY(!screen.isVisible());
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A game of three right answers, one wrong and the pair on show when
    // "Zurück" ended it: the file holds the five pairs, and the screen the
    // player's figures.
    void showsTheGameJustPlayed()
    {
        // Declared before the program, the override is also destroyed after it, so the program
        // lives wholly under the slow clock.
        const GameRecorder::ClockOverride clock(&slowClock);
        Program program;
        Spektrolino->Spieler1Name->setText(QStringLiteral("Anna, die Erste"));
        Spektrolino->Button1->click();
        QVERIFY(Farbabmusterung->SpielLaeuft());
        for (int answer = 0; answer < 4; ++answer) {
            // The two patches are looked up anew in each round, because a click moves the game on
            // to its next pair.
            TTafel &first = *Tafeln[Farbabmusterung->ErsteTafel];
            TTafel &second = *Tafeln[Farbabmusterung->ZweiteTafel];
            const bool brighterFirst = first.Modus > second.Modus;
            // Picks the patch with the greater Modus for answers 0 to 2 and the lesser one for
            // answer 3. With Modus 1 and 2, brighterFirst is false: answer 0 gives true == false
            // and presses the second, answer 3 gives false == false and presses the first.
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
        // The name has a comma of its own, so the field must be quoted or it would split into two.
        QVERIFY(lines[1].contains(",\"Anna, die Erste\","));
        QVERIFY(lines[5].contains(",,,,"));  // the pair on show when the game ended
        QVERIFY(lines[1].contains(",400,")); // in time, not early

        Spektrolino->BAuswertung->click();
        ResultsScreen &screen = resultsScreen(program);
        QVERIFY(screen.isVisible());
        QVERIFY(!screen.NoGame->isVisibleTo(&screen));
        PlayerResultsPanel &player = *screen.Players[0];
        QVERIFY(player.isVisibleTo(&screen));
        QVERIFY(!screen.Players[1]->isVisibleTo(&screen));
        QCOMPARE(player.Name->text(), QStringLiteral(" Anna, die Erste"));
        // Three of four answers are 75 %. The fifth pair is counted as unanswered and does not
        // lower the share.
        QCOMPARE(player.Answers->text(), QStringLiteral("4 Antworten, 75 % richtig, 1 ohne Antwort"));
        QCOMPARE(player.Reaction->text(), QStringLiteral("Reaktionszeit (Median): 400 ms"));
        QCOMPARE(player.Early->text(), QString());
        QCOMPARE(player.Figures.size(), std::size_t(4));
        // Four answers are short of the 20 needed whichever channel they fall in. The comparison
        // stops at the bracket, before the count.
        QVERIFY(player.Figures[0]->text().startsWith(QStringLiteral("Rot: zu wenige Antworten (")));
        QCOMPARE(player.Share->series().size(), std::size_t(2));
        QCOMPARE(player.Share->unit(), QStringLiteral("ΔL*"));
        QCOMPARE(player.History->history().size(), std::size_t(1));
        QCOMPARE(player.History->lines().size(), std::size_t(2));
        QVERIFY(screen.Note->text().contains(QStringLiteral("sRGB")));
        QCOMPARE(screen.summary().players.size(), std::size_t(1));
        QVERIFY(program.errors.texts.isEmpty());
    }

    // Each kind of figure in words, with the numbers in the language's form;
    // no end or figure beyond the differences shown.
    void figuresAreSaidInWords_data()
    {
        QTest::addColumn<ThresholdEstimate>("estimate");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The third decimal is rounded away and a missing one filled up: 2.314 becomes 2,31 and
        // 2.8 becomes 2,80. Qt Test turns the plain literals into the QString the columns hold.
        QTest::newRow("measured") << measured(2.314, 1.951, 2.8) << "ΔL* 2,31 (95 %: 1,95 bis 2,80)"
                                  << "ΔL* 2.31 (95%: 1.95 to 2.80)";
        QTest::newRow("interval open at both ends")
            << measured(2.5, 0.6, 12, true, true) << "ΔL* 2,50 (95 %: < 0,60 bis > 12,00)"
            << "ΔL* 2.50 (95%: < 0.60 to > 12.00)";
        // Figure and lower end are both 0.6, the smallest difference. lowerOpen puts the "<"
        // before the interval's end, valueBelow the "unter" before the figure; the two flags are
        // independent.
        ThresholdEstimate held = measured(0.6, 0.6, 0.9, true, false);
        held.valueBelow = true;
        QTest::newRow("the figure itself below the smallest") << held << "ΔL* unter 0,60 (95 %: < 0,60 bis 0,90)"
                                                              << "ΔL* below 0.60 (95%: < 0.60 to 0.90)";
        QTest::newRow("below") << estimate(ThresholdEstimate::Kind::Below, 1.234) << "unter ΔL* 1,23"
                               << "below ΔL* 1.23";
        QTest::newRow("above") << estimate(ThresholdEstimate::Kind::Above, 9.876) << "über ΔL* 9,88"
                               << "above ΔL* 9.88";
        QTest::newRow("too few") << estimate(ThresholdEstimate::Kind::TooFewAnswers, 0, 12)
                                 << "zu wenige Antworten (12 von 20)"
                                 << "too few answers (12 of 20)";
    }
    void figuresAreSaidInWords()
    {
        // From here on the fetched value hides the helper function of the same name.
        QFETCH(ThresholdEstimate, estimate);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(PlayerResultsPanel::thresholdText(estimate, QStringLiteral("ΔL*")), german);
        // The same estimate is put into words again without a new panel, so the text has to follow
        // the language installed at the time of the call.
        UiLanguage::install(UiLanguage::english);
        QCOMPARE(PlayerResultsPanel::thresholdText(estimate, QStringLiteral("ΔL*")), english);
    }

    // Counts in the language's plural forms.
    void countsTakeTheirPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("text");
        // A row's value must have the column's exact type, hence the conversion of the language
        // constant to QString.
        QTest::newRow("de 1") << QString(UiLanguage::german) << 1 << "1 Antwort, 100 % richtig, 0 ohne Antwort";
        QTest::newRow("de 2") << QString(UiLanguage::german) << 2 << "2 Antworten, 100 % richtig, 0 ohne Antwort";
        QTest::newRow("en 1") << QString(UiLanguage::english) << 1 << "1 answer, 100% right, 0 unanswered";
        QTest::newRow("en 2") << QString(UiLanguage::english) << 2 << "2 answers, 100% right, 0 unanswered";
        // The no-break space before the percent sign is written as an escape because it could not
        // be told from a plain one in the source.
        QTest::newRow("fr 1") << QStringLiteral("fr") << 1 << "1 réponse, 100\u00a0% justes, 0 sans réponse";
        QTest::newRow("fr 2") << QStringLiteral("fr") << 2 << "2 réponses, 100\u00a0% justes, 0 sans réponse";
    }
    void countsTakeTheirPluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, answers);
        QFETCH(QString, text);
        // Installed before the program is built, so that its screens are made in this language.
        UiLanguage::install(language);
        Program program;
        ResultsScreen &screen = resultsScreen(program);
        ResultsSummary summary;
        PlayerResults player;
        player.name = QStringLiteral("Anna");
        player.answers = answers;
        player.right = answers;
        summary.players = {player};
        screen.showSummary(summary);
        QCOMPARE(screen.Players[0]->Answers->text(), text);
        // The same summary is shown a second time on the same screen, now with early answers, so
        // the panel has to replace its earlier texts.
        summary.players[0].early = answers;
        screen.showSummary(summary);
        QCOMPARE(screen.Players[0]->Early->text().startsWith(QString::number(answers) + u' '), true);
        // The plural word may appear only for more than one answer. For 1 in German the text must
        // lack "Antworten", so contains gives false, equal to 1 > 1; for 2 both sides are true.
        QCOMPARE(screen.Players[0]->Early->text().contains(language == QLatin1String("de") ? QStringLiteral("Antworten")
                                                           : language == QLatin1String("en")
                                                               ? QStringLiteral("answers")
                                                               : QStringLiteral("réponses")),
                 answers > 1);
    }

    // A player's results, or all, are erased after a question; No leaves
    // them. The screen shows what is left.
    void resultsAreErasedAfterAQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("all");
        QTest::newRow("Anna's, no") << false << false;
        QTest::newRow("Anna's, yes") << true << false;
        QTest::newRow("all, yes") << true << true;
    }
    void resultsAreErasedAfterAQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(bool, all);
        const GameRecorder::ClockOverride clock(&slowClock);
        Program program;
        Spektrolino->Spieler1Name->setText(QStringLiteral("Anna"));
        Spektrolino->Button1->click();
        // Whether these clicks are right or wrong does not matter here, only that two pairs are
        // answered.
        for (int answer = 0; answer < 2; ++answer)
            QTest::mouseClick(Tafeln[Farbabmusterung->ErsteTafel]->Flaeche, Qt::LeftButton);
        Farbabmusterung->Ende->click();
        // Reading inside a function called on the spot closes the file before the screen is asked
        // to rewrite it. A file that does not open gives no bytes and fails the count below.
        const QByteArray before = [] {
            QFile file(HistoryFile::path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Header, two answered pairs and the pair on show at the end, each closed by a line feed.
        QVERIFY(before.count('\n') == 4);
        Spektrolino->BAuswertung->click();
        ResultsScreen &screen = resultsScreen(program);
        QStringList questions;
        // Stands in for the user: it keeps the question's text and answers it as the row says. It
        // holds references to locals of this test, so it is taken out again right after the click.
        ErrorDisplay::installQuestionSink([&](const QString &, const QString &text) {
            questions.append(text);
            return yes;
        });
        (all ? screen.EraseAll : screen.Players[0]->Erase)->click();
        ErrorDisplay::installQuestionSink({});
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions[0].contains(all ? QStringLiteral("aller Spieler") : QStringLiteral("von Anna")));
        QVERIFY(program.errors.texts.isEmpty());
        QFile file(HistoryFile::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // After yes the header alone is left, also when only Anna's results are erased, since
        // nobody else played. After no the file must be the same byte for byte.
        QCOMPARE(after, yes ? QByteArray(HistoryCsv::Header.data(), HistoryCsv::Header.size()) + '\n' : before);
        // The game of this run stays on show; its history point is gone from the file.
        QCOMPARE(screen.summary().players.size(), std::size_t(1));
    }

    // A history file the game cannot write: no box at the game's end; the
    // results screen says it in its note, and once a run in a box.
    void aFileThatCannotBeWrittenIsSaidOnce()
    {
        const GameRecorder::ClockOverride clock(&slowClock);
        Program program;
        // A directory in the file's place cannot be opened for writing, so each game's append
        // fails.
        QVERIFY(plant(Planted::Directory, HistoryFile::path()));
        const QString problem =
            QStringLiteral("Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.").arg(HistoryFile::path());
        for (int game = 0; game < 2; ++game) {
            Spektrolino->Button1->click();
            QTest::mouseClick(Tafeln[Farbabmusterung->ErsteTafel]->Flaeche, Qt::LeftButton);
            Farbabmusterung->Ende->click();
            // After the first game the list is still empty, since the box waits for the results
            // screen. After the second it holds the one text from the first visit, and the visit
            // that follows must not add another.
            QCOMPARE(program.errors.texts, game == 0 ? QStringList() : QStringList{problem});
            Spektrolino->BAuswertung->click();
            ResultsScreen &screen = resultsScreen(program);
            QVERIFY(screen.Note->text().contains(problem));
            QCOMPARE(program.errors.texts, QStringList{problem});
            screen.Ok->click();
        }
    }

    // The widest figures and the longest note fit their labels in every
    // language, in the program's fonts.
    void textsFitTheirLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QString(UiLanguage::german);
        // The rows follow the program's own list, so a language added there is tested without a
        // change here.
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
        // These replace two of the second player's figures with forms widestPlayer does not make:
        // a threshold above the differences and a closed interval with every number at full width.
        summary.players[1].figures[redLightness] = estimate(ThresholdEstimate::Kind::Above, 99.99);
        summary.players[1].figures[greenLightness] = measured(99.99, 99.99, 99.99);
        // No median at all gives the reaction label its other case.
        summary.players[1].medianReactionMs.reset();
        summary.space = ColourDifference::Space::MonitorProfile;
        // Both remarks on the history are switched on together with the monitor profile, to make
        // the note as long as it gets.
        summary.historyUnreadable = true;
        summary.historyCut = true;
        screen.showSummary(summary);
        QStringList found;
        // findChildren goes down through the player panels too, so their labels are measured along
        // with the screen's own. All misfits are gathered first, and one failure lists them
        // together.
        for (const QLabel *label : screen.findChildren<QLabel *>()) {
            if (const QString problem = misfit(label); !problem.isEmpty())
                found << problem;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        QVERIFY(screen.Note->text().contains(HistoryFile::path()));
    }
};

// Widgets need a full QApplication, which the GUILESS variant of this macro does not create.
QTEST_MAIN(ResultsScreenTest)
#include "tst_resultsscreen.moc"
