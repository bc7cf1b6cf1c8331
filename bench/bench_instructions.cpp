// Showing the instructions: "Anleitung" on the setup screen, offscreen, with
// instruction files of hostile formatting beyond what the reader shows, as
// large as it accepts where what it does not show streams past, pictures and
// plain text. Each showing is timed from the press until the box is painted
// and its whole document laid out (the part the event loop would lay out
// later included). The first showing of a case loads the fonts it needs, as
// the program's one showing would; the median of the next ones shows what is
// left. The time per kilobyte of two files within the reader's budget tells
// whether showing grows linearly with the size.
// Options: --runs 3, --huge-mib 4096 (a file that must be refused), --only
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
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

const std::string header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
const std::string tail = "\\par}";
constexpr std::size_t kibibyte = 1024;
constexpr std::size_t mebibyte = 1024 * kibibyte;
// Text beyond the layout's budget: the reader reads on only while it has
// room, so a larger file of such text shows the same.
constexpr std::size_t largest = 16 * mebibyte;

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

std::string repeatedUpTo(std::size_t bytes, const std::string &unit, const std::string &head = header)
{
    std::string text = head;
    const std::size_t count = (bytes - head.size() - tail.size()) / unit.size();
    text.reserve(head.size() + count * unit.size() + tail.size());
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text + tail;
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

// A table of 64 columns whose other rows have one cell each: the grid lays
// out the empty cells too.
std::string sparseTable(std::size_t bytes)
{
    std::string head = header + "\\trowd";
    for (int i = 1; i <= 64; ++i)
        head += "\\cellx" + std::to_string(i * 100);
    for (int i = 1; i <= 64; ++i)
        head += "\\intbl x\\cell";
    head += "\\row\\trowd\\cellx100 ";
    return repeatedUpTo(bytes, "\\intbl x\\cell\\row ", head);
}

// Tables nested eight deep, as pandoc nests them, over and over.
std::string nestedTables(std::size_t bytes)
{
    std::string unit;
    for (int level = 0; level < 8; ++level)
        unit += "{\\trowd\\cellx2000\\cellx4000{{\\pard\\intbl x\\par}\\cell}{{\\pard\\intbl y\\par}";
    for (int level = 0; level < 8; ++level)
        unit += "\\cell}\\intbl\\row}";
    return repeatedUpTo(bytes, unit + "\\pard z\\par ");
}

std::string hexOf(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes.toHex().toStdString();
}

// Pictures of width × height pixels, PNG or JPEG, as many as fit: squares
// of colour (PNG packs them small, so many fit) or a photograph's grain
// (JPEG).
std::string pictures(std::size_t bytes, int width, int height, const char *format)
{
    const bool png = std::string_view(format) == "PNG";
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(29);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = png ? 0 : int(random.bounded(48));
            line[x] = qRgb((x / 250 * 16 + grain) & 255, (y / 250 * 16 + grain) & 255, 128);
        }
    }
    const std::string kind = png ? "\\pngblip" : "\\jpegblip";
    const std::string unit = "{\\pict" + kind + "\\picw" + std::to_string(width) + "\\pich" + std::to_string(height)
                             + " " + hexOf(image, format, png ? -1 : 90) + "}\\par ";
    return repeatedUpTo(bytes, unit);
}

// A small picture, and its metafile fallback of the rest of the file, which
// the reader passes over.
std::string skippedMetafile(std::size_t bytes)
{
    const std::string picture = "{\\*\\shppict{\\pict\\pngblip " + hexOf(QImage(8, 8, QImage::Format_RGB32), "PNG")
                                + "}}{\\nonshppict{\\pict\\wmetafile8 ";
    const std::string end = "}}" + tail;
    return header + picture + std::string(bytes - header.size() - picture.size() - end.size(), 'a') + end;
}

// A picture and its metafile fallback of the rest of a file of bytes,
// written in pieces: the reader streams past it.
void streamSkippedMetafile(std::ostream &out, std::size_t bytes)
{
    const std::string picture = "{\\*\\shppict{\\pict\\pngblip " + hexOf(QImage(8, 8, QImage::Format_RGB32), "PNG")
                                + "}}{\\nonshppict{\\pict\\wmetafile8 ";
    const std::string end = "}}" + tail;
    out << header << picture;
    const std::string piece(mebibyte, 'a');
    for (std::size_t left = bytes - header.size() - picture.size() - end.size(); left > 0;) {
        const std::size_t now = std::min(left, piece.size());
        out.write(piece.data(), std::streamsize(now));
        left -= now;
    }
    out << end;
}

