// Small additive synthesis: every note is a sum of sine partials under an
// envelope, so the cues are pleasant and exactly the same on every build.
#include "media/generator/Sounds.h"

#include "game/MediaFiles.h"
#include "media/writers/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Partial
{
    double ratio; // of the note's frequency
    double amplitude;
};

struct Note
{
    double start;            // seconds
    double length;           // seconds, release included
    double frequency;        // Hz at the start
    double endFrequency = 0; // Hz at the end for a glide, 0 for a steady pitch
    double attack = 0.005;   // seconds
    double decay = 0;        // exponential decay per second after the attack
    double release = 0.03;   // seconds of fade at the end
    double gain = 1;
    double vibrato = 0; // relative depth, at 5.5 Hz after 0.15 s
};

class Mix
{
public:
    explicit Mix(double seconds)
        : m_samples(size_t(seconds * Sounds::sampleRate), 0.0)
    {
    }

    void add(const Note &note, const std::vector<Partial> &partials)
    {
        const double rate = Sounds::sampleRate;
        const auto first = size_t(note.start * rate);
        const auto count = size_t(note.length * rate);
        std::vector<double> phase(partials.size(), 0.0);
        for (size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
            const double t = double(i) / rate;
            double frequency = note.frequency;
            if (note.endFrequency > 0)
                frequency *= std::pow(note.endFrequency / note.frequency, t / note.length);
            if (note.vibrato > 0 && t > 0.15)
                frequency *= 1 + note.vibrato * std::sin(2 * std::numbers::pi * 5.5 * (t - 0.15));
            double value = 0;
            for (size_t p = 0; p < partials.size(); ++p) {
                phase[p] += 2 * std::numbers::pi * frequency * partials[p].ratio / rate;
                // Higher partials fade faster, as in plucked and struck things.
                value += partials[p].amplitude * std::exp(-note.decay * (partials[p].ratio - 1) * 0.5 * t)
                         * std::sin(phase[p]);
            }
            m_samples[first + i] += note.gain * envelope(note, t) * value;
        }
    }

    // Scales the peak to peakDb dBFS, fades both ends and rounds to 16 bits.
    QList<qint16> finish(double peakDb = -3) const
    {
        double peak = 0;
        for (const double sample : m_samples)
            peak = std::max(peak, std::abs(sample));
        const double scale = peak > 0 ? 32767.0 * std::pow(10.0, peakDb / 20) / peak : 0;
        const size_t fade = size_t(0.004 * Sounds::sampleRate);
        QList<qint16> result;
        result.reserve(qsizetype(m_samples.size()));
        for (size_t i = 0; i < m_samples.size(); ++i) {
            double edge = 1;
            if (i < fade)
                edge = double(i) / fade;
            else if (m_samples.size() - 1 - i < fade)
                edge = double(m_samples.size() - 1 - i) / fade;
            result.append(qint16(std::lround(m_samples[i] * scale * edge)));
        }
        return result;
    }

private:
    static double envelope(const Note &note, double t)
    {
        double level = t < note.attack ? std::sin(0.5 * std::numbers::pi * t / note.attack)
                                       : std::exp(-note.decay * (t - note.attack));
        const double untilEnd = note.length - t;
        if (untilEnd < note.release)
            level *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, untilEnd) / note.release);
        return level;
    }

    std::vector<double> m_samples;
};

// A glassy bell: a clear fundamental, a soft octave and a touch of shimmer.
const std::vector<Partial> bell = {{1, 1}, {2, 0.32}, {3, 0.1}, {4.2, 0.06}};
// Warm odd-heavy tone for the buzz, without the harshness of a square wave.
const std::vector<Partial> buzz = {{1, 1}, {2, 0.45}, {3, 0.38}, {4, 0.18}, {5, 0.16}, {7, 0.07}};
const std::vector<Partial> thump = {{1, 1}};
// Brass-like: many partials falling off gently.
const std::vector<Partial> brass = {{1, 1}, {2, 0.62}, {3, 0.44}, {4, 0.28}, {5, 0.18}, {6, 0.1}, {7, 0.05}};
// Wood: one inharmonic overtone, as a small block struck.
const std::vector<Partial> wood = {{1, 1}, {2.7, 0.18}};

} // namespace

namespace Sounds {

QList<qint16> rightAnswer()
{
    Mix mix(0.36);
    // C6, E6, G6 in quick succession: up and bright.
    const double notes[] = {1046.5, 1318.51, 1567.98};
    for (int i = 0; i < 3; ++i) {
        Note note{.start = i * 0.055, .length = 0.36 - i * 0.055, .frequency = notes[i]};
        note.decay = 7.5;
        note.release = 0.06;
        note.gain = 0.8 + 0.1 * i;
        mix.add(note, bell);
    }
    return mix.finish();
}

QList<qint16> wrongAnswer()
{
    Mix mix(0.26);
    Note tone{.start = 0, .length = 0.26, .frequency = 165, .endFrequency = 118};
    tone.attack = 0.012;
    tone.decay = 5;
    tone.release = 0.08;
    mix.add(tone, buzz);
    Note body{.start = 0, .length = 0.2, .frequency = 82, .endFrequency = 60};
    body.attack = 0.006;
    body.decay = 16;
    body.release = 0.05;
    body.gain = 0.9;
    mix.add(body, thump);
    return mix.finish();
}

QList<qint16> win()
{
    Mix mix(1.8);
    // A rising call G4, C5, E5, G5 ...
    const double call[] = {392.0, 523.25, 659.25, 783.99};
    for (int i = 0; i < 4; ++i) {
        Note note{.start = i * 0.13, .length = 0.16, .frequency = call[i]};
        note.attack = 0.015;
        note.decay = 3;
        note.release = 0.04;
        note.gain = 0.55;
        mix.add(note, brass);
    }
    // ... answered by a held C major chord with a little vibrato ...
    const double chord[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        Note note{.start = 0.54, .length = 1.26, .frequency = chord[i]};
        note.attack = 0.03;
        note.decay = 1.1;
        note.release = 0.35;
        note.gain = i == 3 ? 0.42 : 0.34;
        note.vibrato = 0.004;
        mix.add(note, brass);
    }
    // ... with chimes sparkling over it.
    const double sparkle[] = {2093.0, 2637.0, 3136.0};
    for (int i = 0; i < 3; ++i) {
        Note note{.start = 0.6 + i * 0.09, .length = 0.7, .frequency = sparkle[i]};
        note.decay = 5;
        note.release = 0.2;
        note.gain = 0.12;
        mix.add(note, bell);
    }
    return mix.finish();
}

QList<qint16> tick()
{
    // A muted wooden tap: a mid tone that dies within a few hundredths of a
    // second, well below the cues, heard hundreds of times without tiring.
    Mix mix(0.06);
    Note tap{.start = 0, .length = 0.06, .frequency = 740};
    tap.attack = 0.002;
    tap.decay = 70;
    tap.release = 0.02;
    mix.add(tap, wood);
    return mix.finish(-12);
}

QList<MediaFile> files()
{
    return {
        {MediaFiles::rightAnswerCue, writeWav(rightAnswer(), sampleRate)},
        {MediaFiles::wrongAnswerCue, writeWav(wrongAnswer(), sampleRate)},
        {MediaFiles::winCue, writeWav(win(), sampleRate)},
        {MediaFiles::measurementTick, writeWav(tick(), sampleRate)},
    };
}

} // namespace Sounds
