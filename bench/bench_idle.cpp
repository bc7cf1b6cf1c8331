// Idle cost of a running game: a game started through the screens as a
// player would (xdotool), then the CPU time it takes over ten seconds while
// nobody plays (its clock runs), and its peak memory against a bare Qt window
// and against a fair floor: three such windows with text and a sound loaded.

#include "bench/BenchSupport.h"
#include "bench/RootPixel.h"
#include "game/MediaFiles.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Point
{
    int x = 0;
    int y = 0;
};

// The place in its window of the screen with this name, from the window's
// list of the screens it shows (_SPEKTROLINO_SCREENS, as xprop prints it:
// "name x y width height" a line); found: whether the screen is on show.
Point placeIn(const std::string &listed, const std::string &screen, bool &found)
{
    // xprop prints a line break inside a string as a backslash and an n; they become real line
    // breaks here so that getline can split the list.
    std::string lines = listed;
    for (std::size_t at; (at = lines.find("\\n")) != std::string::npos;)
        lines.replace(at, 2, "\n");
    // Skips the property's name and type before the opening quote, which would otherwise be taken
    // for the first screen's name. Without a quote the whole text is parsed, and a line that does
    // not fit is passed over.
    std::istringstream stream(lines.substr(lines.find('"') == std::string::npos ? 0 : lines.find('"') + 1));
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        std::string name;
        Point place;
        // The name must match as a whole, so a search for "Spektrolino" does not stop at
        // "SpektrolinoStart". Width, height and the closing quote are left unread.
        if (fields >> name >> place.x >> place.y && name == screen) {
            found = true;
            return place;
        }
    }
    found = false;
    return {};
}

// The top-left corner on the desktop of the game's screen with this name.
Point windowOrigin(pid_t pid, const std::string &screen, double timeoutMs)
{
    const double end = bench::nowMs() + timeoutMs;
    // Asks every visible window of the process in turn and starts over with a new search every 100
    // ms, since the screen may not be up yet. The deadline comes after a full pass, so a short
    // timeout still gets one complete look.
    for (;;) {
        std::istringstream ids(bench::capture("xdotool", {"search", "--onlyvisible", "--pid", std::to_string(pid)}));
        for (std::string id; std::getline(ids, id);) {
            bool found = false;
            const Point place = placeIn(bench::capture("xprop", {"-id", id, "_SPEKTROLINO_SCREENS"}), screen, found);
            if (id.empty() || !found)
                continue;
            // The output has a NAME=value pair on each line, and atoi stops at the line's end.
            // With X=236, Y=211 and a screen at (10, 20) in its window, the result is (246, 231).
            // If either value is missing, the next window is tried.
            const std::string shell = bench::capture("xdotool", {"getwindowgeometry", "--shell", id});
            const std::size_t x = shell.find("X=");
            const std::size_t y = shell.find("Y=");
            if (x != std::string::npos && y != std::string::npos)
                return {std::atoi(shell.c_str() + x + 2) + place.x, std::atoi(shell.c_str() + y + 2) + place.y};
        }
        if (bench::nowMs() > end)
            throw std::runtime_error("no visible screen \"" + screen + "\"");
        bench::sleepMs(100);
    }
}

