/*
 * Rebuilds measurements from the stored answers. MeasurementReader::read locks the file, goes
 * through its last part in blocks, cuts them into lines and passes each to a Collector. The
 * Collector sorts the answers by measurement, feeds them to one procedure per axis and turns the
 * procedures into intervals when a measurement is closed. finish must come after the last line,
 * since it closes whatever is still open.
 */
#include "measurement/MeasurementReader.h"

#include "measurement/MeasurementCsv.h"
#include "measurement/MeasurementSession.h"
#include "measurement/TrialGenerator.h"
#include "platform/files/RegularFile.h"
#include "results/HistoryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t blockSize = 1 << 16;
// Measurements whose lines may be found mixed, as when two copies measured at once.
constexpr std::size_t mostOpen = 4;

// A measurement being read: its answers weighed as they come.
struct OpenMeasurement
{
    MeasurementSummary summary;
    // One per axis in the order of MeasurementAxes::All, so that index(axis) finds it.
    std::vector<AdaptiveThreshold> procedures;
    int answers = 0;
};

// pread may deliver less than asked, so it is repeated until the length is complete. A result of 0
// means the file ended sooner than expected and counts as a failure, just as an error does; only
// an interrupting signal leads to another try.
bool readAt(int fd, char *data, std::size_t length, std::int64_t offset)
{
    while (length > 0) {
        const ssize_t got = ::pread(fd, data, length, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        length -= std::size_t(got);
        offset += got;
    }
    return true;
}

// Keeps references to the player and the generator, which must both outlive it.
class Collector
{
public:
    Collector(const QString &player, const TrialGenerator &generator)
        : m_player(player)
        , m_generator(generator)
    {
    }

    void line(QByteArrayView text)
    {
        MeasurementRecord record;
        // A null player lets all players through, while an empty one that is not null matches only
        // lines with an empty name. Lines that don't parse, the header among them, are passed over
        // without ending the read.
        if (!MeasurementCsv::parse(text, record) || (!m_player.isNull() && record.player != m_player))
            return;
        OpenMeasurement &open = find(record);
        AdaptiveThreshold &procedure = open.procedures[std::size_t(MeasurementAxes::index(record.answer.trial.axis))];
        // Answers past the number a measurement asks per axis are left out, so surplus lines under
        // the same id can't shift its threshold.
        if (procedure.trials() < MeasurementSession::TrialsPerAxis) {
            procedure.add(record.answer.trial.shown, record.answer.correct);
            ++open.answers;
        }
    }

    std::vector<MeasurementSummary> finish()
    {
        while (!m_open.empty())
            close();
        return {m_done.begin(), m_done.end()};
    }

private:
    OpenMeasurement &find(const MeasurementRecord &record)
    {
        for (OpenMeasurement &open : m_open) {
            if (open.summary.measurement == record.measurement && open.summary.player == record.player)
                return open;
        }
        // The front is the measurement opened first, whichever had the latest line. With four
        // open, the first line of a fifth closes it.
        if (m_open.size() >= mostOpen)
            close();
        OpenMeasurement open;
        open.summary.player = record.player;
        open.summary.measurement = record.measurement;
        // The first line accepted for a measurement sets its start.
        open.summary.startedAt = record.shownAt;
        for (const MeasurementAxis axis : MeasurementAxes::All) {
            open.procedures.emplace_back(MeasurementSession::LowestAsked, m_generator.largest(axis),
                                         AdaptiveThreshold::Placement::None);
        }
        m_open.push_back(std::move(open));
        return m_open.back();
    }

    // The oldest open measurement is done.
    void close()
    {
        // This reference ends with pop_front, so the estimates are taken and the summary moved out
        // before it.
        OpenMeasurement &open = m_open.front();
        for (const MeasurementAxis axis : MeasurementAxes::All) {
            open.summary.axes[std::size_t(MeasurementAxes::index(axis))] = MeasurementSession::pooledEstimate(
                open.procedures, axis);
        }
        if (open.answers > 0) {
            m_done.push_back(std::move(open.summary));
            // Drops the measurement closed longest ago once there are more than MostKept, which
            // keeps the list bounded while a long file is read.
            if (m_done.size() > MeasurementReader::MostKept)
                m_done.pop_front();
        }
        m_open.pop_front();
    }

    const QString &m_player;
    const TrialGenerator &m_generator;
    std::deque<OpenMeasurement> m_open;
    std::deque<MeasurementSummary> m_done;
};

} // namespace

