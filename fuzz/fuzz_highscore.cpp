// Feeds arbitrary bytes to the high score reader, both as a whole file and
// piece by piece: it must read them without crashing, and the list it gives
// must be the thirty best of the pieces, highest first, ties in file order.
#include "highscore/HighScoreDatei.h"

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
class Eingabedatei
{
public:
    Eingabedatei()
    {
        const QString verzeichnis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                              : QDir::tempPath();
        m_pfad = QStringLiteral("%1/spektrolino-fuzz-%2.hsc").arg(verzeichnis).arg(::getpid());
        m_fd = ::open(QFile::encodeName(m_pfad).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            std::perror("fuzz_highscore: cannot create the input file");
            std::abort();
        }
    }
    ~Eingabedatei()
    {
        ::close(m_fd);
        QFile::remove(m_pfad);
    }
    Eingabedatei(const Eingabedatei &) = delete;
    Eingabedatei &operator=(const Eingabedatei &) = delete;

    const QString &schreiben(const std::uint8_t *data, std::size_t size)
    {
        if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, data, size, 0) != ssize_t(size)) {
            std::perror("fuzz_highscore: cannot write the input file");
            std::abort();
        }
        return m_pfad;
    }

private:
    QString m_pfad;
    int m_fd = -1;
};

bool gleich(const EINTRAG &a, const EINTRAG &b)
{
    return a.Punkte == b.Punkte && a.Name == b.Name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Eingabedatei datei;

    // Every piece on its own, each in a copy of exactly its length, so any
    // read past it is caught.
    std::vector<EINTRAG> stuecke;
    for (std::size_t anfang = 0; anfang < size; anfang += HighScoreDatei::Satzlaenge) {
        const std::size_t laenge = std::min<std::size_t>(HighScoreDatei::Satzlaenge, size - anfang);
        const std::vector<char> stueck(data + anfang, data + anfang + laenge);
        EINTRAG eintrag = HighScoreDatei::eintrag(stueck.data(), laenge);
        // The name starts after the score field and is trimmed.
        if (eintrag.Name.size() > HighScoreDatei::Satzlaenge - 11)
            std::abort();
        stuecke.push_back(std::move(eintrag));
    }

    const HighScoreDatei::Liste liste = HighScoreDatei::lesen(datei.schreiben(data, size));
    if (liste.abgebrochen)
        std::abort();

    // The whole file must give what the pieces give.
    std::stable_sort(stuecke.begin(), stuecke.end(),
                     [](const EINTRAG &a, const EINTRAG &b) { return a.Punkte > b.Punkte; });
    if (stuecke.size() > std::size_t(HighScoreDatei::MaxEintraege))
        stuecke.resize(HighScoreDatei::MaxEintraege);
    if (!std::equal(stuecke.begin(), stuecke.end(), liste.eintraege.begin(), liste.eintraege.end(), gleich))
        std::abort();
    return 0;
}
