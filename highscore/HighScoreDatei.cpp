#include "highscore/HighScoreDatei.h"

#include "platform/files/Windows1252.h"
#include "platform/runtime/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
HighScoreDatei::WriteFunction writeBytes = &::write;
HighScoreDatei::ReadFunction readBytes = &::read;

// Reads in big blocks; the records are cut from the blocks.
constexpr std::size_t Blockgroesse = 150 * 512;

// Closes the file on every path out.
class OffeneDatei
{
public:
    explicit OffeneDatei(int fd) : m_fd(fd) {}
    ~OffeneDatei()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OffeneDatei(const OffeneDatei &) = delete;
    OffeneDatei &operator=(const OffeneDatei &) = delete;

    int fd() const { return m_fd; }
    bool offen() const { return m_fd >= 0; }

    // Another opener holding the file makes this fail at once.
    bool allein()
    {
        int result;
        do
            result = ::flock(m_fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        return result == 0;
    }

private:
    int m_fd;
};

// Opens a regular file only. A pipe, socket, device or directory at the
// path, or a symbolic link as its last component, is a file that cannot be
// opened: nothing waits for a writer or reader, nothing is read or written
// through a link. The type is checked on what was opened, not on the name.
int oeffnen(const QByteArray &pfad, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(pfad.constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fd;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL; // not ENOENT: there is something at the path
        return -1;
    }
    return fd;
}

// The home directory: HOME, else the user's entry in the password database.
QString heimVerzeichnis()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    std::vector<char> puffer(16384);
    struct passwd eintrag = {};
    struct passwd *gefunden = nullptr;
    if (::getpwuid_r(::getuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden
        && gefunden->pw_dir)
        return QFile::decodeName(gefunden->pw_dir);
    return {};
}

// $XDG_STATE_HOME/spektrolino, or ~/.local/state/spektrolino when that is
// unset or not absolute.
QString eigenesVerzeichnis()
{
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    if (!basis.startsWith(QLatin1Char('/')))
        basis = heimVerzeichnis() + QStringLiteral("/.local/state");
    return basis + QStringLiteral("/spektrolino");
}

bool machVerzeichnis(const QByteArray &pfad)
{
    int result;
    do
        result = ::mkdir(pfad.constData(), 0700);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EEXIST;
}

// What makes a torn record of the given length whole, as a written record
// ends: blanks up to its line end, carriage return, line feed, zero bytes.
QByteArray fuellung(std::size_t vorhanden)
{
    constexpr int satzlaenge = HighScoreDatei::Satzlaenge;
    if (vorhanden == 0 || vorhanden >= std::size_t(satzlaenge))
        return {};
    // The text "%10d %-100s \r\n", then zeros.
    constexpr int zeilenEnde = 10 + 1 + HighScoreDatei::NamensLaenge + 1;
    QByteArray ende(zeilenEnde, ' ');
    ende += "\r\n";
    ende.append(satzlaenge - ende.size(), '\0');
    return ende.mid(qsizetype(vorhanden));
}

bool istLeer(char byte)
{
    return static_cast<unsigned char>(byte) <= 32;
}

bool istWeissraum(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The score at the start of a piece: leading white space skipped, an
// optional sign, the digits up to the first other character; none give 0.
std::int32_t punkteAus(const char *stueck, std::size_t laenge)
{
    std::size_t i = 0;
    // Scores are written right-aligned: skip their blanks four at a time.
    constexpr std::uint32_t vierLeer = 0x20202020u;
    for (std::uint32_t vier = 0; i + 4 <= laenge; i += 4) {
        std::memcpy(&vier, stueck + i, 4);
        if (vier != vierLeer)
            break;
    }
    while (i < laenge && istWeissraum(stueck[i]))
        ++i;
    bool negativ = false;
    if (i < laenge && (stueck[i] == '+' || stueck[i] == '-'))
        negativ = stueck[i++] == '-';
    // Nine digits cannot leave the 32-bit range; beyond them the score is
    // held at the range's ends.
    const auto istZiffer = [&](std::size_t stelle) { return stueck[stelle] >= '0' && stueck[stelle] <= '9'; };
    std::int64_t betrag = 0;
    for (const std::size_t kurz = std::min(laenge, i + 9); i < kurz && istZiffer(i); ++i)
        betrag = betrag * 10 + (stueck[i] - '0');
    constexpr std::int64_t grenze = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < laenge && istZiffer(i); ++i)
        betrag = std::min(betrag * 10 + (stueck[i] - '0'), grenze);
    const std::int64_t wert = negativ ? -betrag : betrag;
    return std::int32_t(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// The thirty highest entries, kept in order: highest first, equal scores in
// the order they came. An entry no higher than the lowest of a full list
// changes nothing, so earlier entries win ties.
class Bestenliste
{
public:
    Bestenliste() { m_eintraege.reserve(HighScoreDatei::MaxEintraege + 1); }

    // Whether an entry with this score would be kept; anbieten drops the others.
    bool nimmtAuf(std::int32_t punkte) const
    {
        return m_eintraege.size() < std::size_t(HighScoreDatei::MaxEintraege) || punkte > m_eintraege.back().Punkte;
    }

    void anbieten(EINTRAG eintrag)
    {
        if (!nimmtAuf(eintrag.Punkte))
            return;
        const auto stelle = std::upper_bound(m_eintraege.begin(), m_eintraege.end(), eintrag.Punkte,
                                             [](std::int32_t punkte, const EINTRAG &gehalten) {
                                                 return punkte > gehalten.Punkte;
                                             });
        m_eintraege.insert(stelle, std::move(eintrag));
        if (m_eintraege.size() > std::size_t(HighScoreDatei::MaxEintraege))
            m_eintraege.pop_back();
    }

    QList<EINTRAG> eintraege() const { return QList<EINTRAG>(m_eintraege.begin(), m_eintraege.end()); }

private:
    std::vector<EINTRAG> m_eintraege;
};
} // namespace

HighScoreDatei::Ort HighScoreDatei::ort(const QString &dateiname)
{
    QString verzeichnis = qEnvironmentVariable("TEMP");
#ifndef Q_OS_WIN
    if (verzeichnis.isEmpty())
        verzeichnis = qEnvironmentVariable("TMPDIR");
    if (verzeichnis.isEmpty()) {
        const QString eigenes = eigenesVerzeichnis();
        return {eigenes + QDir::separator() + dateiname, eigenes};
    }
#endif
    return {verzeichnis + QDir::separator() + dateiname, QString()};
}

bool HighScoreDatei::verzeichnisAnlegen(const QString &verzeichnis)
{
    const QByteArray pfad = QFile::encodeName(verzeichnis);
    if (!pfad.startsWith('/'))
        return false;
    // Every parent first, then the directory itself.
    for (qsizetype ende = pfad.indexOf('/', 1); ende > 0; ende = pfad.indexOf('/', ende + 1)) {
        if (pfad[ende - 1] != '/')
            machVerzeichnis(pfad.left(ende));
    }
    return machVerzeichnis(pfad);
}

QByteArray HighScoreDatei::satz(std::int32_t punkte, const QString &name)
{
    QByteArray bytes = toWindows1252(name);
    // As "%s" would: the name ends at a zero byte.
    const auto ende = bytes.indexOf('\0');
    if (ende >= 0)
        bytes.truncate(ende);
    bytes.truncate(NamensLaenge);

    QByteArray text = QByteArray::number(punkte).rightJustified(10, ' ');
    text += ' ';
    text += bytes.leftJustified(NamensLaenge, ' ');
    text += " \r\n";
    text.append(Satzlaenge - text.size(), '\0');
    return text;
}

EINTRAG HighScoreDatei::eintrag(const char *stueck, std::size_t laenge)
{
    EINTRAG eintrag;
    eintrag.Punkte = punkteAus(stueck, laenge);

    constexpr std::size_t namensAnfang = 11;
    if (laenge > namensAnfang) {
        const char *anfang = stueck + namensAnfang;
        const char *ende = std::find(anfang, stueck + laenge, '\0');
        while (anfang < ende && istLeer(*anfang))
            ++anfang;
        while (ende > anfang && istLeer(*(ende - 1)))
            --ende;
        eintrag.Name = fromWindows1252(QByteArray(anfang, ende - anfang));
    }
    return eintrag;
}

bool HighScoreDatei::anhaengen(const QString &pfad, const QByteArray &satz)
{
    const QByteArray name = QFile::encodeName(pfad);
    int fd = oeffnen(name, O_WRONLY);
    if (fd < 0 && errno == ENOENT)
        fd = oeffnen(name, O_RDWR | O_CREAT | O_EXCL, 0666);
    OffeneDatei datei(fd);
    if (!datei.offen() || !datei.allein())
        return false;

    const off_t vorher = ::lseek(datei.fd(), 0, SEEK_END);
    if (vorher < 0)
        throw PlatformError(QStringLiteral("Die Highscore-Datei lässt sich nicht fortschreiben."));

    // A record cut short (by a crash or a full disk elsewhere) would shift
    // every later record off the grid: it is made whole first.
    const QByteArray bytes = fuellung(std::size_t(vorher % Satzlaenge)) + satz;
    const char *daten = bytes.constData();
    std::size_t rest = std::size_t(bytes.size());
    while (rest > 0) {
        const ssize_t geschrieben = writeBytes(datei.fd(), daten, rest);
        if (geschrieben < 0 && errno == EINTR)
            continue;
        if (geschrieben <= 0) {
            // A torn record would shift every later one: take it back.
            while (::ftruncate(datei.fd(), vorher) != 0 && errno == EINTR) {
            }
            throw PlatformError(QStringLiteral("Die Highscore-Datei lässt sich nicht fortschreiben."));
        }
        daten += geschrieben;
        rest -= std::size_t(geschrieben);
    }
    return true;
}

HighScoreDatei::Liste HighScoreDatei::lesen(const QString &pfad)
{
    Liste liste;
    OffeneDatei datei(oeffnen(QFile::encodeName(pfad), O_RDONLY));
    if (!datei.offen() || !datei.allein())
        return liste;

    Bestenliste beste;
    try {
        std::vector<char> block(Blockgroesse);
        std::size_t gefuellt = 0;
        for (;;) {
            const ssize_t gelesen = readBytes(datei.fd(), block.data() + gefuellt, block.size() - gefuellt);
            if (gelesen < 0 && errno == EINTR)
                continue;
            if (gelesen <= 0)
                break;
            gefuellt += std::size_t(gelesen);
            std::size_t anfang = 0;
            // Most records of a long file are not among the thirty: their
            // score alone tells, and their names are never decoded.
            for (; gefuellt - anfang >= std::size_t(Satzlaenge); anfang += Satzlaenge) {
                const char *stueck = block.data() + anfang;
                if (beste.nimmtAuf(punkteAus(stueck, Satzlaenge)))
                    beste.anbieten(eintrag(stueck, Satzlaenge));
            }
            std::copy(block.begin() + anfang, block.begin() + gefuellt, block.begin());
            gefuellt -= anfang;
        }
        // Every byte counts: a shorter last piece is an entry too.
        if (gefuellt > 0)
            beste.anbieten(eintrag(block.data(), gefuellt));
    } catch (const std::exception &) {
        liste.abgebrochen = true;
    }
    liste.eintraege = beste.eintraege();
    return liste;
}

void HighScoreDatei::loeschen(const QString &pfad)
{
    if (QFile::exists(pfad))
        QFile::remove(pfad);
}

HighScoreDatei::SystemcallOverride::SystemcallOverride(WriteFunction write, ReadFunction read)
    : m_previousWrite(writeBytes), m_previousRead(readBytes)
{
    if (write)
        writeBytes = write;
    if (read)
        readBytes = read;
}

HighScoreDatei::SystemcallOverride::~SystemcallOverride()
{
    writeBytes = m_previousWrite;
    readBytes = m_previousRead;
}
