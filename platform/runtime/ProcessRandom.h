#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// The one process-wide generator of non-negative integers, seeded once from
// the current time in seconds. "A random number below n" is one draw modulo n.
class ProcessRandom
{
public:
    static void seed(std::uint32_t seed);
    static void seedFromClock(); // the current time in seconds

    static std::uint32_t draw();      // one draw, 0 .. 2^31 - 1
    static int below(int n);          // one draw modulo n; 0 when n is 0
    static std::uint64_t drawCount(); // draws made since start (also scripted ones)

    // Replaces the generator while it lives: draws come from the script in
    // order. Draws past its end return 0 and count as overruns.
    class Script
    {
    public:
        Script(std::initializer_list<std::uint32_t> values = {});
        explicit Script(std::vector<std::uint32_t> values);
        ~Script();
        Script(const Script &) = delete;
        Script &operator=(const Script &) = delete;

        void append(std::initializer_list<std::uint32_t> values);
        int remaining() const;
        int drawsMade() const; // draws taken from this script, overruns included
        int overruns() const;

    private:
        friend class ProcessRandom;
        std::vector<std::uint32_t> m_values;
        std::size_t m_next = 0;
        int m_overruns = 0;
        Script *m_previous = nullptr;
    };
};
