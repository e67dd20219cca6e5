// The four screen classes, and the values and places that differ between them.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace app {

enum PlatformType : int { platform1136 = 0, platform1024640 = 1, platform2048 = 2, platform960 = 3 };

inline constexpr std::array allPlatforms{platform2048, platform1136, platform1024640, platform960};

/// The screen class that launch chose.
PlatformType currentPlatform();

/// A value that differs by screen class. A class that is left out takes `others`.
template <class T>
struct ByPlatform {
    std::optional<T> p2048, p1136, p1024640;
    T others;

    constexpr T operator[](PlatformType platform) const {
        switch (platform) {
        case platform2048: return p2048.value_or(others);
        case platform1136: return p1136.value_or(others);
        case platform1024640: return p1024640.value_or(others);
        default: return others;
        }
    }
    /// The value on this screen.
    T operator()() const { return (*this)[currentPlatform()]; }
};

/// A point of the 480 x 320 base space, which is doubled, and the offsets that three of the classes add to it.
struct Place {
    float x = 0, y = 0;
    float dx2048 = 0, dy2048 = 0, dx1136 = 0, dy1136 = 0, dx1024640 = 0, dy1024640 = 0;

    /// With the offsets that centre the doubled base space in the design area.
    static constexpr Place centred(float x, float y) { return {x, y, 32, 64, 88, 0, 32, 0}; }

    engine::Vec2 offset(PlatformType platform) const;
    /// The point in the design space of a class.
    engine::Vec2 operator[](PlatformType platform) const { return engine::Vec2(2 * x, 2 * y) + offset(platform); }
    /// The point on this screen.
    engine::Vec2 operator()() const { return (*this)[currentPlatform()]; }
};

/// The class of a screen that measures `width` by `height` pixels.
PlatformType choosePlatform(float width, float height, bool phone);
engine::Vec2 designSize(PlatformType platform = currentPlatform());

/// The name of a full-screen image, which exists for every class: "board" gives "board1136.png".
std::string screenImage(std::string_view stem, PlatformType platform = currentPlatform());
/// The name of a button or small sprite, which exists in two sizes: "btnhome2048.png" or "btnhome960.png".
std::string sizedImage(std::string_view stem);
/// The name of a file that has a suffix on the large tablet only: "star2048.plist" or "star.plist".
std::string tabletVariant(std::string_view stem, std::string_view extension = ".png");

} // namespace app
