/*
 * Holds a sorted vector that offer filters through wouldKeep and cuts back to the limit after each
 * insertion.
 */
#include "highscore/HighScoreList.h"

#include <algorithm>
#include <utility>

HighScoreList::HighScoreList()
{
    m_entries.reserve(MaxEntries + 1);
}

bool HighScoreList::wouldKeep(std::int32_t score) const
{
    // The size test comes first, so back() never meets an empty vector.
    return m_entries.size() < std::size_t(MaxEntries) || score > m_entries.back().Punkte;
}

void HighScoreList::offer(EINTRAG entry)
{
    if (!wouldKeep(entry.Punkte))
        return;
    // Lands behind equal scores: 50 offered to 70, 50, 40 goes in at index 2.
    const auto place = std::upper_bound(m_entries.begin(), m_entries.end(), entry.Punkte,
                                        [](std::int32_t score, const EINTRAG &held) { return score > held.Punkte; });
    m_entries.insert(place, std::move(entry));
    if (m_entries.size() > std::size_t(MaxEntries))
        m_entries.pop_back();
}

QList<EINTRAG> HighScoreList::entries() const
{
    return QList<EINTRAG>(m_entries.begin(), m_entries.end());
}
