// Start-up: from exec to the first painted frame of the start screen, against
// a bare Qt window and against the same window with a line of text in the
// game's font, all measured from outside the same way. Runs in an X server
// with a black root window (Xvfb -br): a root-window pixel inside the windows'
// area is read every half millisecond until it is no longer black.

#include "bench/BenchSupport.h"
#include "bench/RootPixel.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Program
{
    std::string label;
    std::string path;
    std::string workingDirectory;
    std::vector<std::string> environment;
    std::vector<double> times;
    std::vector<double> cpu; // CPU time used until the first paint
};

// One start: waits for a black pixel, starts the program, waits for paint,
// notes the time and the CPU time the program took, ends it.
void measureOnce(const bench::RootPixel &pixel, Program &program, const std::string &log, bool counted = true)
{
    if (!pixel.waitFor([](unsigned long value) { return value == 0; }, 10000))
        throw std::runtime_error("the pixel at " + std::to_string(pixel.x()) + "," + std::to_string(pixel.y())
                                 + " is not black: start the X server with a black root (Xvfb -br) and nothing on it");
    const double start = bench::nowMs();
    bench::Child child(program.path, {}, program.workingDirectory, program.environment, log);
    const bool painted = pixel.waitFor([](unsigned long value) { return value != 0; }, 30000, 0.5,
                                       [&] { return child.running(); });
    const double elapsed = bench::nowMs() - start;
    if (!painted)
        throw std::runtime_error(program.label + " showed nothing at the pixel within 30 s (log: " + log + ")\n"
                                 + bench::fileContents(log));
    const double cpu = bench::threadCpuSeconds(child.pid()) * 1000;
    child.terminate();
    if (counted) {
        program.times.push_back(elapsed);
        program.cpu.push_back(cpu);
    }
}

void report(const Program &program)
{
    std::printf("  %-24s median %7.1f ms   min %7.1f   max %7.1f   (%zu runs)   CPU until painted %6.1f ms\n",
                program.label.c_str(), bench::median(program.times), bench::percentile(program.times, 0),
                bench::percentile(program.times, 100), program.times.size(), bench::median(program.cpu));
}

} // namespace

int main(int argc, char **argv)
try {
    const bench::Options options(argc, argv,
                                 {{"game", SPEKTROLINO_BINARY},
                                  {"bare", BENCH_BARE_WINDOW},
                                  {"text", BENCH_TEXT_WINDOW},
                                  {"run-dir", SPEKTROLINO_RUN_DIR},
                                  {"runs", "15"},
                                  {"x", "-1"},
                                  {"y", "-1"},
                                  {"target", "1.3"},
                                  {"text-target", "1.15"}});
    const bench::RootPixel pixel(options.integer("x"), options.integer("y"));
    const int runs = options.integer("runs");

    // The game reads its media from its working directory and writes its high
    // score file under TEMP: a private copy of the run directory serves both.
    const bench::TemporaryDirectory work("spektrolino-bench-startup");
    bench::copyMediaFiles(options.text("run-dir"), options.text("game"), work.path());
    const std::vector<std::string> environment{"QT_QPA_PLATFORM=xcb", "TEMP=" + work.path()};
    Program bare{"bare Qt window", options.text("bare"), work.path(), environment, {}, {}};
    Program text{"window with a text line", options.text("text"), work.path(), environment, {}, {}};
    Program game{"spektrolino", options.text("game"), work.path(), environment, {}, {}};
    const std::string log = work.path() + "/program.log";

    // One start each to fill the page cache, not counted; then in turn, each
    // program first every third round.
    Program *const programs[] = {&bare, &text, &game};
    for (Program *program : programs)
        measureOnce(pixel, *program, log, false);
    for (int round = 0; round < runs; ++round) {
        for (int i = 0; i < 3; ++i)
            measureOnce(pixel, *programs[(round + i) % 3], log);
    }

    std::printf("Start-up, exec to first painted frame (pixel %d,%d of %dx%d):\n", pixel.x(), pixel.y(),
                pixel.screenWidth(), pixel.screenHeight());
    for (const Program *program : programs)
        report(*program);
    const auto compare = [&](const Program &floor, double target) {
        const double ratio = bench::median(game.times) / bench::median(floor.times);
        std::printf("  ratio spektrolino / %s: %.2f, CPU %.2f   (target at most %.2f: %s)\n", floor.label.c_str(),
                    ratio, bench::median(game.cpu) / bench::median(floor.cpu), target, bench::verdict(ratio <= target));
    };
    compare(bare, options.number("target"));
    compare(text, options.number("text-target"));
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_startup: %s\n", error.what());
    return 1;
}
