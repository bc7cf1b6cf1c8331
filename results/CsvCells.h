#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <span>

// The cells of the program's CSV files (RFC 4180, UTF-8), written so that a
// spreadsheet opens them as they are and read back only as the program
// writes them. Every file of ours builds its lines from these.
//
// Text a player typed (a name) is written with appendText: a cell that
// starts with =, +, -, @, a tab or a carriage return would be taken as a
// formula by a spreadsheet, so it gets a leading apostrophe (as OWASP
// recommends against CSV injection), and so does a cell that starts with an
// apostrophe itself, so that reading it back with text() is exact. Cells
// the program makes itself (numbers, codes, colours) go in as they are.
namespace CsvCells {

// Appends text as one cell: apostrophe-guarded where a spreadsheet would
// compute it, quoted with its quotes doubled where it holds a comma, a
// quote or a line break.
void appendText(QByteArray &line, QByteArrayView text);
// The text as typed from a cell appendText wrote.
QByteArrayView text(QByteArrayView cell);

// Cuts a line (without its line end) into its cells: at most cells.size().
// A quoted cell is copied without its quotes into scratch, which is sized
// first so that no view into it moves. The number of cells, or none when
// the line is no well-formed CSV or has more cells.
std::optional<std::size_t> split(QByteArrayView line, std::span<QByteArrayView> cells, QByteArray &scratch);

// A whole number in decimal digits (a leading minus allowed) within
// lowest .. highest.
bool toInt(QByteArrayView cell, int lowest, int highest, int &value);
// Digits, optionally a point and digits (no sign, no exponent, at most 16
// characters), within lowest .. highest.
bool toDecimal(QByteArrayView cell, double lowest, double highest, double &value);
// "#rrggbb".
bool toColour(QByteArrayView cell, QRgb &colour);
QByteArray colour(QRgb colour);
// A number with a fixed count of decimals, a point as separator.
QByteArray decimal(double value, int decimals);

// "YYYY-MM-DDThh:mm:ssZ", UTC.
QByteArray utcTime(std::int64_t millisecondsSince1970);
// The seconds since 1970 of such a cell; none unless it is a real date and
// time (the day within its month, no leap second) between the years 2000
// and 2999.
std::optional<std::int64_t> utcSeconds(QByteArrayView cell);

} // namespace CsvCells