// One axis short of its trials is enough to make the measurement incomplete.
bool MeasurementSummary::complete() const
{
    return std::all_of(axes.begin(), axes.end(),
                       [](const ThresholdInterval &axis) { return axis.trials >= MeasurementSession::TrialsPerAxis; });
}

MeasurementReader::Result MeasurementReader::read(const QString &path, const QString &player,
                                                  const TrialGenerator &generator)
{
    Result result;
    RegularFile::Problem problem{};
    RegularFile::Descriptor file = RegularFile::open(path, RegularFile::Access::Read, problem);
    if (!file.isOpen()) {
        result.outcome = problem == RegularFile::Problem::Missing ? Outcome::Missing : Outcome::Unreadable;
        return result;
    }
    // The size is asked for after the lock is held. Whatever is appended after that lies beyond
    // end and isn't read.
    struct stat status = {};
    if (!file.lock(RegularFile::Descriptor::Lock::Shared, HistoryFile::patience())
        || ::fstat(file.fd(), &status) != 0) {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    const std::int64_t end = std::int64_t(status.st_size);
    // A file of 40 MiB is read from 8 MiB on; one of up to 32 MiB from its beginning.
    const std::int64_t start = std::max<std::int64_t>(0, end - LargestRead);

    Collector collector(player, generator);
    std::vector<char> block(blockSize);
    std::size_t filled = 0;
    // Starting inside the file, the text up to the first line end is dropped, even if start
    // happens to fall on the beginning of a line.
    bool skipping = start > 0; // the rest of a line begun before start, or of one too long
    for (std::int64_t offset = start; offset < end;) {
        // After each round at most LongestLine bytes stay in the block of 65536, so there is room
        // for more and the loop moves on.
        const auto length = std::size_t(std::min<std::int64_t>(std::int64_t(block.size() - filled), end - offset));
        if (!readAt(file.fd(), block.data() + filled, length, offset)) {
            result.outcome = Outcome::Unreadable;
            return result;
        }
        offset += std::int64_t(length);
        filled += length;
        std::size_t lineStart = 0;
        while (const char *lineEnd = static_cast<const char *>(
                   std::memchr(block.data() + lineStart, '\n', filled - lineStart))) {
            const std::size_t lineLength = std::size_t(lineEnd - block.data()) - lineStart;
            if (!skipping && lineLength <= std::size_t(LongestLine)) {
                QByteArrayView line(block.data() + lineStart, qsizetype(lineLength));
                if (line.endsWith('\r'))
                    line.chop(1);
                collector.line(line);
            }
            // A line end finishes the skipped line too, so the next one counts again.
            skipping = false;
            lineStart += lineLength + 1;
        }
        // Moves the unfinished line to the front, where the next read continues it.
        std::copy(block.begin() + std::ptrdiff_t(lineStart), block.begin() + std::ptrdiff_t(filled), block.begin());
        filled -= lineStart;
        // A line of 10000 bytes may reach this point with 5000 of them in the block. They are
        // thrown away, and the rest is skipped up to its line end.
        if (filled > std::size_t(LongestLine)) {
            skipping = true;
            filled = 0;
        }
    }
    // A last line without its line end is torn: left out.
    result.outcome = Outcome::Read;
    result.measurements = collector.finish();
    return result;
}
