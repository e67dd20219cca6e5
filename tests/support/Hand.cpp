/*
 * Turns a path of at least one point into one finger's touches, at most a frame's travel apart,
 * which draw gets whole from follow before it plays them on the driver as down, a move after each
 * frame, and up.
 */
#include "support/Hand.h"

#include <glm/trigonometric.hpp>

#include <numbers>

namespace support {
namespace {

using engine::Vec2;

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
/// The length of path over which the finger sways to one side, to the other and back.
constexpr float shortestSway = 200, longestSway = 900;

} // namespace

float Hand::between(float least, float most) {
    return std::uniform_real_distribution(least, most)(random_);
}

Path Hand::follow(const Path& path) {
    // Braces evaluate from left to right, so a seed fixes which draw goes where.
    const Vec2 phase{between(0, fullTurn), between(0, fullTurn)};
    const Vec2 sway{between(shortestSway, longestSway), between(shortestSway, longestSway)};
    const auto strayAt = [&](float along) { return wobble_ * glm::sin(phase + fullTurn * along / sway); };

    const float step = speed_ / drive::Driver::framesPerSecond;
    Path touches{path.front() + strayAt(0)};
    float travelled = 0, next = step * between(0.5f, 1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        // The distance left over carries past a corner, so the pace stays even: at 1200 points a
        // second and 60 frames the step is 20. A segment of no length adds no touch, so nothing is
        // divided by zero.
        for (; next < travelled + length; next += step)
            touches.push_back(glm::mix(path[i - 1], path[i], (next - travelled) / length) + strayAt(next));
        travelled += length;
    }
    if (path.size() > 1) touches.push_back(path.back() + strayAt(travelled));
    return touches;
}

void Hand::draw(drive::Driver& driver, const Path& path) {
    const auto touches = follow(path);
    driver.down(touches.front());
    for (std::size_t i = 1; i < touches.size(); ++i) {
        driver.frame();
        driver.move(touches[i]);
    }
    driver.up(touches.back());
    driver.frame();
}

} // namespace support
