#pragma once

#include "results/PairRecord.h"

#include <QRgb>
#include <QtGlobal>

#include <iterator>
#include <optional>

// The figures the results show, keyed by measure and axis: one row each.
// A new axis or measure is a new row (and its enumerator); the results
// screen's panels, the reader's tallies and the plots go through the rows,
// never through an axis by name. A row's unit is its own text, never part
// of a sentence.
//
// The game measures along its two colour channels, each in two units: the
// lightness difference ΔL* (what the task, "which is brighter", asks about:
// the figure to read, comparable between red and green) and ΔE00 (the
// whole colour difference, mostly hue in red, much lightness in green).
// Another measure adds its own rows with axes of its own; those without a
// channel take no answer of the game's.
namespace ResultsTable {

enum class Measure {
    Game,
};

enum class Axis {
    Red,
    Green,
};

enum class Unit {
    Lightness, // ΔL*
    De00,      // ΔE00
};

struct Figure
{
    Measure measure;
    Axis axis;
    Unit unit;
    const char *axisName;           // German; translated in context "ResultsTable"
    QRgb colour;                    // of its text, dots and curves
    std::optional<Channel> channel; // the game's channel whose answers it takes
    bool primary;                   // the figure to read: first in its panel, drawn in the history
};

inline constexpr Figure figures[] = {
    {Measure::Game, Axis::Red, Unit::Lightness, QT_TRANSLATE_NOOP("ResultsTable", "Rot"), qRgb(200, 40, 40),
     Channel::Red, true},
    {Measure::Game, Axis::Green, Unit::Lightness, QT_TRANSLATE_NOOP("ResultsTable", "Grün"), qRgb(30, 140, 60),
     Channel::Green, true},
    {Measure::Game, Axis::Red, Unit::De00, QT_TRANSLATE_NOOP("ResultsTable", "Rot"), qRgb(200, 40, 40), Channel::Red,
     false},
    {Measure::Game, Axis::Green, Unit::De00, QT_TRANSLATE_NOOP("ResultsTable", "Grün"), qRgb(30, 140, 60),
     Channel::Green, false},
};

inline constexpr int count = int(std::size(figures));

// The row of a figure, or -1 where the table has none.
constexpr int indexOf(Measure measure, Axis axis, Unit unit)
{
    for (int i = 0; i < count; ++i) {
        if (figures[i].measure == measure && figures[i].axis == axis && figures[i].unit == unit)
            return i;
    }
    return -1;
}

// The unit's symbol, the same in every language.
constexpr const char *symbol(Unit unit)
{
    return unit == Unit::Lightness ? "ΔL*" : "ΔE00";
}

// The difference of a pair in a figure's unit.
constexpr double differenceOf(const Figure &figure, double de00, double dl)
{
    return figure.unit == Unit::Lightness ? dl : de00;
}

// Whether a figure takes a pair of the game's channel.
constexpr bool takes(const Figure &figure, Channel channel)
{
    return figure.channel && *figure.channel == channel;
}

} // namespace ResultsTable
