/*
 * Takes a player through a measurement on the pages of one stack: introduction, trials, pauses and
 * results. begin makes the session and the id; from then on showNextTrial and answer take turns
 * until the session reports a pause or its end. Answers gather as finished lines in m_unwritten
 * and go to the file at pauses and at the end, not during the trials. The results take this
 * measurement from the session and the earlier ones from the file.
 */
#include "measurement/MeasurementScreen.h"

#include "game/Hardware1.h"
#include "game/MediaFiles.h"
#include "measurement/DiscriminationPlot.h"
#include "measurement/MeasurementCsv.h"
#include "measurement/MeasurementFile.h"
#include "measurement/MeasurementReader.h"
#include "measurement/MeasurementView.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/PlatformError.h"
#include "platform/sound/SoundPlayer.h"
#include "results/MonitorProfile.h"
#include "screens/ScreenLayout.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>

#include <algorithm>

namespace {

// One confusion line's threshold this many times both others' stands out.
constexpr double standsOut = 3;
// Counted in UTF-16 units, of which 20 need at most 60 bytes in UTF-8. That stays within the 80
// bytes MeasurementCsv::parse accepts for a player.
constexpr int longestName = 20;

// The numbers are indices into Pages, so they must follow the order of the addWidget calls in the
// constructor.
enum Page {
    IntroPage,
    TrialPage,
    PausePage,
    ResultsPage,
};

// Two decimals below 10 and one from there on, in the locale's notation: 3.456 becomes 3.46 and
// 12.34 becomes 12.3, with a comma in German.
QString figure(double value)
{
    return QLocale().toString(value, 'f', value < 10 ? 2 : 1);
}

} // namespace

