/*
 * Runs a measurement one trial at a time. The constructor shuffles the order of the axes and sets
 * up one adaptive threshold per axis; answer() then feeds each result to the threshold of its axis
 * before the next trial is made, so the differences asked follow the earlier answers on that axis.
 * m_done is both the number of answers and the index of the current trial in m_order. The
 * generator is held by reference and must outlive the session.
 */
#include "measurement/MeasurementSession.h"

#include <algorithm>

MeasurementSession::MeasurementSession(const TrialGenerator &generator, std::uint32_t seed)
    : m_generator(generator)
    , m_random(seed)
{
    m_order.reserve(TotalTrials);
    for (const MeasurementAxis axis : MeasurementAxes::All) {
        m_order.insert(m_order.end(), TrialsPerAxis, axis);
        // Pushed in the order of All, because procedure() and pooledEstimate() find an axis's
        // threshold by its index.
        m_procedures.emplace_back(LowestAsked, m_generator.largest(axis));
    }
    std::shuffle(m_order.begin(), m_order.end(), m_random);
    makeNext();
}

bool MeasurementSession::atPause() const
{
    return m_done > 0 && !finished() && m_done % (TotalTrials / Blocks) == 0;
}

AdaptiveThreshold &MeasurementSession::procedure(MeasurementAxis axis)
{
    return m_procedures[std::size_t(MeasurementAxes::index(axis))];
}

void MeasurementSession::makeNext()
{
    if (finished())
        return;
    const MeasurementAxis axis = m_order[std::size_t(m_done)];
    m_current = m_generator.make(axis, procedure(axis).next(), m_random);
}

MeasurementAnswer MeasurementSession::answer(int pressed, int reactionMs)
{
    MeasurementAnswer answer;
    if (finished())
        return answer;
    // Copied before makeNext() replaces m_current; after the last answer m_current stays as it
    // was.
    answer.trial = m_current;
    answer.pressed = pressed;
    answer.correct = pressed == m_current.oddPosition;
    answer.reactionMs = reactionMs;
    // The threshold learns from the difference shown, which dithering can move away from the one
    // asked.
    procedure(m_current.axis).add(m_current.shown, answer.correct);
    ++m_done;
    makeNext();
    return answer;
}

ThresholdInterval MeasurementSession::estimate(MeasurementAxis axis) const
{
    return pooledEstimate(m_procedures, axis);
}

ThresholdInterval MeasurementSession::pooledEstimate(const std::vector<AdaptiveThreshold> &procedures,
                                                     MeasurementAxis axis)
{
    const std::size_t own = std::size_t(MeasurementAxes::index(axis));
    std::vector<double> weights(AdaptiveThreshold::slopes().size(), 1.0);
    for (std::size_t other = 0; other < procedures.size(); ++other) {
        if (other == own)
            continue;
        const std::vector<double> evidence = procedures[other].slopeEvidence();
        double largest = 0;
        for (std::size_t s = 0; s < weights.size(); ++s) {
            // With weights 1, 1 and evidence 0.2, 0.4 the products are 0.2, 0.4, and dividing by
            // the largest leaves 0.5, 1.
            weights[s] *= evidence[s];
            largest = std::max(largest, weights[s]);
        }
        // Kept in range however many answers there are.
        for (double &weight : weights)
            weight = largest > 0 ? weight / largest : 1.0;
    }
    return own < procedures.size() ? procedures[own].estimate(weights) : ThresholdInterval{};
}
