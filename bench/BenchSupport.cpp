/*
 * Starts programs for benchmarks and measures them: processes are spawned and waited for, their
 * CPU time and memory read from /proc or from the kernel's usage record, and samples reduced to a
 * median or percentile. Both ways of running a program go through one spawn function; Child keeps
 * the process for polling and stops it on destruction, while runToEnd blocks until it ends. The
 * /proc readers take whole files as text and report -1 when the figure cannot be found. Failures
 * to start or set up something are thrown as exceptions.
 */
#include "bench/BenchSupport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace bench {

// Taken from the steady clock, so a change of the system time cannot distort an interval; only
// differences between two results mean anything.
double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void sleepMs(double milliseconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // With four values middle is 2, so the elements at 1 and 2 are averaged; with five, the
    // element at 2 is the answer.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Nearest-rank method: the result is one of the samples, never an interpolation. NAN for no
// samples.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * values.size()));
    // Ranks count from 1: for p = 95 and 5 values, 4.75 rounds up to rank 5, index 4. The clamp
    // turns rank 0 (p = 0) into the smallest value and keeps p above 100 inside the vector.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

namespace {

// The pointers lead into the strings' own buffers, so the vector must outlive the result and stay
// unchanged while it is used. The closing null ends the list as exec expects.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

pid_t spawn(const std::string &program, const std::vector<std::string> &arguments, const std::string &workingDirectory,
            const std::vector<std::string> &extraEnvironment, const std::string &outputFile, bool errorsToo)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    // Ours, with the extra variables replacing any of the same name.
    std::vector<std::string> envp;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        // The "=" belongs to the comparison: an extra PATH=... replaces PATH but leaves PATHEXT
        // alone.
        const bool replaced = std::any_of(extraEnvironment.begin(), extraEnvironment.end(),
                                          [&](const std::string &extra) { return extra.rfind(name + "=", 0) == 0; });
        if (!replaced)
            envp.push_back(variable);
    }
    envp.insert(envp.end(), extraEnvironment.begin(), extraEnvironment.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = outputFile.empty() ? "/dev/null" : outputFile;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // File actions run in the child in the order they were added. Output is opened before the
    // directory change below, so a relative outputFile counts from the caller's directory, and
    // descriptor 2 can then be made a copy of the finished 1.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errorsToo)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());

    auto argPointers = pointers(argv);
    auto envPointers = pointers(envp);
    pid_t pid = -1;
    // Returns the error number itself instead of setting errno, hence strerror(error) below.
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    return pid;
}

} // namespace

Child::Child(const std::string &program, const std::vector<std::string> &arguments, const std::string &workingDirectory,
             const std::vector<std::string> &extraEnvironment, const std::string &logFile)
    : m_pid(spawn(program, arguments, workingDirectory, extraEnvironment, logFile, true))
    , m_reaped(false)
{
}

Child::~Child()
{
    terminate();
}

// The source is left marked as reaped, so its destructor neither signals nor waits for the process
// that now belongs here.
Child::Child(Child &&other) noexcept
    : m_pid(std::exchange(other.m_pid, -1))
    , m_status(other.m_status)
    , m_reaped(std::exchange(other.m_reaped, true))
{
}

Child &Child::operator=(Child &&other) noexcept
{
    if (this != &other) {
        // The process held so far is ended first; otherwise nothing would remain to stop or reap
        // it.
        terminate();
        m_pid = std::exchange(other.m_pid, -1);
        m_status = other.m_status;
        m_reaped = std::exchange(other.m_reaped, true);
    }
    return *this;
}

bool Child::running()
{
    // Once reaped, the pid may be given to another process, and in a moved-from object it is -1,
    // which waitpid reads as any child. This check keeps both from being used.
    if (m_reaped)
        return false;
    const pid_t result = waitpid(m_pid, &m_status, WNOHANG);
    if (result == m_pid)
        m_reaped = true;
    return !m_reaped;
}

// Polls every 5 ms. The result -1 stands for a timeout as well as for an end by signal; running()
// tells them apart.
int Child::wait(double timeoutMs)
{
    const double end = nowMs() + timeoutMs;
    while (running()) {
        if (nowMs() > end)
            return -1;
        sleepMs(5);
    }
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

void Child::terminate()
{
    if (!running())
        return;
    kill(m_pid, SIGTERM);
    // A child that died of SIGTERM also yields -1, so running() is asked again before the kill.
    // SIGKILL cannot be caught, which lets the waitpid below block without a limit.
    if (wait(3000) == -1 && running()) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_reaped = true;
    }
}

