#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>

// The colour channel a pair's two colours differ in. A pair of the two
// shifted copies differs in both where one was shifted in red and the
// other in green.
enum class Channel {
    Red,
    Green,
    Both,
};

enum class Side {
    Left,
    Right,
};

// One pair of patches that was on show, and how it ended: answered with a
// press on a patch, with a click beside them (a wrong answer, no patch
// pressed), or not at all (a clock ran out, or the game ended).
struct PairRecord
{
    std::int64_t shownAt = 0; // milliseconds since 1970, UTC
    QString player;
    QString game;  // one id per game
    int grade = 0; // 0 .. 4
    int level = 1; // 1 .. 10
    int step = 0;  // the colour step of the level
    Channel channel = Channel::Red;
    QRgb left = 0; // the colours as shown, sRGB
    QRgb right = 0;
    Side brighter = Side::Left;
    std::optional<Side> pressed; // none: no patch pressed
    std::optional<bool> correct; // none: not answered
    int reactionMs = 0;          // from the pair on show to the answer; 0 when not answered
    double de00 = 0;             // CIEDE2000 between left and right
    double dl = 0;               // |ΔL*| between left and right, CIELAB lightness
    // Answered sooner than any eye could after the pair appeared (a press
    // meant for the pair before, or queued during the reveal): the game
    // judged it, the figures leave it out.
    bool early = false;
    // Written because the program was stopped in the middle of the game.
    bool cutShort = false;

    // Sooner than this after the pair appeared an answer is early.
    static constexpr int EarliestAnswerMs = 150;

    bool operator==(const PairRecord &) const = default;
};
