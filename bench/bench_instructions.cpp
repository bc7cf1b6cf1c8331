// Showing the instructions: "Anleitung" on the setup screen, offscreen, with
// instruction files of growing size and hostile formatting. Each showing is
// timed from the press until the box is painted and its whole document laid
// out (the part the event loop would lay out later included), so the time
// per kilobyte tells whether showing a file grows linearly with its size.
// Options: --runs 3, --huge-mib 512 (the file that must be refused), --only
// and --skip (cases whose label holds the text), --target 1.5.

#include "bench/BenchSupport.h"
#include "platform/runtime/ErrorDisplay.h"
#include "screens/Spektrolino1.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";

// One paragraph of the unit repeated until the file has about kilobytes KB.
std::string paragraphOf(const std::string &unit, int kilobytes)
{
    std::string text = header;
    while (text.size() < std::size_t(kilobytes) * 1000)
        text += unit;
    return text + "\\par}";
}

struct Case
{
    std::string label;
    std::string content;
};

// The cases: formatting that changes within a word keeps the whole
// paragraph one word; words with blanks between them are the yardstick.
std::vector<Case> cases()
{
    return {
        {"words, one paragraph, 180 KB", paragraphOf("Farbe ", 180)},
        {"bold and plain words, one paragraph, 180 KB", paragraphOf("\\b fett\\b0  normal ", 180)},
        {"bold and plain letters, one word, 45 KB", paragraphOf("\\b x\\b0 y", 45)},
        {"bold and plain letters, one word, 90 KB", paragraphOf("\\b x\\b0 y", 90)},
        {"bold and plain letters, one word, 180 KB", paragraphOf("\\b x\\b0 y", 180)},
        {"font-size changes, one word, 155 KB", paragraphOf("\\fs20 x\\fs28 y", 155)},
        {"one word, 240 KB", paragraphOf("Farbabmusterung", 240)},
        {"one word, 4 MB (the largest file read)", paragraphOf("Farbabmusterung", 4000)},
        {"bold and plain letters, one word, 4 MB", paragraphOf("\\b x\\b0 y", 4000)},
    };
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A file of the given size that takes no disk space: RTF, then zero bytes.
void writeSparseFile(const std::string &path, long long bytes)
{
    writeFile(path, header);
    if (truncate(path.c_str(), bytes) != 0)
        throw std::runtime_error("cannot size " + path);
}

struct Showing
{
    double wallMs = 0;
    double cpuMs = 0;
};

// Press "Anleitung", paint the screen, finish the layout; then hide again.
Showing showOnce(TSpektrolino &screen)
{
    Showing showing;
    const double cpuStart = bench::ownCpuMs();
    const double start = bench::nowMs();
    screen.Anleitung->click();
    screen.repaint();
    screen.InhaltAnleitung->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    showing.wallMs = bench::nowMs() - start;
    showing.cpuMs = bench::ownCpuMs() - cpuStart;
    screen.Anleitung->click();
    QCoreApplication::processEvents();
    return showing;
}

Showing medianShowing(TSpektrolino &screen, int runs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const Showing showing = showOnce(screen);
        wall.push_back(showing.wallMs);
        cpu.push_back(showing.cpuMs);
    }
    return {bench::median(wall), bench::median(cpu)};
}

// Each case of cases() whose label holds --only and not --skip; returns the
// ratio of CPU time per KB, bold and plain letters of 180 KB to 45 KB.
double showCases(TSpektrolino &screen, const std::string &file, const bench::Options &options,
                 const QStringList &errors)
{
    const int runs = options.integer("runs");
    std::printf("Showing the instructions, offscreen, press to painted and laid out (median of %d):\n", runs);
    double smallPerKb = 0;
    double largePerKb = 0;
    for (const Case &c : cases()) {
        const std::string skip = options.text("skip");
        if (c.label.find(options.text("only")) == std::string::npos
            || (!skip.empty() && c.label.find(skip) != std::string::npos))
            continue;
        writeFile(file, c.content);
        const Showing showing = medianShowing(screen, runs);
        if (!errors.isEmpty())
            throw std::runtime_error(c.label + ": " + errors.join("; ").toStdString());
        const double perKb = showing.cpuMs / (double(c.content.size()) / 1000);
        std::printf("  %-44s wall %9.1f ms   CPU %9.1f ms   CPU per KB %7.3f ms\n", c.label.c_str(),
                    showing.wallMs, showing.cpuMs, perKb);
        if (c.label == "bold and plain letters, one word, 45 KB")
            smallPerKb = perKb;
        if (c.label == "bold and plain letters, one word, 180 KB")
            largePerKb = perKb;
    }
    return smallPerKb > 0 && largePerKb > 0 ? largePerKb / smallPerKb : 0;
}

// A file far beyond any instructions: refused, or read whole.
void showHugeFile(TSpektrolino &screen, const std::string &file, int mebibytes, const QStringList &errors)
{
    writeSparseFile(file, static_cast<long long>(mebibytes) * 1024 * 1024);
    const long peakBefore = bench::ownStatusKiB("VmHWM");
    const Showing huge = showOnce(screen);
    const long peakAfter = bench::ownStatusKiB("VmHWM");
    const std::string outcome = errors.isEmpty() ? "shown" : "refused: " + errors.first().toStdString();
    std::printf("  a %d MiB file: wall %.1f ms   CPU %.1f ms   peak memory (VmHWM) growth %+ld KiB   %s\n", mebibytes,
                huge.wallMs, huge.cpuMs, peakAfter - peakBefore, outcome.c_str());
}

} // namespace

int main(int argc, char **argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options(
        argc, argv, {{"runs", "3"}, {"huge-mib", "512"}, {"target", "1.5"}, {"only", ""}, {"skip", ""}});
    QStringList errors;
    ErrorDisplay::installSink([&](const QString &, const QString &text) { errors.append(text); });

    const bench::TemporaryDirectory work("spektrolino-bench-instructions");
    QDir::setCurrent(QString::fromStdString(work.path()));
    const std::string file = work.path() + "/Spektrolino.rtf";
    Spektrolino = new TSpektrolino;
    Spektrolino->show();
    QCoreApplication::processEvents();

    const double ratio = showCases(*Spektrolino, file, options, errors);
    if (ratio > 0) {
        const double target = options.number("target");
        std::printf("  CPU per KB, bold and plain letters 180 KB / 45 KB: %.2f   (target at most %.2f: %s)\n", ratio,
                    target, bench::verdict(ratio <= target));
    }
    showHugeFile(*Spektrolino, file, options.integer("huge-mib"), errors);
    delete Spektrolino;
    Spektrolino = nullptr;
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_instructions: %s\n", error.what());
    return 1;
}
