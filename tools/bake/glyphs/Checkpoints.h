// Chooses where a form's hidden checkpoints stand, so that a wobbly hand passes them all, and in their order; and
// checks that they keep the tolerances that a child is allowed.
#pragma once

#include "bake/glyphs/Forms.h"

namespace bake {

/// What a child may do and still be judged right, in design points.
struct Tolerances {
    /// How far short of its end a stroke may stop, where the dashes of its outline stop.
    float shortStop = 20;
    /// How near a checkpoint may come to an earlier part of the path, which a wobbly hand might otherwise touch.
    float clearance = 20;
    /// How far a finger may stray from the line on each axis, and still meet the last checkpoint of a stroke.
    float stray = 18;

    /// The same in the units of a form that is shown `scale` times as large.
    Tolerances in(float scale) const { return {shortStop / scale, clearance / scale, stray / scale}; }
};
inline constexpr Tolerances tolerances;
/// How far from the centre of a dot a tap may land, in pixels of its outline image, on every screen class. The dot is
/// drawn that large.
inline constexpr float dotReach = 20;

/// Gives the centres of the boxes, in order. `form` is in any units in which its points are a few apart, with
/// `allowed` and `boxSize` in the same. `starts` holds, for each stroke, the index of the point where its number is
/// shown: a child may begin there. `otherStyle` is the same letter in the other letter style, if it has one: its order
/// is refused as any wrong one.
std::vector<engine::Vec2> placeCheckpoints(const Form& form, const std::vector<int>& starts, engine::Vec2 boxSize,
                                           const Tolerances& allowed, const Form& otherStyle = {});

/// Throws unless the boxes keep the tolerances, on a form as a screen class shows it, with its dots `dotRadius` large.
void checkCheckpoints(const Form& form, const std::vector<engine::Vec2>& centres, engine::Vec2 boxSize, float dotRadius,
                      const Tolerances& allowed = tolerances);

} // namespace bake
