// The seven colours of the star bursts and of the number labels.
#pragma once

#include "engine/Geometry.h"

#include <array>

namespace app::SevenColorTable {

inline constexpr std::array<engine::Color, 7> entries{
    {{255, 36, 36}, {255, 112, 18}, {244, 218, 0}, {49, 138, 42}, {0, 84, 255}, {0, 0, 147}, {113, 18, 255}}};
inline constexpr int count = entries.size();

/// 1, 8 and 15 take the first colour; 0, like 7, takes the last.
constexpr engine::Color ofNumber(int number) {
    return entries.at((number + count - 1) % count);
}

} // namespace app::SevenColorTable
