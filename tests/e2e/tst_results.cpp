#include "tests/e2e/PlayerDriver.h"

#include "results/ColourDifference.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "results/ResultsTable.h"
#include "tests/support/IccProfiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The results screen's places, from its top-left corner: the first
// player's lines of figures (the lightness thresholds first), and the note
// below both players.
constexpr QPoint redLine(23, 84);
constexpr QPoint greenLine(23, 102);
constexpr QPoint answersLine(23, 156);
constexpr QPoint reactionLine(23, 174);
const QSize figureLine(328, 17);
constexpr QPoint note(15, 489);
const QSize noteLine(690, 14);

// _ICC_PROFILE on the X server's root window while it lives, as a colour
// manager sets it; taken off again afterwards, whatever the test did.
class RootProfile
{
public:
    explicit RootProfile(const QByteArray &profile)
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        static constexpr char name[] = "_ICC_PROFILE";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr),
            &std::free);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        if (!reply)
            return;
        m_atom = reply->atom;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_atom, XCB_ATOM_CARDINAL, 8,
                            std::uint32_t(profile.size()), profile.constData());
        m_set = xcb_request_check(m_connection, xcb_change_property_checked(m_connection, XCB_PROP_MODE_APPEND, m_root,
                                                                            m_atom, XCB_ATOM_CARDINAL, 8, 0, nullptr))
                == nullptr;
    }
    ~RootProfile()
    {
        if (m_atom != XCB_ATOM_NONE) {
            xcb_delete_property(m_connection, m_root, m_atom);
            xcb_flush(m_connection);
        }
        xcb_disconnect(m_connection);
    }
    RootProfile(const RootProfile &) = delete;
    RootProfile &operator=(const RootProfile &) = delete;

    bool isSet() const { return m_set; }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    bool m_set = false;
};

// The history file's lines of ours.
QList<PairRecord> historyOf(const PlayerDriver &player)
{
    QFile file(QDir(player.workDir()).filePath(QString(HistoryFile::FileName)));
    QList<PairRecord> records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray scratch;
    HistoryCsv::Line line;
    for (const QByteArray &text : lines) {
        if (HistoryCsv::parse(text, line, scratch))
            records.append(HistoryCsv::record(line));
    }
    return records;
}

// The numbers of a text read off the screen: whole ones and those with a
// decimal comma, leaving out the 00 of "ΔE00".
QStringList numbersIn(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("E\\s?[0Oo]\\s?[0Oo]")), QStringLiteral("E"));
    QStringList numbers;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\d+(,\\d+)?")).globalMatch(text);
    while (it.hasNext())
        numbers << it.next().captured();
    return numbers;
}

QString german(double value)
{
    return QString::number(value, 'f', 2).replace(u'.', u',');
}

} // namespace

// The results of games played in the real program: the history file holds
// every pair, and the results screen shows the figures that file gives,
// read back off the screen; where the desktop names a monitor profile, the
// differences go through it and the screen says so.
class ResultsTest : public QObject
{
    Q_OBJECT

private:
    // From the start screen to the setup screen; its place.
    static QRect toSetup(PlayerDriver &player)
    {
        const QRect start = player.window("SpektrolinoStart", 20000);
        if (!start.isValid())
            return {};
        player.click(start.topLeft() + QPoint(757, 512)); // "Start"
        return player.window("Spektrolino");
    }

    static QRect openResults(PlayerDriver &player, const QRect &setup)
    {
        player.click(setup.topLeft() + QPoint(757, 317)); // "Auswertung"
        return player.window("Auswertung");
    }