// As LibreOffice writes photos: each a JPEG, and a copy as an uncompressed
// metafile (24-bit pixels in hexadecimal, six digits a pixel) that the
// reader passes over.
void streamPhotos(std::ostream &out, int count, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(31);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(48));
            line[x] = qRgb((x / 250 * 16 + grain) & 255, (y / 250 * 16 + grain) & 255, 128);
        }
    }
    const std::string jpeg = hexOf(image, "JPEG", 90);
    const std::string size = "\\picw" + std::to_string(width) + "\\pich" + std::to_string(height) + "\\picwgoal"
                             + std::to_string(width * 3) + "\\pichgoal" + std::to_string(height * 3);
    const std::string piece(mebibyte, 'a');
    out << header;
    for (int i = 0; i < count; ++i) {
        out << "{\\*\\shppict{\\pict" << size << "\\jpegblip " << jpeg << "}}{\\nonshppict{\\pict" << size
            << "\\wmetafile8 ";
        for (std::size_t left = std::size_t(width) * height * 6; left > 0;) {
            const std::size_t now = std::min(left, piece.size());
            out.write(piece.data(), std::streamsize(now));
            left -= now;
        }
        out << "}}\\par\n";
    }
    out << tail;
}

// Groups of a destination the reader skips, as many as fit: each is read as
// three tokens.
void streamSkippedGroups(std::ostream &out, std::size_t bytes)
{
    std::string piece;
    while (piece.size() < mebibyte)
        piece += "{\\*\\x}";
    out << header;
    for (std::size_t left = bytes - header.size() - tail.size(); left >= piece.size(); left -= piece.size())
        out << piece;
    out << tail;
}

// Lines of German words in UTF-8, as today's editors save plain text.
std::string plainText(std::size_t bytes)
{
    const std::string line = "Farbe für Farbe – wer die hellere Fläche drückt, bekommt Punkte.\n";
    std::string text;
    text.reserve(bytes);
    while (text.size() + line.size() <= bytes)
        text += line;
    return text;
}

struct Case
{
    std::string label;
    std::string content;
    // For files too large to hold: writes them in pieces.
    std::function<void(std::ostream &)> stream = nullptr;
};

