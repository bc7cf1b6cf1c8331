// Feeds arbitrary bytes to the high score reader, both as a whole file and
// piece by piece: it must read them without crashing, and the list it gives
// must be the thirty best of the pieces, highest first, ties in file order.
// A piece's score, which a whole record may give from sixteen bytes at once,
// must be the one its first eleven bytes give read byte by byte, wherever
// that reading ends within them.
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreList.h"
#include "highscore/HighScoreRecord.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One file per process, rewritten for every input and removed at exit;
// /dev/shm keeps the many rewrites off the disk.
class InputFile
{
public:
    InputFile()
    {
        const QString directory = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                            : QDir::tempPath();
        m_path = QStringLiteral("%1/spektrolino-fuzz-%2.hsc").arg(directory).arg(::getpid());
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            std::perror("fuzz_highscore: cannot create the input file");
            std::abort();
        }
    }
    ~InputFile()
    {
        ::close(m_fd);
        QFile::remove(m_path);
    }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    const QString &write(const std::uint8_t *data, std::size_t size)
    {
        if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, data, size, 0) != ssize_t(size)) {
            std::perror("fuzz_highscore: cannot write the input file");
            std::abort();
        }
        return m_path;
    }

private:
    QString m_path;
    int m_fd = -1;
};

bool same(const EINTRAG &a, const EINTRAG &b)
{
    return a.Punkte == b.Punkte && a.Name == b.Name;
}

bool isWhiteSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Whether reading the score byte by byte ends within the first eleven
// bytes: something but white space in the field, no digit after it.
bool scoreEndsWithinTheField(const std::vector<char> &piece)
{
    constexpr std::size_t field = 10;
    return piece.size() > field && !(piece[field] >= '0' && piece[field] <= '9')
           && !std::all_of(piece.begin(), piece.begin() + field, isWhiteSpace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static InputFile input;

    // Every piece on its own, each in a copy of exactly its length, so any
    // read past it is caught.
    std::vector<EINTRAG> pieces;
    for (std::size_t start = 0; start < size; start += HighScoreRecord::Length) {
        const std::size_t length = std::min<std::size_t>(HighScoreRecord::Length, size - start);
        const std::vector<char> piece(data + start, data + start + length);
        EINTRAG entry = HighScoreRecord::parse(piece.data(), length);
        if (scoreEndsWithinTheField(piece)) {
            const std::vector<char> eleven(piece.begin(), piece.begin() + 11);
            if (entry.Punkte != HighScoreRecord::scoreOf(eleven.data(), eleven.size()))
                std::abort();
        }
        // The name starts after the score field and is trimmed.
        if (entry.Name.size() > HighScoreRecord::Length - 11)
            std::abort();
        pieces.push_back(std::move(entry));
    }

    const HighScoreFile::ReadResult result = HighScoreFile::read(input.write(data, size));
    if (result.brokenOff)
        std::abort();

    // The whole file must give what the pieces give.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const EINTRAG &a, const EINTRAG &b) { return a.Punkte > b.Punkte; });
    if (pieces.size() > std::size_t(HighScoreList::MaxEntries))
        pieces.resize(HighScoreList::MaxEntries);
    if (!std::equal(pieces.begin(), pieces.end(), result.entries.begin(), result.entries.end(), same))
        std::abort();
    return 0;
}
