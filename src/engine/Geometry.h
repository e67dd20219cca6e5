// Points, rectangles and colours. The origin is at the bottom left and y runs upwards.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 origin() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 farCorner() const { return {right(), top()}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// What the two have in common, which may be empty.
    Rect overlap(const Rect& other) const {
        return between(glm::max(origin(), other.origin()), glm::min(farCorner(), other.farCorner()));
    }
    /// The least rectangle that holds both.
    Rect joined(const Rect& other) const {
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        return between(glm::min(origin(), other.origin()), glm::max(farCorner(), other.farCorner()));
    }
    Rect grown(float margin) const { return between(origin() - margin, farCorner() + margin); }

    /// The edges count as inside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

} // namespace engine