    // Text in a part of the results screen, once it reads as wanted.
    static QString readUntil(const PlayerDriver &player, const QRect &area,
                             const std::function<bool(const QString &)> &wanted)
    {
        QString text;
        PlayerDriver::waitUntil(
            [&] {
                text = player.readText(area);
                return wanted(text);
            },
            5000);
        return text;
    }

private slots:
    // Anna to the win, every answer right: her figures on the results screen
    // are those of the file, the red and green thresholds "below" the
    // smallest difference of each.
    void aWonGameShowsItsFiguresOnTheResultsScreen()
    {
        PlayerDriver player;
        QVERIFY(player.start({}, PlayerDriver::slowClock)); // no clock runs out during the game
        const QRect setup = toSetup(player);
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        player.click(setup.topLeft() + QPoint(472, 456)); // first name
        player.key("ctrl+a");
        player.type("Anna");
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        QVERIFY2(player.playToWin(game), "no win");
        player.key("Return"); // the winner screen's "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000));

        const QList<PairRecord> records = historyOf(player);
        QVERIFY(records.size() >= 50);
        for (const PairRecord &record : records) {
            QCOMPARE(record.player, QStringLiteral("Anna"));
            QCOMPARE(record.correct, std::optional<bool>(true));
            QCOMPARE(record.pressed, std::optional<Side>(record.brighter));
            QCOMPARE(record.game, records.front().game);
            QVERIFY(std::abs(record.de00 - ColourDifference().between(record.left, record.right)) < 0.0001);
        }
        const ResultsSummary expected = HistoryReader::summarise(
            QDir(player.workDir()).filePath(QString(HistoryFile::FileName)), nullptr, ColourDifference::Space::Srgb);
        QCOMPARE(expected.players.size(), std::size_t(1));
        const PlayerResults &anna = expected.players.front();
        QCOMPARE(anna.answers, int(records.size()));

        const QRect results = openResults(player, setup);
        QVERIFY2(results.isValid(), "the results screen did not appear");
        if (PlayerDriver::hasOcr()) {
            const QStringList answers = {QString::number(anna.answers), QStringLiteral("100"), QStringLiteral("0")};
            QString text = readUntil(player, QRect(results.topLeft() + answersLine, figureLine),
                                     [&](const QString &read) { return numbersIn(read) == answers; });
            QVERIFY2(numbersIn(text) == answers, qPrintable(text));
            const QStringList reaction = {QString::number(*anna.medianReactionMs)};
            text = readUntil(player, QRect(results.topLeft() + reactionLine, figureLine),
                             [&](const QString &read) { return numbersIn(read) == reaction; });
            QVERIFY2(numbersIn(text) == reaction, qPrintable(text));
            const auto lightness = [&](ResultsTable::Axis axis) {
                return anna.figures[std::size_t(
                    ResultsTable::indexOf(ResultsTable::Measure::Game, axis, ResultsTable::Unit::Lightness))];
            };
            for (const auto &[line, estimate] : {std::pair{redLine, lightness(ResultsTable::Axis::Red)},
                                                 std::pair{greenLine, lightness(ResultsTable::Axis::Green)}}) {
                QStringList wanted;
                if (estimate.kind == ThresholdEstimate::Kind::TooFewAnswers)
                    wanted = {QString::number(estimate.answers), QStringLiteral("20")};
                else if (estimate.kind == ThresholdEstimate::Kind::Measured)
                    wanted = {german(estimate.value), QStringLiteral("95"), german(estimate.lower),
                              german(estimate.upper)};
                else
                    wanted = {german(estimate.value)};
                text = readUntil(player, QRect(results.topLeft() + line, figureLine),
                                 [&](const QString &read) { return numbersIn(read) == wanted; });
                QVERIFY2(numbersIn(text) == wanted, qPrintable(text + " / " + wanted.join(' ')));
                // Right at every difference: never a figure under the smallest shown.
                QVERIFY(estimate.kind == ThresholdEstimate::Kind::Below
                        || estimate.kind == ThresholdEstimate::Kind::TooFewAnswers
                        || (estimate.kind == ThresholdEstimate::Kind::Measured && estimate.valueBelow));
            }
            text = player.readText(QRect(results.topLeft() + note + QPoint(0, noteLine.height()), noteLine))
                   + player.readText(QRect(results.topLeft() + note, noteLine));
            QVERIFY2(text.contains(QStringLiteral("sRGB")), qPrintable(text));
        }
        player.click(results.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Auswertung") == 0; }, 5000));
        player.click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        QCOMPARE(player.waitForExit(20000), 0);
    }

    // A monitor profile on the root window: the differences of the game's
    // pairs are taken through it, and the results screen says so.
    void theMonitorsProfileIsTakenWhereTheDesktopNamesOne()
    {
        const QByteArray profile = iccprofiles::wideGamut();
        const RootProfile onRoot(profile);
        QVERIFY2(onRoot.isSet(), "the profile could not be put on the root window");
        PlayerDriver player;
        QVERIFY(player.start({}, PlayerDriver::slowClock));
        const QRect setup = toSetup(player);
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QRect field(game.topLeft() + QPoint(15, 68), QSize(407, 476));
        std::optional<PlayerDriver::Pair> answered;
        for (int answers = 0; answers < 4;) {
            std::optional<PlayerDriver::Pair> pair;
            QVERIFY(PlayerDriver::waitUntil(
                [&] {
                    pair = PlayerDriver::pairOnShow(player.screenshot(), field);
                    return pair && pair != answered;
                },
                10000));
            player.key(pair->key(answers % 2 == 0));
            answered = pair;
            ++answers;
        }
        QTest::qWait(500);
        player.click(game.topLeft() + QPoint(757, 512)); // "Zurück"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000));

        const QList<PairRecord> records = historyOf(player);
        QCOMPARE(records.size(), 5); // four answers and the pair on show at the end
        const ColourDifference monitor(profile);
        const ColourDifference srgb;
        double largestChange = 0;
        for (const PairRecord &record : records) {
            QVERIFY(std::abs(record.de00 - monitor.between(record.left, record.right)) < 0.0001);
            largestChange = std::max(largestChange, std::abs(record.de00 - srgb.between(record.left, record.right)));
        }
        QVERIFY2(largestChange > 0.001, "the monitor's profile changed no difference");

        const QRect results = openResults(player, setup);
        QVERIFY2(results.isValid(), "the results screen did not appear");
        if (PlayerDriver::hasOcr()) {
            QString text;
            PlayerDriver::waitUntil(
                [&] {
                    text = player.readText(QRect(results.topLeft() + note, noteLine)) + ' '
                           + player.readText(QRect(results.topLeft() + note + QPoint(0, noteLine.height()), noteLine));
                    return text.contains(QStringLiteral("Farbprofil"));
                },
                5000);
            QVERIFY2(text.contains(QStringLiteral("Farbprofil")) && !text.contains(QStringLiteral("sRGB")),
                     qPrintable(text));
        }
        player.click(results.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Auswertung") == 0; }, 5000));
        player.click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        QCOMPARE(player.waitForExit(20000), 0);
    }
};

QTEST_GUILESS_MAIN(ResultsTest)
#include "tst_results.moc"
