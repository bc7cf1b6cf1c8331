// Runs a fuzz target's entry point once on every file named on the command
// line, or on every file in the directories named, without libFuzzer: the
// normal test run replays the seed corpus and the saved crash inputs this way.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

namespace fs = std::filesystem;

bool replay(const fs::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // A copy of exactly the file's length, so any read past it is caught.
    const auto input = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), input.get());
    std::printf("%s (%zu bytes)\n", file.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(input.get(), bytes.size());
    return true;
}

// Notes beside the inputs (README, .gitkeep) are not inputs.
bool isInput(const fs::directory_entry &entry)
{
    const auto name = entry.path().filename().string();
    return entry.is_regular_file() && !name.starts_with('.') && !name.ends_with(".md");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s file-or-directory...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path path(argv[i]);
        std::error_code error;
        if (fs::is_directory(path, error)) {
            // Sorted, so a failing run names the same input first every time.
            std::vector<fs::path> files;
            for (const auto &entry : fs::directory_iterator(path))
                if (isInput(entry))
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto &file : files) {
                if (!replay(file))
                    return 1;
                ++replayed;
            }
        } else if (fs::is_regular_file(path, error)) {
            if (!replay(path))
                return 1;
            ++replayed;
        } else {
            std::fprintf(stderr, "no such file or directory: %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // Nothing replayed means the seeds were not written: that must not pass.
    return replayed > 0 ? 0 : 1;
}