// m_generator is built from m_colours, so m_colours must be declared before it in the class:
// members are initialised in the order of their declaration, not of this list.
MeasurementScreen::MeasurementScreen(QWidget *parent)
    //: The measurement screen's caption: a test of colour discrimination beside the game
    : FormWindow(QSize(808, 601), QStringLiteral("Messung"), tr("Messung"), parent)
    , m_colours(MonitorProfile::read())
    , m_generator(m_colours)
    , m_filePath(MeasurementFile::path())
{
    m_tick = new SoundPlayer(this);
    m_tick->setFileName(QString::fromLatin1(MediaFiles::measurementTick));
    Pages = new QStackedWidget(this);
    Pages->setGeometry(0, 0, 808, 601);
    // The surround: the reference grey, everywhere the trials are shown.
    const DitheredColour grey = DitheredColour::fromUnit(
        m_colours
            .rgb(DisplayColours::xyzOf(m_colours.white(),
                                       DisplayColours::luminanceOf(TrialGenerator::ReferenceLightness)))
            .value_or(DisplayColours::Rgb{0.5, 0.5, 0.5}));
    // A QColor is a single colour, so the surround takes the pattern's first pixel. Its rank is 0,
    // which rounds a channel up as soon as it has a remainder: the fallback grey of 0.5 is 8160
    // steps, or code 127.5, and gives 128.
    const QColor surround(grey.pixel(0, 0));
    const QString notATest = tr("Ein Spiel, kein medizinischer Test");

    auto *intro = new QWidget;
    Intro = makeLabel(intro, {40, 30, 728, 300},
                      //: The measurement's introduction
                      tr("Vier Farbfelder erscheinen, drei gleich und eines anders. Zeigen Sie auf das andere: "
                         "mit der Maus oder mit der Pfeiltaste in seine Richtung. Raten Sie, wenn Sie es nicht "
                         "sehen. Die Messung sucht so, wie fein Sie Helligkeit und Farbtöne entlang dreier "
                         "Richtungen unterscheiden. Sie dauert etwa acht Minuten, mit drei Pausen."),
                      Qt::AlignLeft, true);
    setFontOf(Intro, QStringLiteral("MS Sans Serif"), 16);
    auto *nameLabel = makeLabel(intro, {40, 350, 200, 24}, tr("Name:"));
    widenToFitCaption(nameLabel);
    PlayerName = new QLineEdit(intro);
    PlayerName->setGeometry(250, 346, 250, 26);
    PlayerName->setMaxLength(longestName);
    auto *introNote = makeLabel(intro, {40, 400, 728, 30}, notATest);
    setFontOf(introNote, QStringLiteral("MS Sans Serif"), 16, true);
    Start = makeButton(intro, {40, 450, 160, 30}, tr("Messung beginnen"), true);
    auto *back = makeButton(intro, {220, 450, 160, 30}, tr("Zurück"));
    Pages->addWidget(intro);

    auto *trials = new QWidget;
    View = new MeasurementView(trials);
    View->setGeometry(0, 0, 808, 571);
    View->setSurround(surround);
    Progress = new QProgressBar(trials);
    // The view's 571 rows and these 30 make up the form's height of 601.
    Progress->setGeometry(0, 571, 808, 30);
    Progress->setRange(0, MeasurementSession::TotalTrials);
    Progress->setTextVisible(false);
    Pages->addWidget(trials);

    auto *pause = new QWidget;
    PauseText = makeLabel(pause, {40, 200, 728, 100}, QString(), Qt::AlignCenter, true);
    setFontOf(PauseText, QStringLiteral("MS Sans Serif"), 16);
    Continue = makeButton(pause, {324, 320, 160, 30}, tr("Weiter"), true);
    Pages->addWidget(pause);

    auto *results = new QWidget;
    NotATest = makeLabel(results, {20, 10, 768, 28}, notATest);
    setFontOf(NotATest, QStringLiteral("MS Sans Serif"), 18, true);
    Plot = new DiscriminationPlot(m_generator, results);
    Plot->setGeometry(20, 45, 400, 340);
    Figures = makeLabel(results, {440, 45, 348, 340}, QString(), Qt::AlignLeft, true);
    Words = makeLabel(results, {20, 395, 768, 150}, QString(), Qt::AlignLeft, true);
    Close = makeButton(results, {668, 555, 120, 30}, tr("Ok"), true);
    Pages->addWidget(results);

    // Each start draws a new seed, which feeds both the session and the id in begin.
    connect(Start, &QPushButton::clicked, this, guarded([this] { begin(QRandomGenerator::global()->generate()); }));
    connect(back, &QPushButton::clicked, this, guarded([this] { close(); }));
    connect(Continue, &QPushButton::clicked, this, guarded([this] { showNextTrial(); }));
    connect(Close, &QPushButton::clicked, this, guarded([this] { close(); }));
    connect(View, &MeasurementView::answered, this, guarded([this](int position) { answer(position); }));
}

MeasurementScreen::~MeasurementScreen() = default;

// Shows the introduction even if a measurement was left halfway. The old session stays until begin
// replaces it, but answer takes nothing from it while another page than TrialPage is up.
void MeasurementScreen::open()
{
    Pages->setCurrentIndex(IntroPage);
    Start->setFocus();
    showModeless();
}

void MeasurementScreen::begin(std::uint32_t seed)
{
    m_player = PlayerName->text().trimmed();
    // The time alone could be the same in two copies started within one second; the seed in
    // hexadecimal tells them apart. A seed of 255 ends the id in -ff. With 15 characters of time,
    // a dash and up to 8 digits the id stays below the 64 bytes parse allows.
    m_id = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss")) + QLatin1Char('-')
           + QString::number(seed, 16);
    m_session = std::make_unique<MeasurementSession>(m_generator, seed);
    m_unwritten.clear();
    m_fileProblem.clear();
    // The tick gets a new chance in each measurement. m_tickProblemSaid is not reset here, so the
    // message about it appears on one measurement's results and not again on later ones.
    m_tickFailed = false;
    m_tickProblem.clear();
    showNextTrial();
}

void MeasurementScreen::showNextTrial()
{
    if (!m_session)
        return;
    Pages->setCurrentIndex(TrialPage);
    Progress->setValue(m_session->done());
    View->showTrial(m_session->current());
    View->setFocus();
    // m_shownAt is the calendar time that goes into the file, while m_shownFor measures the
    // reaction. Both are set last, after the trial has been handed to the view, so building up the
    // page doesn't count as reaction time.
    m_shownAt = QDateTime::currentMSecsSinceEpoch();
    m_shownFor.start();
}

