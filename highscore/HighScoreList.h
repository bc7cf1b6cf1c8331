#pragma once

#include "highscore/HighScoreRecord.h"

#include <QList>

#include <cstdint>
#include <vector>

// The thirty highest entries offered, kept in order: highest first, equal
// scores in the order they came. An entry no higher than the lowest of a
// full list changes nothing, so earlier entries win ties.
class HighScoreList
{
public:
    static constexpr int MaxEntries = 30;

    HighScoreList();

    // Whether an entry with this score would be kept; offer drops the others.
    bool wouldKeep(std::int32_t score) const;
    void offer(EINTRAG entry);

    QList<EINTRAG> entries() const;

private:
    std::vector<EINTRAG> m_entries;
};
