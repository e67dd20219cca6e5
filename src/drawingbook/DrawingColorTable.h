// The drawing book's 24 paints. The first half lies on the left palette, the second on the right.
#pragma once

#include "engine/Geometry.h"

#include <array>

namespace app {

inline constexpr std::array<engine::Color, 24> DrawingColorTable{{
    {255, 255, 255}, {237, 28, 36},   {247, 79, 79},   {252, 162, 162}, {232, 122, 17},  {244, 190, 113},
    {255, 221, 0},   {254, 233, 131}, {46, 137, 41},   {187, 237, 41},  {114, 165, 81},  {0, 114, 188},
    {143, 193, 249}, {62, 130, 165},  {188, 228, 247}, {116, 94, 157},  {156, 138, 214}, {146, 39, 143},
    {191, 81, 168},  {178, 139, 216}, {236, 0, 140},   {237, 162, 203}, {107, 83, 68},   {172, 146, 103},
}};

} // namespace app
