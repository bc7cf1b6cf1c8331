// The results: opening the results screen over a history file of a million
// lines (from the press to the screen painted, offscreen), with and without
// a game of this run in memory; the reader's peak memory for two file sizes,
// each in a process of its own; and what recording costs the game: one
// pair handed over, and the end of a game (colour differences and append).

#include "bench/BenchSupport.h"
#include "results/ColourDifference.h"
#include "results/GameRecorder.h"
#include "results/HistoryCsv.h"
#include "results/HistoryFile.h"
#include "results/HistoryReader.h"
#include "results/ResultsScreen.h"

#include <QApplication>
#include <QFileInfo>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int pairsPerGame = 150;
constexpr std::int64_t firstGame = 1704067200; // 2024-01-01

// A pair as the game records it: two players taking turns, a base colour
// of each level shifted in red or green (as the game draws new colours a
// level), right more often the larger the step; its differences taken as
// sRGB, as the reader checks them.
PairRecord pairOf(std::mt19937 &random, int game, int pair, const ColourDifference &srgb)
{
    PairRecord record;
    record.shownAt = (firstGame + std::int64_t(game) * 3600 + pair * 2) * 1000;
    record.player = (pair / 10) % 2 ? QStringLiteral("Bernd") : QStringLiteral("Anna");
    record.game = QStringLiteral("20240101T000000Z-%1").arg(game, 6, 16, QLatin1Char('0'));
    record.grade = 2;
    record.level = 1 + pair / 15;
    record.step = 15 - record.level;
    record.channel = Channel(random() % 3);
    std::mt19937 level(std::uint32_t(game * 16 + record.level));
    const int red = 20 + int(level() % 200);
    const int green = 20 + int(level() % 200);
    const int blue = 20 + int(level() % 200);
    record.left = qRgb(red, green, blue);
    record.right = record.channel == Channel::Green ? qRgb(red, green + record.step, blue)
                                                    : qRgb(red + record.step, green, blue);
    record.brighter = Side::Right;
    if (random() % 20 != 0) {
        record.correct = random() % 100 < unsigned(50 + 3 * record.step);
        record.pressed = *record.correct ? Side::Right : Side::Left;
        record.reactionMs = 300 + int(random() % 900);
    }
    const ColourDifference::Lab left = srgb.lab(record.left);
    const ColourDifference::Lab right = srgb.lab(record.right);
    record.de00 = ColourDifference::between(left, right);
    record.dl = std::abs(left.L - right.L);
    return record;
}

// A history file of at least lines lines, written as the game writes it.
void writeHistory(const std::string &path, int lines)
{
    std::mt19937 random(20250101u);
    const ColourDifference srgb;
    QByteArray text;
    int written = 0;
    for (int game = 0; written < lines; ++game) {
        RecordedGame recorded;
        for (int pair = 0; pair < pairsPerGame; ++pair)
            recorded.pairs.push_back(pairOf(random, game, pair, srgb));
        text += GameRecorder::lines(recorded);
        written += pairsPerGame;
        if (text.size() > (8 << 20) || written >= lines) {
            HistoryFile::append(QString::fromStdString(path), text);
            text.clear();
        }
    }
}

// In a process of its own: VmHWM before and after the reader's summary.
int peakMode(const std::string &path)
{
    const long before = bench::ownStatusKiB("VmHWM");
    const ResultsSummary summary = HistoryReader::summarise(QString::fromStdString(path), nullptr,
                                                            ColourDifference::Space::Srgb);
    const long after = bench::ownStatusKiB("VmHWM");
    std::printf("%ld %ld %zu\n", before, after, summary.players.size());
    return 0;
}

struct Peak
{
    long before = 0;
    long after = 0;
};

Peak measurePeak(const std::string &self, const std::string &path)
{
    Peak peak;
    std::size_t players = 0;
    const std::string output = bench::capture(self, {"--peak", path});
    if (std::sscanf(output.c_str(), "%ld %ld %zu", &peak.before, &peak.after, &players) != 3 || players != 2)
        throw std::runtime_error("the peak-memory child failed: " + output);
    return peak;
}

struct Timing
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

// From open() until the event loop has painted the screen.
void timeOpening(ResultsScreen &screen, Timing &timing)
{
    const double cpuStart = bench::ownCpuMs();
    const double start = bench::nowMs();
    screen.open();
    QCoreApplication::processEvents();
    timing.wall.push_back(bench::nowMs() - start);
    timing.cpu.push_back(bench::ownCpuMs() - cpuStart);
    screen.hide();
    QCoreApplication::processEvents();
}

