#include "platform/runtime/ProcessRandom.h"

#include <ctime>
#include <random>

namespace {

struct RandomState
{
    std::minstd_rand engine{1};
    std::uint64_t draws = 0;
    ProcessRandom::Script *script = nullptr;
};

RandomState &state()
{
    static RandomState randomState;
    return randomState;
}

} // namespace

void ProcessRandom::seed(std::uint32_t seed)
{
    state().engine.seed(seed == 0 ? 1 : seed);
}

void ProcessRandom::seedFromClock()
{
    seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

std::uint32_t ProcessRandom::draw()
{
    auto &s = state();
    ++s.draws;
    if (Script *script = s.script) {
        if (script->m_next < script->m_values.size())
            return script->m_values[script->m_next++] & 0x7FFFFFFF;
        // Not advancing past the end: values appended later are drawn next.
        ++script->m_overruns;
        return 0;
    }
    return static_cast<std::uint32_t>(s.engine()) & 0x7FFFFFFF;
}

int ProcessRandom::below(int n)
{
    const std::int64_t value = draw();
    // There is no number below 0: the draw is still taken, so the sequence
    // stays in step, but the result is 0 instead of a division by zero.
    if (n == 0)
        return 0;
    return static_cast<int>(value % n);
}

std::uint64_t ProcessRandom::drawCount()
{
    return state().draws;
}

ProcessRandom::Script::Script(std::initializer_list<std::uint32_t> values)
    : Script(std::vector<std::uint32_t>(values))
{
}

ProcessRandom::Script::Script(std::vector<std::uint32_t> values)
    : m_values(std::move(values))
    , m_previous(state().script)
{
    state().script = this;
}

ProcessRandom::Script::~Script()
{
    state().script = m_previous;
}

void ProcessRandom::Script::append(std::initializer_list<std::uint32_t> values)
{
    m_values.insert(m_values.end(), values);
}

int ProcessRandom::Script::remaining() const
{
    return int(m_values.size() - m_next);
}

int ProcessRandom::Script::drawsMade() const
{
    return int(m_next) + m_overruns;
}

int ProcessRandom::Script::overruns() const
{
    return m_overruns;
}
