// Showing the instructions: "Anleitung" on the setup screen, offscreen, with
// instruction files of growing size and hostile formatting, up to the largest
// file the reader accepts. Each showing is timed from the press until the box
// is painted and its whole document laid out (the part the event loop would
// lay out later included). The first showing of a case loads the fonts it
// needs, as the program's one showing would; the median of the next ones
// shows what is left. The time per kilobyte tells whether showing a file
// grows linearly with its size.
// Options: --runs 3, --huge-mib 512 (a file that must be refused), --only
// and --skip (cases whose label holds the text), --target 1.5 (the ratio of
// CPU per KB), --bound-ms 1000 (the slowest first showing, CPU), --file (also
// show this instructions file first, e.g. build/bench/run/Spektrolino.rtf).

#include "bench/BenchSupport.h"
#include "game/MediaFiles.h"
#include "platform/files/RichTextReader.h"
#include "platform/runtime/ErrorDisplay.h"
#include "screens/Spektrolino1.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
const std::string tail = "\\par}";
constexpr std::size_t largest = std::size_t(largestRichTextFile);

// One paragraph of head, then unit(0), unit(1), ... as long as the file stays
// within bytes.
template <typename Unit>
std::string upTo(std::size_t bytes, const std::string &head, Unit unit)
{
    std::string text = head;
    for (int i = 0;; ++i) {
        const std::string next = unit(i);
        if (text.size() + next.size() + tail.size() > bytes)
            break;
        text += next;
    }
    return text + tail;
}

std::string repeatedUpTo(std::size_t bytes, const std::string &unit)
{
    return upTo(bytes, header, [&unit](int) { return unit; });
}

// Five families the machine has or substitutes, and the 397 sizes the
// reader knows: a new font for every letter.
std::string newFontPerLetter(std::size_t bytes)
{
    const std::string head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Sans;}{\\f2 Liberation Serif;}"
                             "{\\f3 DejaVu Sans Mono;}{\\f4 Times New Roman;}}\\f0\\fs20 ";
    return upTo(bytes, head, [](int i) {
        return "\\f" + std::to_string(i % 5) + "\\fs" + std::to_string(4 + i % 397) + (i % 2 ? "\\b" : "\\b0")
               + (i % 3 ? "\\i " : "\\i0 ") + "x";
    });
}

// A letter of another script for every letter, from Arabic to the CJK ideographs.
std::string newScriptPerLetter(std::size_t bytes)
{
    return upTo(bytes, header + "\\uc0", [](int i) { return "\\u" + std::to_string(0x0600 + (i * 131) % 0x5000); });
}

struct Case
{
    std::string label;
    std::string content;
};

