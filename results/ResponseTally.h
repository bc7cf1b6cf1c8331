#pragma once

#include <cstdint>
#include <vector>

// Answers counted by colour difference: how many pairs were answered and
// how many of them right, at each ΔE00 up to a bin of 2 % (a fit does not
// need finer, and many games fit into little memory). Also the smallest and
// largest difference answered, exactly.
class ResponseTally
{
public:
    struct Level
    {
        double de00 = 0; // the bin's centre
        int answers = 0;
        int right = 0;
    };

    // Differences at or below zero, or not finite, are no difference shown
    // and are left out.
    void add(double de00, bool right);
    void merge(const ResponseTally &other);

    // The bins with answers, smallest difference first.
    std::vector<Level> levels() const;
    int answers() const { return m_answers; }
    int right() const { return m_right; }
    double smallest() const { return m_smallest; } // 0 without answers
    double largest() const { return m_largest; }
    bool isEmpty() const { return m_answers == 0; }

    static constexpr double BinWidth = 0.02; // in the natural logarithm of ΔE00

private:
    struct Bin
    {
        std::int32_t index = 0;
        std::int32_t answers = 0;
        std::int32_t right = 0;
    };
    std::vector<Bin> m_bins; // sorted by index
    int m_answers = 0;
    int m_right = 0;
    double m_smallest = 0;
    double m_largest = 0;
};
