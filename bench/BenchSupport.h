#pragma once

// Small helpers shared by the benchmark drivers: child processes, the run
// directory copy, /proc readings and statistics. Plain POSIX, no Qt, so the
// drivers cost the programs they measure as little as possible.

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace bench {

// Milliseconds on the monotonic clock.
double nowMs();
void sleepMs(double milliseconds);

double median(std::vector<double> values);
// Nearest-rank percentile, p in 0..100.
double percentile(std::vector<double> values, double p);

// A started program; terminate() (or the destructor) ends it.
class Child
{
public:
    Child() = default;
    // Starts program with arguments in workingDirectory (empty: ours), the
    // environment ours plus extraEnvironment ("NAME=value"), and stdout and
    // stderr into logFile (empty: /dev/null). Throws std::runtime_error.
    Child(const std::string &program, const std::vector<std::string> &arguments, const std::string &workingDirectory,
          const std::vector<std::string> &extraEnvironment, const std::string &logFile);
    ~Child();
    Child(Child &&other) noexcept;
    Child &operator=(Child &&other) noexcept;
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    pid_t pid() const { return m_pid; }
    bool running();
    // SIGTERM, then SIGKILL after a grace period; reaps the process.
    void terminate();
    // Waits for the end by itself; returns the exit status or -1 on timeout/signal.
    int wait(double timeoutMs);

private:
    pid_t m_pid = -1;
    int m_status = 0;
    bool m_reaped = true;
};

// Runs a program to its end with stdout into outputFile; returns its exit
// code. cpuMs, when given, receives the CPU time (user + system) it took.
int runToEnd(const std::string &program, const std::vector<std::string> &arguments,
             const std::string &outputFile = "/dev/null", double *cpuMs = nullptr);
// Runs a program and returns what it printed on stdout (popen-like, no shell).
std::string capture(const std::string &program, const std::vector<std::string> &arguments);

// A fresh directory under $TMPDIR (or /tmp); removed with everything in it by the destructor.
class TemporaryDirectory
{
public:
    explicit TemporaryDirectory(const std::string &prefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory &) = delete;
    TemporaryDirectory &operator=(const TemporaryDirectory &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// Copies every regular file of the run directory except the program itself.
void copyMediaFiles(const std::string &runDirectory, const std::string &programPath, const std::string &target);

// CPU time (user + system) of this process so far, in milliseconds.
double ownCpuMs();

// utime + stime of a process in seconds; -1 when it is gone.
double cpuSeconds(pid_t pid);

// The processor time of a process's living threads in seconds, to the
// nanosecond (utime and stime count in steps of 10 ms); threads that have
// ended are not in it. -1 when the process is gone.
double threadCpuSeconds(pid_t pid);
// A "VmXxx:" line of /proc/<pid>/status in KiB; -1 when missing.
long statusKiB(pid_t pid, const std::string &field);
long ownStatusKiB(const std::string &field);

std::string fileContents(const std::string &path);
bool fileExists(const std::string &path);

// Parses "--name value" options; unknown ones are an error (std::runtime_error).
class Options
{
public:
    Options(int argc, char **argv, std::vector<std::pair<std::string, std::string>> defaults);
    std::string text(const std::string &name) const;
    double number(const std::string &name) const;
    int integer(const std::string &name) const;

private:
    std::vector<std::pair<std::string, std::string>> m_values;
};

// "met" / "MISSED" for a figure against a bound.
const char *verdict(bool met);

} // namespace bench
