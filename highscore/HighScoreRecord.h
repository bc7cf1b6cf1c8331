#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// One entry of the list read back from the high score file.
struct EINTRAG
{
    std::int32_t Punkte = 0;
    QString Name;
};

// One record of the high score file: the text "%10d %-100s \r\n" of the
// score and the name in Windows-1252, then zero bytes up to 150.
class HighScoreRecord
{
public:
    static constexpr int Length = 150;
    static constexpr int NameLength = 100;

    // The 150 bytes of a record; a longer name is cut to its first 100 characters.
    static QByteArray format(std::int32_t score, const QString &name);

    // The entry made from one piece of the file (150 bytes or a shorter last one).
    static EINTRAG parse(const char *piece, std::size_t length);

    // The score alone: leading white space skipped, an optional sign, the
    // digits up to the first other character, held at the ends of the 32-bit
    // range; no digits give 0.
    static std::int32_t scoreOf(const char *piece, std::size_t length);

    // What makes a record of which only the first present bytes were written
    // whole, as a written record ends: blanks up to its line end, carriage
    // return, line feed, zero bytes. Empty for 0 or a whole record.
    static QByteArray completion(std::size_t present);
};
