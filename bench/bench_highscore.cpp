// The high score list: reading a file of a million records into the thirty
// highest, against cat reading the same file from the page cache; and the
// reader's peak memory for two file sizes, each in a process of its own.

#include "bench/BenchSupport.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreList.h"
#include "highscore/HighScoreRecord.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int recordLength = HighScoreRecord::Length;

// Writes records as the game appends them ("%10d %-100s \r\n", zero bytes to
// 150), all at once; returns the highest score written.
std::int32_t writeRecords(const std::string &path, int count)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::mt19937 random(20240601u + unsigned(count));
    std::uniform_int_distribution<int> steps(-100, 2000); // scores move in steps of 10
    std::int32_t highest = INT32_MIN;
    std::vector<char> block;
    block.reserve(std::size_t(recordLength) * 4096);
    char record[recordLength + 1];
    for (int i = 0; i < count; ++i) {
        const std::int32_t score = steps(random) * 10;
        highest = std::max(highest, score);
        std::memset(record, 0, sizeof record);
        const std::string name = "Spieler " + std::to_string(i);
        std::snprintf(record, sizeof record, "%10d %-100s \r\n", score, name.c_str());
        block.insert(block.end(), record, record + recordLength);
        if (block.size() >= std::size_t(recordLength) * 4096 || i + 1 == count) {
            if (std::fwrite(block.data(), 1, block.size(), file) != block.size())
                throw std::runtime_error("cannot write " + path);
            block.clear();
        }
    }
    if (std::fclose(file) != 0)
        throw std::runtime_error("cannot write " + path);
    return highest;
}

// In a process of its own: VmHWM before and after reading the file.
int peakMode(const std::string &path)
{
    const long before = bench::ownStatusKiB("VmHWM");
    const HighScoreFile::ReadResult result = HighScoreFile::read(QString::fromStdString(path));
    const long after = bench::ownStatusKiB("VmHWM");
    std::printf("%ld %ld %lld\n", before, after, static_cast<long long>(result.entries.size()));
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
    long long entries = 0;
    const std::string output = bench::capture(self, {"--peak", path});
    if (std::sscanf(output.c_str(), "%ld %ld %lld", &peak.before, &peak.after, &entries) != 3 || entries != 30)
        throw std::runtime_error("the peak-memory child failed: " + output);
    return peak;
}

} // namespace

int main(int argc, char **argv)
try {
    if (argc == 3 && std::string(argv[1]) == "--peak")
        return peakMode(argv[2]);

    const bench::Options options(argc, argv,
                                 {{"records", "1000000"}, {"small", "100000"}, {"runs", "7"}, {"target", "2"}});
    const int records = options.integer("records");
    const int small = options.integer("small");
    const int runs = options.integer("runs");

    const bench::TemporaryDirectory work("spektrolino-bench-highscore");
    const std::string bigFile = work.path() + "/big.hsc";
    const std::string smallFile = work.path() + "/small.hsc";
    const std::int32_t highest = writeRecords(bigFile, records);
    writeRecords(smallFile, small);

    // Into the page cache before anything is timed.
    bench::runToEnd("cat", {bigFile});
    bench::runToEnd("cat", {smallFile});

    // Wall time is what the player waits; CPU time is shown beside it because
    // it stays put when other work shares the machine.
    std::vector<double> catTimes, catCpu, readTimes, readCpu;
    for (int run = 0; run < runs; ++run) {
        double cpu = 0;
        double start = bench::nowMs();
        if (bench::runToEnd("cat", {bigFile}, "/dev/null", &cpu) != 0)
            throw std::runtime_error("cat failed");
        catTimes.push_back(bench::nowMs() - start);
        catCpu.push_back(cpu);

        const double cpuStart = bench::ownCpuMs();
        start = bench::nowMs();
        const HighScoreFile::ReadResult result = HighScoreFile::read(QString::fromStdString(bigFile));
        readTimes.push_back(bench::nowMs() - start);
        readCpu.push_back(bench::ownCpuMs() - cpuStart);
        if (result.entries.size() != HighScoreList::MaxEntries || result.entries.front().Punkte != highest)
            throw std::runtime_error("the reader did not return the thirty highest entries");
    }

    // As called: under valgrind /proc/self/exe would name valgrind.
    const std::string self = argv[0];
    const Peak smallPeak = measurePeak(self, smallFile);
    const Peak bigPeak = measurePeak(self, bigFile);

    const double ratio = bench::median(readTimes) / bench::median(catTimes);
    const double target = options.number("target");
    const double mib = double(records) * recordLength / (1024.0 * 1024.0);
    std::printf("High score list, %d records (%.0f MiB) into the thirty highest (%d runs each, medians):\n", records,
                mib, runs);
    std::printf("  cat file > /dev/null       wall %7.1f ms (min %7.1f)   CPU %7.1f ms\n", bench::median(catTimes),
                bench::percentile(catTimes, 0), bench::median(catCpu));
    std::printf("  HighScoreFile::read        wall %7.1f ms (min %7.1f)   CPU %7.1f ms\n", bench::median(readTimes),
                bench::percentile(readTimes, 0), bench::median(readCpu));
    const double cpuRatio = bench::median(readCpu) / bench::median(catCpu);
    std::printf("  ratio reader / cat: wall %.2f, CPU %.2f   (target at most %.2f: %s)\n", ratio, cpuRatio, target,
                bench::verdict(ratio <= target));
    std::printf("  peak memory (VmHWM) growth while reading: %d records %+ld KiB (%ld -> %ld), "
                "%d records %+ld KiB (%ld -> %ld)\n",
                small, smallPeak.after - smallPeak.before, smallPeak.before, smallPeak.after, records,
                bigPeak.after - bigPeak.before, bigPeak.before, bigPeak.after);
    // Independent of the size: ten times the file may not cost more than a
    // few pages more.
    const long growthDifference = (bigPeak.after - bigPeak.before) - (smallPeak.after - smallPeak.before);
    std::printf("  difference %+ld KiB   (target independent of the file size, within 256 KiB: %s)\n", growthDifference,
                bench::verdict(growthDifference <= 256));
    return 0;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_highscore: %s\n", error.what());
    return 1;
}