// The exit code is dropped: a click without effect shows when the next windowOrigin call times out
// waiting for the screen it should have opened.
void click(Point at)
{
    bench::runToEnd("xdotool", {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

struct Reading
{
    double cpuPercent = 0;
    long peakKiB = 0;
};

// CPU time over the window as percent of one core, then the peak memory.
Reading measure(bench::Child &child, double settleMs, double windowMs, const std::string &label)
{
    // Keeps the work of starting up out of the CPU figure.
    bench::sleepMs(settleMs);
    const double cpuBefore = bench::cpuSeconds(child.pid());
    const double start = bench::nowMs();
    bench::sleepMs(windowMs);
    const double cpuAfter = bench::cpuSeconds(child.pid());
    // The measured time is the divisor because a sleep can last longer than asked.
    const double elapsed = bench::nowMs() - start;
    // Checked after both readings, so a program that ended anywhere in the window gives an error
    // instead of a low figure.
    if (!child.running() || cpuBefore < 0 || cpuAfter < 0)
        throw std::runtime_error(label + " ended during the measurement");
    // 0.15 s of CPU time in 10000 ms gives 100 * 0.15 * 1000 / 10000 = 1.5 percent; one 10 ms step
    // of the counter is then 0.1 percent. VmHWM is a high-water mark, so it covers start-up as
    // well as the window.
    return {100.0 * (cpuAfter - cpuBefore) * 1000.0 / elapsed, bench::statusKiB(child.pid(), "VmHWM")};
}

} // namespace

int main(int argc, char **argv)
try {
    const bench::Options options(argc, argv,
                                 {{"game", SPEKTROLINO_BINARY},
                                  {"bare", BENCH_BARE_WINDOW},
                                  {"floor", BENCH_THREE_WINDOWS},
                                  {"run-dir", SPEKTROLINO_RUN_DIR},
                                  {"settle", "2"},
                                  {"window", "10"},
                                  {"cpu-target", "2"},
                                  {"memory-target", "1.5"},
                                  {"floor-target", "1.2"}});
    const double settleMs = options.number("settle") * 1000;
    const double windowMs = options.number("window") * 1000;
    const bench::RootPixel pixel;
    // Any colour but black counts as painted, which works only on a black root.
    auto painted = [](unsigned long value) { return value != 0; };

    const bench::TemporaryDirectory work("spektrolino-bench-idle");
    bench::copyMediaFiles(options.text("run-dir"), options.text("game"), work.path());
    const std::vector<std::string> environment{"QT_QPA_PLATFORM=xcb", "TEMP=" + work.path()};
    const std::string log = work.path() + "/program.log";

    // A window already covering the point would make the first wait for painting succeed before
    // the program had drawn anything.
    if (!pixel.black())
        throw std::runtime_error("the X server's root must be black (Xvfb -br) with no window on it");
    Reading bare;
    {
        bench::Child child(options.text("bare"), {}, work.path(), environment, log);
        if (!pixel.waitFor(painted, 30000, 0.5, [&] { return child.running(); }))
            throw std::runtime_error("the bare window did not show");
        bare = measure(child, settleMs, windowMs, "the bare window");
    }

    const auto waitForBlack = [&](const char *what) {
        if (!pixel.waitFor([](unsigned long value) { return value == 0; }, 10000))
            throw std::runtime_error(std::string(what) + " did not go away");
    };
    // The next program may start only when this window is gone; otherwise its wait for painting
    // would be satisfied by the old pixels.
    waitForBlack("the bare window");
    Reading floorReading;
    // An empty "floor" option skips this run. The peak then stays 0, which later leaves out both
    // the wait for black and the comparison.
    if (!options.text("floor").empty()) {
        bench::Child child(options.text("floor"), {work.path() + "/" + MediaFiles::rightAnswerCue}, work.path(),
                           environment, log);
        if (!pixel.waitFor(painted, 30000, 0.5, [&] { return child.running(); }))
            throw std::runtime_error("the three windows did not show");
        floorReading = measure(child, settleMs, windowMs, "the three windows");
    }
    if (floorReading.peakKiB > 0)
        waitForBlack("the three windows");
    Reading game;
    {
        bench::Child child(options.text("game"), {}, work.path(), environment, log);
        if (!pixel.waitFor(painted, 30000, 0.5, [&] { return child.running(); }))
            throw std::runtime_error("the start screen did not show:\n" + bench::fileContents(log));
        // Each step waits for its screen before clicking, as the click needs that screen's corner.
        // The offsets count from there: a start screen at (236, 211) is clicked at (993, 723).
        const Point start = windowOrigin(child.pid(), "SpektrolinoStart", 10000);
        click({start.x + 757, start.y + 512}); // "Start"
        const Point setup = windowOrigin(child.pid(), "Spektrolino", 10000);
        click({setup.x + 757, setup.y + 512}); // "Ok", with the setup screen's defaults
        // Called for the wait alone, so that settling begins once the game screen is on show.
        windowOrigin(child.pid(), "Farbabmusterung", 10000);
        game = measure(child, settleMs, windowMs, "spektrolino");
        // measure() proves only that the process lives; this throws if the game screen has given
        // way to another one meanwhile.
        windowOrigin(child.pid(), "Farbabmusterung", 1000); // the game still runs
    }

    const double cpuTarget = options.number("cpu-target");
    const double memoryTarget = options.number("memory-target");
    const double memoryRatio = double(game.peakKiB) / double(bare.peakKiB);
    std::printf("Idle cost of a running game (%.0f s after the game screen showed, over %.0f s):\n", settleMs / 1000,
                windowMs / 1000);
    std::printf("  CPU, percent of one core:  spektrolino %.2f %%   bare Qt window %.2f %%   "
                "(target below %.1f %%: %s)\n",
                game.cpuPercent, bare.cpuPercent, cpuTarget, bench::verdict(game.cpuPercent < cpuTarget));
    std::printf("  peak memory (VmHWM):       spektrolino %ld KiB   bare Qt window %ld KiB   ratio %.2f   "
                "(target at most %.2f: %s)\n",
                game.peakKiB, bare.peakKiB, memoryRatio, memoryTarget, bench::verdict(memoryRatio <= memoryTarget));
    if (floorReading.peakKiB > 0) {
        const double floorRatio = double(game.peakKiB) / double(floorReading.peakKiB);
        const double floorTarget = options.number("floor-target");
        std::printf("  against the fair floor:    spektrolino %ld KiB   three windows, text, a sound loaded %ld KiB   "
                    "ratio %.2f   (target at most %.2f: %s)\n",
                    game.peakKiB, floorReading.peakKiB, floorRatio, floorTarget,
                    bench::verdict(floorRatio <= floorTarget));
    }
    // A missed target is only printed; the exit code tells whether the measurement itself
    // succeeded.
    return 0;
} catch (const std::exception &error) {
    // By now main's locals are destroyed: a child still running was ended first, then the working
    // directory with its log was removed. That is why the start screen's error carries the log
    // text in its message.
    std::fprintf(stderr, "bench_idle: %s\n", error.what());
    return 1;
}
