/*
 * Counts answers in bins of equal width in the logarithm of the difference, kept sorted by index,
 * with totals and exact extremes beside them. Adding an answer finds or inserts its bin, and
 * merging zips two sorted lists into one. Reading turns the bin indices back into differences.
 */
#include "results/ResponseTally.h"

#include <algorithm>
#include <cmath>

namespace {
// Differences beyond these are no difference a screen can show.
constexpr double smallestCounted = 1e-3;
constexpr double largestCounted = 1e3;
} // namespace

void ResponseTally::add(double de00, bool right)
{
    if (!std::isfinite(de00) || de00 < smallestCounted || de00 > largestCounted)
        return;
    // A difference of 2 gives ln 2 / 0.02 = 34.66, so bin 35, whose centre levels() later reports
    // as exp(0.70) = 2.01.
    const auto index = std::int32_t(std::lround(std::log(de00) / BinWidth));
    auto bin = std::lower_bound(m_bins.begin(), m_bins.end(), index,
                                [](const Bin &b, std::int32_t wanted) { return b.index < wanted; });
    if (bin == m_bins.end() || bin->index != index)
        bin = m_bins.insert(bin, Bin{index, 0, 0});
    bin->answers += 1;
    bin->right += right ? 1 : 0;
    // m_answers is still the old count here: the first answer replaces the initial 0, which
    // std::min would otherwise keep for good.
    m_smallest = m_answers == 0 ? de00 : std::min(m_smallest, de00);
    m_largest = m_answers == 0 ? de00 : std::max(m_largest, de00);
    m_answers += 1;
    m_right += right ? 1 : 0;
}

void ResponseTally::merge(const ResponseTally &other)
{
    if (other.isEmpty())
        return;
    std::vector<Bin> merged;
    merged.reserve(m_bins.size() + other.m_bins.size());
    auto mine = m_bins.begin();
    auto theirs = other.m_bins.begin();
    while (mine != m_bins.end() || theirs != other.m_bins.end()) {
        if (theirs == other.m_bins.end() || (mine != m_bins.end() && mine->index < theirs->index)) {
            merged.push_back(*mine++);
        } else if (mine == m_bins.end() || theirs->index < mine->index) {
            merged.push_back(*theirs++);
        } else {
            merged.push_back({mine->index, mine->answers + theirs->answers, mine->right + theirs->right});
            ++mine;
            ++theirs;
        }
    }
    m_bins = std::move(merged);
    // isEmpty() still describes this tally before the merge, as m_answers grows only below.
    m_smallest = isEmpty() ? other.m_smallest : std::min(m_smallest, other.m_smallest);
    m_largest = isEmpty() ? other.m_largest : std::max(m_largest, other.m_largest);
    m_answers += other.m_answers;
    m_right += other.m_right;
}

std::vector<ResponseTally::Level> ResponseTally::levels() const
{
    std::vector<Level> result;
    result.reserve(m_bins.size());
    for (const Bin &bin : m_bins)
        result.push_back({std::exp(bin.index * BinWidth), bin.answers, bin.right});
    return result;
}
