#pragma once

#include "results/ColourDifference.h"
#include "results/PairRecord.h"

#include <QRgb>

#include <algorithm>
#include <cmath>
#include <vector>

// Pairs of colours a game could show, for tests that write history lines:
// the reader takes only lines whose differences belong to their colours.
namespace historyfixtures {

struct ShownPair
{
    QRgb left = 0;
    QRgb right = 0;
    double de00 = 0; // as sRGB
    double dl = 0;
};

// A grey and the same shifted up in one channel, whose ΔE00 lies nearest to
// wanted among greys 40 .. 200 and shifts 1 .. 80 (within about 1 % from
// ΔE00 0.3 to 20).
inline ShownPair pairNear(double wanted, Channel channel = Channel::Red)
{
    struct Candidate
    {
        int grey;
        int shift;
        double de00;
    };
    static const std::vector<Candidate> candidates[2] = {
        [] {
            std::vector<Candidate> all;
            const ColourDifference srgb;
            for (int grey = 40; grey <= 200; grey += 8) {
                for (int shift = 1; shift <= 80 && grey + shift <= 255; ++shift)
                    all.push_back({grey, shift, srgb.between(qRgb(grey, grey, grey), qRgb(grey + shift, grey, grey))});
            }
            return all;
        }(),
        [] {
            std::vector<Candidate> all;
            const ColourDifference srgb;
            for (int grey = 40; grey <= 200; grey += 8) {
                for (int shift = 1; shift <= 80 && grey + shift <= 255; ++shift)
                    all.push_back({grey, shift, srgb.between(qRgb(grey, grey, grey), qRgb(grey, grey + shift, grey))});
            }
            return all;
        }(),
    };
    const std::vector<Candidate> &list = candidates[channel == Channel::Green ? 1 : 0];
    const Candidate best = *std::min_element(
        list.begin(), list.end(), [wanted](const Candidate &a, const Candidate &b) {
            return std::abs(std::log(a.de00 / wanted)) < std::abs(std::log(b.de00 / wanted));
        });
    ShownPair pair;
    pair.left = qRgb(best.grey, best.grey, best.grey);
    pair.right = channel == Channel::Green ? qRgb(best.grey, best.grey + best.shift, best.grey)
                                           : qRgb(best.grey + best.shift, best.grey, best.grey);
    const ColourDifference srgb;
    const ColourDifference::Lab left = srgb.lab(pair.left);
    const ColourDifference::Lab right = srgb.lab(pair.right);
    pair.de00 = ColourDifference::between(left, right);
    pair.dl = std::abs(left.L - right.L);
    return pair;
}

// The record's colours made a shown pair near its ΔE00, its differences theirs.
inline void makeShown(PairRecord &record)
{
    const ShownPair shown = pairNear(record.de00 > 0 ? record.de00 : 1, record.channel);
    record.left = shown.left;
    record.right = shown.right;
    record.de00 = shown.de00;
    record.dl = shown.dl;
    // The right patch is the brighter one: shifted up.
    record.brighter = Side::Right;
}

} // namespace historyfixtures
