#pragma once

#include "platform/controls/ShapeType.h"

#include <QtGlobal>

#include <cstdint>
#include <iterator>

// The five difficulty grades, easiest first. The setup screen offers them by
// name in this order and the index of the chosen one is the grade; the
// settings take their presets from its row, the judging its points, and the
// instructions list them.
namespace GradeTable {

struct Grade
{
    const char *name;          // in German; the setup screen shows its translation (context "GradeTable")
    std::int32_t points;       // won by a right answer, lost by a wrong one
    bool randomBackground;     // a new play-field colour with every pair
    bool patchesApart;         // the two patches of a pair stand apart
    bool randomHeights;        // ... and at random heights
    std::int32_t clockRepeats; // runs of the clock clip that make one clock
    ShapeType patchShape;
};

inline constexpr Grade grades[] = {
    {QT_TRANSLATE_NOOP("GradeTable", "Sehr leicht"), 10, false, false, false, 2, stRoundRect},
    {QT_TRANSLATE_NOOP("GradeTable", "Leicht"), 20, true, false, false, 2, stEllipse},
    {QT_TRANSLATE_NOOP("GradeTable", "Mittel"), 30, false, true, true, 2, stRoundSquare},
    {QT_TRANSLATE_NOOP("GradeTable", "Schwer"), 40, true, true, false, 2, stCircle},
    {QT_TRANSLATE_NOOP("GradeTable", "Sehr schwer"), 50, true, true, true, 1, stCircle},
};

inline constexpr int count = int(std::size(grades));

// The row of grade index, or nullptr outside 0 .. count - 1.
constexpr const Grade *find(int index)
{
    return index >= 0 && index < count ? &grades[index] : nullptr;
}

} // namespace GradeTable