int runToEnd(const std::string &program, const std::vector<std::string> &arguments, const std::string &outputFile,
             double *cpuMs)
{
    const pid_t pid = spawn(program, arguments, {}, {}, outputFile, false);
    int status = 0;
    rusage usage{};
    // A signal arriving in this process interrupts the wait without the child having ended, so it
    // is repeated.
    while (wait4(pid, &status, 0, &usage) == -1 && errno == EINTR) {
    }
    // User and system time together: 1 s and 250000 µs give 1250 ms.
    if (cpuMs)
        *cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
                 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ownCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

std::string capture(const std::string &program, const std::vector<std::string> &arguments)
{
    // A writable array, because mkstemp puts the actual name in place of the X's. Its descriptor
    // is not needed: the child opens the file by name.
    char name[] = "/tmp/bench-capture-XXXXXX";
    const int fd = mkstemp(name);
    if (fd == -1)
        throw std::runtime_error("cannot make a temporary file");
    close(fd);
    runToEnd(program, arguments, name);
    std::string output = fileContents(name);
    unlink(name);
    return output;
}

TemporaryDirectory::TemporaryDirectory(const std::string &prefix)
{
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory: " + std::string(std::strerror(errno)));
    m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void copyMediaFiles(const std::string &runDirectory, const std::string &programPath, const std::string &target)
{
    namespace fs = std::filesystem;
    // Both sides of the comparison are resolved, so the program is recognised and left out even
    // when reached through a link or another spelling of its path.
    const fs::path program = fs::weakly_canonical(programPath);
    int copied = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(runDirectory)) {
        if (!entry.is_regular_file() || fs::weakly_canonical(entry.path()) == program)
            continue;
        fs::copy_file(entry.path(), fs::path(target) / entry.path().filename(), fs::copy_options::overwrite_existing);
        ++copied;
    }
    if (copied == 0)
        throw std::runtime_error("no media files in " + runDirectory);
}

double threadCpuSeconds(pid_t pid)
{
    // The first field of each thread's schedstat: nanoseconds on a processor.
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    unsigned long long nanoseconds = 0;
    bool any = false;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::istringstream fields(fileContents((task.path() / "schedstat").string()));
        unsigned long long onCpu = 0;
        // A thread that ends between the listing and the read gives empty text; the extraction
        // fails and it is skipped.
        if (fields >> onCpu) {
            nanoseconds += onCpu;
            any = true;
        }
    }
    return any ? double(nanoseconds) / 1e9 : -1;
}

double cpuSeconds(pid_t pid)
{
    const std::string stat = fileContents("/proc/" + std::to_string(pid) + "/stat");
    // The command name may hold blanks and parentheses: fields count from the last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    // Skips the parenthesis and the blank after it, so that reading begins at the state field.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    // Field 3 (state) is the first after ')'; utime and stime are fields 14 and 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stoull(field);
        if (number == 15)
            stime = std::stoull(field);
    }
    // Both times are in clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

namespace {
long kibFromStatus(const std::string &status, const std::string &field)
{
    // The newline and colon pin the name to a whole line label, so VmRSS cannot match inside
    // another. The 2 below accounts for these two characters; strtol then skips the blanks and
    // stops before the unit.
    const std::size_t at = status.find("\n" + field + ":");
    if (at == std::string::npos)
        return -1;
    return std::strtol(status.c_str() + at + field.size() + 2, nullptr, 10);
}
} // namespace

long statusKiB(pid_t pid, const std::string &field)
{
    return kibFromStatus(fileContents("/proc/" + std::to_string(pid) + "/status"), field);
}

long ownStatusKiB(const std::string &field)
{
    return kibFromStatus(fileContents("/proc/self/status"), field);
}

// A file that cannot be opened gives an empty string, which the /proc readers above turn into -1.
std::string fileContents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool fileExists(const std::string &path)
{
    return access(path.c_str(), F_OK) == 0;
}

// The defaults are also the list of permitted options. An unknown name, or a last option without
// its value, throws the usage text built from them.
Options::Options(int argc, char **argv, std::vector<std::pair<std::string, std::string>> defaults)
    : m_values(std::move(defaults))
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto known = std::find_if(m_values.begin(), m_values.end(),
                                  [&](const auto &option) { return "--" + option.first == argument; });
        if (known == m_values.end() || i + 1 >= argc) {
            std::string usage = "usage: " + std::string(argv[0]);
            for (const auto &[name, value] : m_values)
                usage += " [--" + name + " " + (value.empty() ? "VALUE" : value) + "]";
            throw std::runtime_error(usage);
        }
        known->second = argv[++i];
    }
}

std::string Options::text(const std::string &name) const
{
    for (const auto &[key, value] : m_values) {
        if (key == name)
            return value;
    }
    // Asking for an undeclared name is a mistake in the calling code, hence logic_error, unlike
    // the runtime_error for a wrong command line.
    throw std::logic_error("no option " + name);
}

double Options::number(const std::string &name) const
{
    // Text that does not begin with a number, such as an empty default left unset, makes stod
    // throw std::invalid_argument; stoi below does the same.
    return std::stod(text(name));
}

int Options::integer(const std::string &name) const
{
    return std::stoi(text(name));
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace bench
