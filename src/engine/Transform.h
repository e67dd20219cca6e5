// A mapping of the plane that keeps straight lines: from a node's own space to its parent's, or further up.
#pragma once

#include "engine/Geometry.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <array>

namespace engine {

inline Rect boundsOf(const std::array<Vec2, 4>& corners) {
    const auto [a, b, c, d] = corners;
    return Rect::between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

struct Transform {
    glm::mat2 linear{1};
    Vec2 shift{0};

    Vec2 operator()(Vec2 point) const { return linear * point + shift; }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const { return {linear * inner.linear, (*this)(inner.shift)}; }

    Transform inverse() const {
        const auto back = glm::inverse(linear);
        return {back, -(back * shift)};
    }

    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners(const Rect& rect) const {
        const auto& map = *this;
        return {map(rect.origin()), map({rect.right(), rect.y}), map({rect.right(), rect.top()}),
                map({rect.x, rect.top()})};
    }

    Rect bounds(const Rect& rect) const { return boundsOf(corners(rect)); }
};

} // namespace engine