void MeasurementScreen::answer(int position)
{
    // A press that comes in during a pause, on the results or after the last trial is ignored, so
    // the session gets one answer for each trial shown.
    if (!m_session || m_session->finished() || Pages->currentIndex() != TrialPage)
        return;
    MeasurementRecord record;
    record.shownAt = m_shownAt;
    record.player = m_player;
    record.measurement = m_id;
    // A longer wait is stored as LongestReactionMs, since parse refuses a line with more: 15
    // minutes become 600000 ms.
    record.answer = m_session->answer(position,
                                      int(std::min<qint64>(m_shownFor.elapsed(), MeasurementCsv::LongestReactionMs)));
    m_unwritten += MeasurementCsv::format(record);
    tick();
    // The end is asked for before the pause, so the last answer leads to the results even if a
    // block ends with it.
    if (m_session->finished())
        finish();
    else if (m_session->atPause())
        showPause();
    else
        showNextTrial();
}

// The same tick whether the answer was right or wrong, under the game's
// sound switch. A box in the middle of the trials would disturb them: a tick
// that cannot be played is said on the results instead.
void MeasurementScreen::tick()
{
    // After one failure the sound isn't tried again in this measurement. Nothing plays either when
    // Tonausgabe is not there yet or its switch is off.
    if (m_tickFailed || !Tonausgabe || !Tonausgabe->TonAn)
        return;
    try {
        m_tick->open();
        m_tick->play();
    } catch (const PlatformError &error) {
        m_tickFailed = true;
        if (!m_tickProblemSaid)
            m_tickProblem = error.message();
        m_tickProblemSaid = true;
    }
}

void MeasurementScreen::showPause()
{
    // Written while no trial is being timed, so waiting for the disk or the file's lock adds
    // nothing to a reaction. The finished blocks are then stored even if the player stops here.
    writeAnswers();
    // Answers done divided by answers per block, which counts the finished blocks as long as the
    // pauses fall on block ends.
    const int block = m_session->done() / (MeasurementSession::TotalTrials / MeasurementSession::Blocks);
    //: %1 blocks done of %2
    PauseText->setText(tr("Pause. %1 von %2 Teilen geschafft. Weiter, wenn Sie bereit sind.")
                           .arg(block)
                           .arg(MeasurementSession::Blocks));
    Pages->setCurrentIndex(PausePage);
    Continue->setFocus();
}

void MeasurementScreen::writeAnswers()
{
    if (m_unwritten.isEmpty())
        return;
    try {
        // The standard path goes through appendToFile, which makes the state directory first; any
        // other path is written to directly.
        if (m_filePath == MeasurementFile::path())
            MeasurementFile::appendToFile(m_unwritten);
        else
            MeasurementFile::append(m_filePath, m_unwritten);
        // Reached only when the write did not throw. After a failure the old lines stay in front
        // of the new ones, and the next pause or the end writes them together.
        m_unwritten.clear();
    } catch (const PlatformError &error) {
        // Said on the results, once; the answers are kept for the next try.
        m_fileProblem = error.message();
    }
}

void MeasurementScreen::finish()
{
    // Comes before showResults, which puts a failed write's message under the figures.
    writeAnswers();
    showResults();
}

