/*
 * Turns a flat drawing into page lines by way of masks that are four times finer than the page.
 * Borders between colours are widened to the pen's width, the drawing's own ink is added, and
 * narrow gaps are closed. Only then is the mask averaged down to the page, where partial cover
 * becomes partial alpha. Thumbnails are made from a page's alpha alone.
 */
#include "bake/pictures/LineArt.h"

#include "drawingbook/RegionMap.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Image;

/// In pixels of the page. Anything narrower between two lines would show as a crack that takes no paint.
constexpr double narrowestGap = 3.5;

/// A square of pixels that are either set or not.
struct Mask {
    explicit Mask(int side) : side(side), bits(static_cast<std::size_t>(side) * side) {}

    std::uint8_t& at(int x, int y) { return bits[y * side + x]; }
    std::uint8_t at(int x, int y) const { return bits[y * side + x]; }

    int side;
    std::vector<std::uint8_t> bits;
};

/// Widens the pixels of the given value by a round pen.
Mask spread(const Mask& mask, std::uint8_t value, double penWidth) {
    // The width is in page pixels, the radius in mask pixels: 6.5 gives 13, and 3.5 gives 7.
    const double radius = penWidth * tracingDetail / 2;
    const int reach = static_cast<int>(radius), last = mask.side - 1;
    Mask result = mask;
    const auto stamp = [&](int x, int y) {
        for (int row = std::max(0, y - reach); row <= std::min(last, y + reach); ++row) {
            // Half the disc's width in this row: for radius 13 it is 13 in the middle row and 5
            // twelve rows away.
            const int half = static_cast<int>(std::sqrt(radius * radius - (row - y) * (row - y)));
            std::fill(&result.at(std::max(0, x - half), row), &result.at(std::min(last, x + half), row) + 1, value);
        }
    };
    // Stamping where the value changes is enough, since pixels further inside already have it.
    // Changes are read from the untouched mask; read from the result, each stamp would set off
    // more. The loops stop one short so that the right and lower neighbours exist.
    for (int y = 0; y < last; ++y) {
        for (int x = 0; x < last; ++x) {
            const bool here = mask.at(x, y) == value;
            if (mask.at(x + 1, y) != mask.at(x, y)) stamp(here ? x : x + 1, y);
            if (mask.at(x, y + 1) != mask.at(x, y)) stamp(x, here ? y : y + 1);
        }
    }
    return result;
}

Mask bordersBetweenColours(const Image& drawing, engine::Color ink) {
    Mask borders(drawing.width());
    for (int y = 0; y + 1 < borders.side; ++y) {
        for (int x = 0; x + 1 < borders.side; ++x) {
            const auto here = drawing.at(x, y);
            // A border with ink does not count: the ink is a line already, and the pen would
            // thicken it.
            const auto differs = [&](engine::Color other) { return other != here && other != ink && here != ink; };
            borders.at(x, y) = differs(drawing.at(x + 1, y)) || differs(drawing.at(x, y + 1));
        }
    }
    return borders;
}

Image softened(const Mask& lines) {
    Image page(lines.side / tracingDetail, lines.side / tracingDetail);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            constexpr int samples = tracingDetail * tracingDetail;
            int covered = 0;
            for (int i = 0; i < samples; ++i)
                covered += lines.at(x * tracingDetail + i % tracingDetail, y * tracingDetail + i / tracingDetail);
            page.at(x, y) = app::outlineColor;
            // Of 16 samples, 8 covered ones give 255 * 8 / 16 = 127.
            page.at(x, y).a = static_cast<std::uint8_t>(255 * covered / samples);
        }
    }
    return page;
}

} // namespace

Image traceLines(const Image& drawing, engine::Color ink) {
    Mask lines = spread(bordersBetweenColours(drawing, ink), 1, pageLineWidth);
    // Ink joins after the widening, so it keeps the width it was drawn with.
    std::ranges::transform(drawing.pixels(), lines.bits, lines.bits.begin(),
                           [ink](engine::Color pixel, std::uint8_t line) { return line != 0 || pixel == ink; });
    // Widening the lines fills the narrow gaps. Widening the clear part by the same pen then moves
    // the other edges back, while a filled gap has no clear pixel left to grow from.
    return softened(spread(spread(lines, 1, narrowestGap), 0, narrowestGap));
}

Image thumbnailOf(const Image& page, int size) {
    // Each pixel is the mean of a grid of samples, several to each pixel of the page.
    constexpr int grid = 16;
    // For a page 512 wide and a thumbnail of 128, sample 8 of pixel 10 reads page pixel 168 * 512
    // / 2048 = 42.
    const auto source = [&](int pixel, int sample) { return (pixel * grid + sample) * page.width() / (size * grid); };
    Image thumbnail(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int alpha = 0;
            for (int i = 0; i < grid * grid; ++i) alpha += page.at(source(x, i % grid), source(y, i / grid)).a;
            const auto grey = static_cast<std::uint8_t>(255 - alpha / (grid * grid));
            thumbnail.at(x, y) = {grey, grey, grey};
        }
    }
    return thumbnail;
}

} // namespace bake