// The cases within the limit: formatting that changes within a word
// keeps the whole paragraph one word; words with blanks between them are the
// yardstick. Then the slowest kinds of file found, each as large as the
// reader accepts.
std::vector<Case> cases()
{
    return {
        {"words, one paragraph, 64 KiB", repeatedUpTo(largest, "Farbe ")},
        {"bold and plain words, one paragraph, 64 KiB", repeatedUpTo(largest, "\\b fett\\b0  normal ")},
        {"bold and plain letters, one word, 16 KiB", repeatedUpTo(largest / 4, "\\b x\\b0 y")},
        {"bold and plain letters, one word, 64 KiB", repeatedUpTo(largest, "\\b x\\b0 y")},
        {"font-size changes, one word, 64 KiB", repeatedUpTo(largest, "\\fs20 x\\fs28 y")},
        {"one word, 64 KiB", repeatedUpTo(largest, "Farbabmusterung")},
        {"bold letters in groups, one word, 64 KiB", repeatedUpTo(largest, "{\\b x}y")},
        {"Arabic and Latin letters in turn, 64 KiB",
         upTo(largest, header + "\\uc0", [](int i) { return i % 2 ? std::string("x") : "\\u" + std::to_string(0x0627 + i % 20); })},
        {"a paragraph for every letter, 64 KiB", repeatedUpTo(largest, "x\\\n")},
        {"a new font for every letter, 64 KiB", newFontPerLetter(largest)},
        {"a new script for every letter, 64 KiB", newScriptPerLetter(largest)},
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

// The first showing, and the median of the next runs.
struct Showings
{
    Showing first;
    Showing then;
};

Showings showings(TSpektrolino &screen, int runs)
{
    Showings result;
    result.first = showOnce(screen);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const Showing showing = showOnce(screen);
        wall.push_back(showing.wallMs);
        cpu.push_back(showing.cpuMs);
    }
    result.then = {bench::median(wall), bench::median(cpu)};
    return result;
}

void printShowings(const std::string &label, std::size_t bytes, const Showings &s)
{
    std::printf("  %-44s %6.1f KB   first %7.1f ms, CPU %7.1f   then %7.1f ms, CPU %7.1f   CPU per KB %6.3f ms\n",
                label.c_str(), double(bytes) / 1000, s.first.wallMs, s.first.cpuMs, s.then.wallMs, s.then.cpuMs,
                s.then.cpuMs / (double(bytes) / 1000));
}

struct Results
{
    double smallPerKb = 0;
    double largePerKb = 0;
    std::string slowest;
    double slowestFirstCpuMs = 0;
};

// Each case of cases() whose label holds --only and not --skip.
Results showCases(TSpektrolino &screen, const std::string &file, const bench::Options &options,
                  const QStringList &errors)
{
    const int runs = options.integer("runs");
    Results results;
    for (const Case &c : cases()) {
        const std::string skip = options.text("skip");
        if (c.label.find(options.text("only")) == std::string::npos
            || (!skip.empty() && c.label.find(skip) != std::string::npos))
            continue;
        writeFile(file, c.content);
        const Showings s = showings(screen, runs);
        if (!errors.isEmpty())
            throw std::runtime_error(c.label + ": " + errors.join("; ").toStdString());
        printShowings(c.label, c.content.size(), s);
        const double perKb = s.then.cpuMs / (double(c.content.size()) / 1000);
        if (c.label == "bold and plain letters, one word, 16 KiB")
            results.smallPerKb = perKb;
        if (c.label == "bold and plain letters, one word, 64 KiB")
            results.largePerKb = perKb;
        if (s.first.cpuMs > results.slowestFirstCpuMs) {
            results.slowestFirstCpuMs = s.first.cpuMs;
            results.slowest = c.label;
        }
    }
    return results;
}

// Files the reader must refuse at once, without reading them: one byte
// beyond the limit, and a huge one.
void showRefusedFiles(TSpektrolino &screen, const std::string &file, int mebibytes, QStringList &errors)
{
    const auto outcome = [&errors] {
        return errors.isEmpty() ? std::string("shown") : "refused: " + errors.first().toStdString();
    };
    std::string beyond = repeatedUpTo(largest, "\\b x\\b0 y");
    beyond.insert(header.size(), largest + 1 - beyond.size(), ' ');
    writeFile(file, beyond);
    const Showing justBeyond = showOnce(screen);
    std::printf("  a file of %zu bytes: wall %.1f ms   CPU %.1f ms   %s\n", beyond.size(), justBeyond.wallMs,
                justBeyond.cpuMs, outcome().c_str());
    errors.clear();

    writeSparseFile(file, static_cast<long long>(mebibytes) * 1024 * 1024);
    const long peakBefore = bench::ownStatusKiB("VmHWM");
    const Showing huge = showOnce(screen);
    const long peakAfter = bench::ownStatusKiB("VmHWM");
    std::printf("  a %d MiB file: wall %.1f ms   CPU %.1f ms   peak memory (VmHWM) growth %+ld KiB   %s\n", mebibytes,
                huge.wallMs, huge.cpuMs, peakAfter - peakBefore, outcome().c_str());
    errors.clear();
}

// The content of the file named by --file, or nothing.
std::string ownFile(const bench::Options &options)
{
    const std::string path = options.text("file");
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// That file, shown before any other.
void showOwnFile(TSpektrolino &screen, const std::string &file, const std::string &content,
                 const bench::Options &options, const QStringList &errors)
{
    if (content.empty())
        return;
    writeFile(file, content);
    const Showings s = showings(screen, options.integer("runs"));
    if (!errors.isEmpty())
        throw std::runtime_error(options.text("file") + ": " + errors.join("; ").toStdString());
    const std::string path = options.text("file");
    printShowings("the file " + path.substr(path.find_last_of('/') + 1), content.size(), s);
}

} // namespace

int main(int argc, char **argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options(argc, argv,
                                 {{"runs", "3"},
                                  {"huge-mib", "512"},
                                  {"target", "1.5"},
                                  {"bound-ms", "1000"},
                                  {"only", ""},
                                  {"skip", ""},
                                  {"file", ""}});
    QStringList errors;
    ErrorDisplay::installSink([&](const QString &, const QString &text) { errors.append(text); });

    const std::string own = ownFile(options);
    const bench::TemporaryDirectory work("spektrolino-bench-instructions");
    QDir::setCurrent(QString::fromStdString(work.path()));
    const std::string file = work.path() + "/" + MediaFiles::instructions;
    Spektrolino = new TSpektrolino;
    Spektrolino->show();
    QCoreApplication::processEvents();

    std::printf("Showing the instructions, offscreen, press to painted and laid out (the first showing, then the median "
                "of %d):\n", options.integer("runs"));
    showOwnFile(*Spektrolino, file, own, options, errors);
    const Results results = showCases(*Spektrolino, file, options, errors);
    if (results.smallPerKb > 0 && results.largePerKb > 0) {
        const double ratio = results.largePerKb / results.smallPerKb;
        const double target = options.number("target");
        std::printf("  CPU per KB, bold and plain letters 64 KiB / 16 KiB: %.2f   (target at most %.2f: %s)\n", ratio,
                    target, bench::verdict(ratio <= target));
    }
    if (!results.slowest.empty()) {
        const double bound = options.number("bound-ms");
        std::printf("  slowest first showing: %s, CPU %.1f ms   (target at most %.0f ms: %s)\n",
                    results.slowest.c_str(), results.slowestFirstCpuMs, bound,
                    bench::verdict(results.slowestFirstCpuMs <= bound));
    }
    showRefusedFiles(*Spektrolino, file, options.integer("huge-mib"), errors);
    delete Spektrolino;
    Spektrolino = nullptr;
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_instructions: %s\n", error.what());
    return 1;
}
