/*
 * Builds the ink masks that the drawing tools stamp, one set for each of three sizes. One shared
 * loop fills every mask by asking a function for the ink of each pixel, whether that comes from a
 * circle test, from an image or from two finished masks. The work is done once in the constructor,
 * so that a stroke only has to look bytes up.
 */
#include "drawingbook/DotBuffers.h"

#include <algorithm>

namespace app {
namespace {

using engine::Color;
using engine::Image;

// Size 1 has radius 20, which makes its footprints 41 pixels wide.
constexpr std::array<DotSize, 3> dotSizes{
    {{20, 10, 14, 6, {.p2048 = 20, .others = 12}}, {30, 16, 22, 10, {.others = 20}}, {40, 24, 30, 14, {.others = 20}}}};

// Compared with 255 minus red, so a pixel of the spray image paints when its red is below 155.
// Green, blue and alpha do not count.
constexpr int sprayThreshold = 100;
constexpr double crayonStrength = 0.9;

Footprint footprintWhere(int radius, const auto& inkAt) {
    Footprint footprint(radius);
    for (int row = 0; row < footprint.diameter(); ++row)
        for (int column = 0; column < footprint.diameter(); ++column)
            footprint.at(column, row) = static_cast<std::uint8_t>(inkAt(column, row));
    return footprint;
}

/// Each pixel of the image at the footprint's top left corner gives its ink; the rest of the footprint gets none.
Footprint footprintFromImage(int radius, const Image& image, const auto& inkOf) {
    return footprintWhere(radius, [&](int x, int y) { return image.contains(x, y) ? inkOf(image.at(x, y)) : 0; });
}

} // namespace

// The table starts at 0 and sizes at 1. Any other size, such as 0 or 4, makes at() throw.
const DotSize& DotSize::of(int size) {
    return dotSizes.at(size - 1);
}

Footprint Footprint::disc(int radius) {
    return footprintWhere(radius, [radius](int column, int row) {
        const int x = column - radius, y = row - radius;
        // The comparison is strict: at radius 20, a pixel 20 to the side of the centre gives 400 <
        // 400 and stays clear.
        return x * x + y * y < radius * radius ? 255 : 0;
    });
}

Image Footprint::image(Color color) const {
    Image image(diameter(), diameter());
    std::ranges::transform(ink_, image.pixels().begin(), [color](std::uint8_t ink) {
        return ink > 0 ? Color{color.r, color.g, color.b, ink} : engine::transparent;
    });
    return image;
}

// The spray's disc reads two other members through `this`, so both must stay declared before it in
// the struct. Their bytes are 0 or 255, which lets a bitwise AND intersect them. A fully opaque
// crayon pixel becomes 229, from 255 * 0.9 cut to a whole number.
DotBuffers::DotBuffers(const DotSize& size, PlatformType platform, const Image& spray, const Image& crayon)
    : discMask(Footprint::disc(size.radius)),
      sprayPattern(
          footprintFromImage(size.radius, spray, [](Color dot) { return 255 - dot.r > sprayThreshold ? 255 : 0; })),
      crayonAlpha(
          footprintFromImage(size.radius, crayon, [](Color dot) { return static_cast<int>(dot.a * crayonStrength); })),
      sprayDisc(
          footprintWhere(size.radius, [this](int x, int y) { return sprayPattern.at(x, y) & discMask.at(x, y); })),
      spraySpacing(size.spraySpacing[platform]), crayonSpacingRange(size.crayonSpacingRange),
      crayonSpacingMin(size.crayonSpacingMin) {}

} // namespace app