void MeasurementScreen::showResults()
{
    // The outcome isn't looked at: a missing or unreadable file gives an empty list, and the
    // results then show this measurement alone.
    std::vector<MeasurementSummary> measurements =
        MeasurementReader::read(m_filePath, m_player, m_generator).measurements;
    MeasurementSummary current;
    current.player = m_player;
    current.measurement = m_id;
    for (const MeasurementAxis axis : MeasurementAxes::All)
        current.axes[std::size_t(MeasurementAxes::index(axis))] = m_session->estimate(axis);
    // This measurement from the session itself, whether or not the file holds it.
    std::erase_if(measurements, [this](const MeasurementSummary &m) { return m.measurement == m_id; });
    // Goes to the end because the reader's list runs from oldest to newest.
    measurements.push_back(current);
    Plot->setMeasurements(measurements);

    // In the order of MeasurementAxis, as index(axis) picks the name.
    const std::array<QString, MeasurementAxes::Count> names = {tr("Helligkeit"), tr("Protan-Linie (Rot)"),
                                                               tr("Deutan-Linie (Grün)"), tr("Tritan-Linie (Blau)")};
    QString figures = tr("Schwellen in ΔE00 (95-%-Bereich):");
    for (const MeasurementAxis axis : MeasurementAxes::All) {
        const ThresholdInterval &interval = current.axes[std::size_t(MeasurementAxes::index(axis))];
        //: One axis's threshold: name, value, interval
        figures += QLatin1Char('\n')
                   + tr("%1: %2 (%3 bis %4)")
                         .arg(names[std::size_t(MeasurementAxes::index(axis))], figure(interval.value),
                              figure(interval.lower), figure(interval.upper));
    }
    // More than one means the file held earlier measurements besides the current one.
    if (measurements.size() > 1) {
        figures += QLatin1Char('\n') + tr("Frühere Messungen sind grau gezeichnet.");
    }
    Figures->setText(figures);
    QString words = plainWords(current);
    if (!m_fileProblem.isEmpty())
        words += QLatin1Char(' ') + m_fileProblem;
    if (!m_tickProblem.isEmpty())
        words += QLatin1Char(' ') + m_tickProblem;
    Words->setText(words);
    Pages->setCurrentIndex(ResultsPage);
    Close->setFocus();
}

// Explains the thresholds and adds a paragraph for a confusion line that stands out from both
// others. Lightness is left out of the comparison.
QString MeasurementScreen::plainWords(const MeasurementSummary &summary)
{
    //: What the measurement's figures mean
    QString words = tr("Eine Schwelle ist der Farbabstand, bei dem Sie das andere Feld in etwa sieben von zehn "
                       "Fällen fanden: je kleiner, desto feiner unterscheiden Sie in dieser Richtung. Die Figur "
                       "zeigt sie um das Grau herum; der Balken daneben die Helligkeit.");
    const auto threshold = [&summary](MeasurementAxis axis) {
        return summary.axes[std::size_t(MeasurementAxes::index(axis))].value;
    };
    const std::array<MeasurementAxis, 3> lines = {MeasurementAxis::Protan, MeasurementAxis::Deutan,
                                                  MeasurementAxis::Tritan};
    for (const MeasurementAxis line : lines) {
        // Exactly three times is enough, but it must hold against both other lines. Thresholds of
        // 9, 3 and 2 make the first stand out, as 9 reaches 9 and 6; with 9, 4 and 2 none does, as
        // 9 is below 12.
        bool stands = true;
        for (const MeasurementAxis other : lines) {
            if (other != line)
                stands = stands && threshold(line) >= standsOut * threshold(other);
        }
        if (!stands)
            continue;
        words += QLatin1Char(' ');
        switch (line) {
        case MeasurementAxis::Protan:
            words += tr("Ihre Schwelle auf der Protan-Linie ist mehrfach so groß wie auf den anderen. Ein solches "
                        "Muster ist typisch für eine Rot-Schwäche (Protan-Typ).");
            break;
        case MeasurementAxis::Deutan:
            words += tr("Ihre Schwelle auf der Deutan-Linie ist mehrfach so groß wie auf den anderen. Ein solches "
                        "Muster ist typisch für eine Grün-Schwäche (Deutan-Typ).");
            break;
        // Only the three confusion lines are in the loop, so what is left here is Tritan.
        default:
            words += tr("Ihre Schwelle auf der Tritan-Linie ist mehrfach so groß wie auf den anderen. Ein solches "
                        "Muster ist typisch für eine Blau-Schwäche (Tritan-Typ).");
            break;
        }
        // Inside the loop, so the advice to see a doctor appears together with a finding and not
        // after an even result.
        words += QLatin1Char(' ')
                 + tr("Ob eine Farbsehschwäche vorliegt, kann nur eine Augenärztin oder ein "
                      "Augenarzt prüfen; diese Messung ist keine Diagnose.");
    }
    return words;
}