void printTiming(const char *label, const Timing &timing)
{
    std::printf("  %-44s median %7.1f ms (max %7.1f)   CPU %7.1f ms\n", label, bench::median(timing.wall),
                bench::percentile(timing.wall, 100), bench::median(timing.cpu));
}

} // namespace

int main(int argc, char **argv)
try {
    if (argc == 3 && std::string(argv[1]) == "--peak")
        return peakMode(argv[2]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options(
        argc, argv,
        {{"lines", "1000000"}, {"small", "100000"}, {"runs", "5"}, {"target", "1000"}, {"records", "1000000"}});
    const int lines = options.integer("lines");
    const int small = options.integer("small");
    const int runs = options.integer("runs");

    const bench::TemporaryDirectory work("spektrolino-bench-results");
    qputenv("TEMP", QByteArray::fromStdString(work.path()));
    const std::string history = HistoryFile::path().toStdString();
    const std::string smallFile = work.path() + "/small.csv";
    writeHistory(history, lines);
    writeHistory(smallFile, small);
    bench::runToEnd("cat", {history}); // into the page cache before anything is timed

    GameRecorder recorder;
    recorder.setProfileSource({});
    ResultsScreen screen(recorder);
    Timing fromFile;
    for (int run = 0; run < runs; ++run)
        timeOpening(screen, fromFile);
    if (screen.summary().players.size() != 2 || screen.summary().players[0].history.empty())
        throw std::runtime_error("the screen did not show the file's last game");

    // A game of this run: the pairs handed over one by one, then its end.
    std::mt19937 random(7u);
    const int records = options.integer("records");
    std::vector<PairRecord> pairs;
    const ColourDifference srgb;
    for (int i = 0; i < pairsPerGame; ++i)
        pairs.push_back(pairOf(random, 999999, i, srgb));
    double handOver = 0;
    for (int done = 0; done < records; done += pairsPerGame) {
        GameRecorder unwritten; // goes without writing its game: only the hand-over is timed
        unwritten.startGame({QStringLiteral("Anna"), QStringLiteral("Bernd")});
        const double start = bench::nowMs();
        for (const PairRecord &pair : pairs)
            unwritten.record(pair);
        handOver += bench::nowMs() - start;
    }
    recorder.startGame({QStringLiteral("Anna"), QStringLiteral("Bernd")});
    for (const PairRecord &pair : pairs)
        recorder.record(pair);
    const double endStart = bench::nowMs();
    recorder.finishGame();
    const double gameEnd = bench::nowMs() - endStart;
    if (!recorder.lastGame())
        throw std::runtime_error("the game was not recorded");

    Timing withGame;
    for (int run = 0; run < runs; ++run)
        timeOpening(screen, withGame);

    const std::string self = argv[0];
    const Peak smallPeak = measurePeak(self, smallFile);
    const Peak bigPeak = measurePeak(self, history);

    const double target = options.number("target");
    const double slowest = std::max(bench::median(fromFile.wall), bench::median(withGame.wall));
    std::printf("Results screen over a history file of %d lines (%.0f MiB), offscreen, open() to painted (%d runs):\n",
                lines, double(QFileInfo(QString::fromStdString(history)).size()) / (1024.0 * 1024.0), runs);
    printTiming("no game this run (the file's last game)", fromFile);
    printTiming("a game of this run in memory", withGame);
    std::printf("  target median within %.0f ms: %s\n", target, bench::verdict(slowest <= target));
    std::printf("  peak memory (VmHWM) growth while reading: %d lines %+ld KiB (%ld -> %ld), "
                "%d lines %+ld KiB (%ld -> %ld)\n",
                small, smallPeak.after - smallPeak.before, smallPeak.before, smallPeak.after, lines,
                bigPeak.after - bigPeak.before, bigPeak.before, bigPeak.after);
    const long growthDifference = (bigPeak.after - bigPeak.before) - (smallPeak.after - smallPeak.before);
    std::printf("  difference %+ld KiB   (target independent of the file size, within 256 KiB: %s)\n", growthDifference,
                bench::verdict(growthDifference <= 256));
    const int handedOver = (records + pairsPerGame - 1) / pairsPerGame * pairsPerGame;
    std::printf("Recording: %d pairs handed over, %.1f ns each; the end of a game of %d pairs "
                "(colour differences, append) %.2f ms\n",
                handedOver, handOver * 1e6 / handedOver, pairsPerGame, gameEnd);
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_results: %s\n", error.what());
    return 1;
}
