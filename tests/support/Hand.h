// A child's hand that follows a path with a slow wobble.
#pragma once

#include "drive/Driver.h"

#include <random>
#include <vector>

namespace support {

/// Design points, in the direction of travel. A path of one point is a tap.
using Path = std::vector<engine::Vec2>;

class Hand {
public:
    /// In design points a second.
    static constexpr float slow = 200, quick = 1200;

    /// The finger strays by up to `wobble` on each axis, differently on every path. A seed always gives the same ways.
    Hand(float speed, float wobble, unsigned seed) : speed_(speed), wobble_(wobble), random_(seed) {}

    /// Where the finger is at each frame of 1/60 s, from coming down to lifting.
    Path follow(const Path& path);
    /// Follows the path on the app's screen, in one touch.
    void draw(drive::Driver& driver, const Path& path);

private:
    float between(float least, float most);

    float speed_, wobble_;
    std::mt19937 random_;
};

} // namespace support