// The cases as large as the reader accepts: formatting that changes within a
// word keeps the whole paragraph one word; words with blanks between them are
// the yardstick; then the slowest kinds of file found, tables, pictures and
// plain text. The pair of 16 and 64 KiB, both within the reader's budget,
// tells whether the time grows linearly.
std::vector<Case> cases()
{
    const std::string arabic = header + "\\uc0";
    return {
        {"words, one paragraph, 16 MiB", repeatedUpTo(largest, "Farbe ")},
        {"bold and plain words, one paragraph, 16 MiB", repeatedUpTo(largest, "\\b fett\\b0  normal ")},
        {"bold and plain letters, one word, 16 KiB", repeatedUpTo(16 * kibibyte, "\\b x\\b0 y")},
        {"bold and plain letters, one word, 64 KiB", repeatedUpTo(64 * kibibyte, "\\b x\\b0 y")},
        {"bold and plain letters, one word, 16 MiB", repeatedUpTo(largest, "\\b x\\b0 y")},
        {"font-size changes, one word, 16 MiB", repeatedUpTo(largest, "\\fs20 x\\fs28 y")},
        {"one word, 16 MiB", repeatedUpTo(largest, "Farbabmusterung")},
        {"bold letters in groups, one word, 16 MiB", repeatedUpTo(largest, "{\\b x}y")},
        {"Arabic and Latin letters in turn, 16 MiB",
         upTo(largest, arabic,
              [](int i) { return i % 2 ? std::string("x") : "\\u" + std::to_string(0x0627 + i % 20); })},
        {"a paragraph for every letter, 16 MiB", repeatedUpTo(largest, "x\\\n")},
        {"a new font for every letter, 16 MiB", newFontPerLetter(largest)},
        {"a new script for every letter, 16 MiB", newScriptPerLetter(largest)},
        {"a table cell for every letter, 16 MiB",
         repeatedUpTo(largest, "\\intbl x\\cell\\intbl y\\cell\\row ", header + "\\trowd\\cellx1000\\cellx2000 ")},
        {"a table of 64 columns, rows of one cell, 16 MiB", sparseTable(largest)},
        {"tables nested eight deep, 16 MiB", nestedTables(largest)},
        {"PNG pictures of 16 million pixels, 16 MiB", pictures(largest, 4000, 4000, "PNG")},
        {"JPEG photographs of 12 million pixels, 16 MiB", pictures(largest, 4000, 3000, "JPEG")},
        {"PNG pictures of 8 x 8 pixels, 16 MiB", pictures(largest, 8, 8, "PNG")},
        {"a metafile passed over, 16 MiB", skippedMetafile(largest)},
        {"plain text in UTF-8, 1 MiB", plainText(mebibyte)},
        {"plain text in UTF-8, 16 MiB", plainText(std::size_t(largestPlainTextFile))},
        {"a metafile passed over, 2 GiB",
         {},
         [](std::ostream &out) { streamSkippedMetafile(out, std::size_t(largestRichTextFile)); }},
        {"a dozen photos of 12 million pixels as LibreOffice writes them",
         {},
         [](std::ostream &out) { streamPhotos(out, 12, 4000, 3000); }},
        {"groups skipped, 512 MiB", {}, [](std::ostream &out) { streamSkippedGroups(out, 512 * mebibyte); }},
    };
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// The case's file; its size.
std::size_t writeCase(const std::string &path, const Case &c)
{
    if (!c.stream) {
        writeFile(path, c.content);
        return c.content.size();
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        c.stream(out);
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    return std::size_t(std::filesystem::file_size(path));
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

// Whether the box shows the whole file or cut it off.
const char *wholeOrCut(TSpektrolino &screen)
{
    return screen.InhaltAnleitung->document()->lastBlock().text().startsWith(QStringLiteral("[…]")) ? "cut" : "whole";
}

void printShowings(const std::string &label, std::size_t bytes, const Showings &s, const char *shown)
{
    std::printf("  %-50s %10.1f KB   first %7.1f ms, CPU %7.1f   then %7.1f ms, CPU %7.1f   CPU per KB %6.3f ms  %s\n",
                label.c_str(), double(bytes) / 1000, s.first.wallMs, s.first.cpuMs, s.then.wallMs, s.then.cpuMs,
                s.then.cpuMs / (double(bytes) / 1000), shown);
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
        const std::size_t bytes = writeCase(file, c);
        const Showings s = showings(screen, runs);
        if (!errors.isEmpty())
            throw std::runtime_error(c.label + ": " + errors.join("; ").toStdString());
        screen.Anleitung->click();
        const char *shown = wholeOrCut(screen);
        screen.Anleitung->click();
        printShowings(c.label, bytes, s, shown);
        const double perKb = s.then.cpuMs / (double(bytes) / 1000);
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
// beyond each limit, and a huge one.
void showRefusedFiles(TSpektrolino &screen, const std::string &file, int mebibytes, QStringList &errors)
{
    const auto outcome = [&errors] {
        return errors.isEmpty() ? std::string("shown") : "refused: " + errors.first().toStdString();
    };
    writeFile(file, plainText(std::size_t(largestPlainTextFile) + 66).substr(0, std::size_t(largestPlainTextFile) + 1));
    const Showing plainBeyond = showOnce(screen);
    std::printf("  plain text of %lld bytes: wall %.1f ms   CPU %.1f ms   %s\n", largestPlainTextFile + 1,
                plainBeyond.wallMs, plainBeyond.cpuMs, outcome().c_str());
    errors.clear();

    writeSparseFile(file, largestRichTextFile + 1);
    const Showing justBeyond = showOnce(screen);
    std::printf("  RTF of %lld bytes: wall %.1f ms   CPU %.1f ms   %s\n", largestRichTextFile + 1, justBeyond.wallMs,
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
    screen.Anleitung->click();
    const char *shown = wholeOrCut(screen);
    screen.Anleitung->click();
    printShowings("the file " + path.substr(path.find_last_of('/') + 1), content.size(), s, shown);
}

} // namespace

int main(int argc, char **argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options(argc, argv,
                                 {{"runs", "3"},
                                  {"huge-mib", "4096"},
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

    std::printf(
        "Showing the instructions, offscreen, press to painted and laid out (the first showing, then the median "
        "of %d):\n",
        options.integer("runs"));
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
