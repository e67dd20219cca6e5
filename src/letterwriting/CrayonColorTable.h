// The eight colours that strokes are drawn in, in the order of the crayons in their case.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <string_view>

namespace app::CrayonColorTable {

struct Crayon {
    std::string_view image;
    engine::Color color;
};

inline constexpr std::array<Crayon, 8> crayons{{
    {"cred.png", {255, 36, 36}},
    {"corange.png", {255, 130, 36}},
    {"cyellow.png", {255, 255, 36}},
    {"cgreen.png", {47, 237, 40}},
    {"cblue.png", {18, 102, 255}},
    {"cdark.png", {70, 65, 217}},
    {"cviolet.png", {131, 36, 255}},
    {"cpink.png", {236, 0, 140}},
}};
inline constexpr int count = crayons.size();

/// Entries count from 1.
constexpr engine::Color entry(int number) {
    return crayons.at(number - 1).color;
}

} // namespace app::CrayonColorTable
