#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

// One entry of the list read back from the high score file.
struct EINTRAG
{
    std::int32_t Punkte = 0;
    QString Name;
};

// The high score file: a plain sequence of 150-byte records in the order the
// games were won, appended to and read back unshared (an exclusive
// non-blocking lock stands in for opening a file without sharing).
class HighScoreDatei
{
public:
    static constexpr int Satzlaenge = 150;
    static constexpr int NamensLaenge = 100;
    static constexpr int MaxEintraege = 30;

    // Where the file lives: the value of TEMP, one separator, the name;
    // composed anew at every use. Outside Windows an unset or empty TEMP
    // falls back to TMPDIR, then to the user's own state directory
    // ($XDG_STATE_HOME/spektrolino, else ~/.local/state/spektrolino), never
    // to a directory that other users share.
    struct Ort
    {
        QString pfad;
        QString anzulegen; // the state directory, created before the first write; empty for TEMP or TMPDIR
    };
    static Ort ort(const QString &dateiname);
    static QString pfad(const QString &dateiname) { return ort(dateiname).pfad; }

    // Creates the directory and its missing parents, each with mode 0700.
    // Returns whether it is there afterwards.
    static bool verzeichnisAnlegen(const QString &verzeichnis);

    // The 150 bytes of one record: "%10d %-100s \r\n", then zero bytes.
    static QByteArray satz(std::int32_t punkte, const QString &name);

    // The entry made from one piece of the file (150 bytes or a shorter last one).
    static EINTRAG eintrag(const char *stueck, std::size_t laenge);

    // Appends one record. Returns false, writing nothing, when the file cannot
    // be opened or created, is no regular file, or another opener holds it.
    // A torn last record is first made whole, so the new one starts on a
    // record boundary. Throws PlatformError when the write fails; the file is
    // then cut back to its former length.
    static bool anhaengen(const QString &pfad, const QByteArray &satz);

    // What lesen() gathered: the thirty highest entries, highest first (equal
    // scores in file order), and whether reading was broken off by an error.
    struct Liste
    {
        QList<EINTRAG> eintraege;
        bool abgebrochen = false;
    };

    // Reads the whole file. A missing file, one that is no regular file, or
    // one another opener holds, gives an empty list; a failing read ends the
    // reading like its end. Exceptions while reading break it off with the
    // entries gathered so far.
    static Liste lesen(const QString &pfad);

    // Deletes the file if there is one; a failure leaves it in place.
    static void loeschen(const QString &pfad);

    // Tests replace the system calls that move the bytes.
    using WriteFunction = ssize_t (*)(int fd, const void *data, std::size_t count);
    using ReadFunction = ssize_t (*)(int fd, void *data, std::size_t count);
    class SystemcallOverride
    {
    public:
        SystemcallOverride(WriteFunction write, ReadFunction read);
        ~SystemcallOverride();
        SystemcallOverride(const SystemcallOverride &) = delete;
        SystemcallOverride &operator=(const SystemcallOverride &) = delete;

    private:
        WriteFunction m_previousWrite;
        ReadFunction m_previousRead;
    };
};
