/*
 * Turns a page's line drawing and its list of seeds into a label for every pixel of the canvas.
 * The constructor first marks each pixel as outline or unseeded, by plain copying or by
 * resampling, and then floods outward from each seed with that seed's id. The outline has to be
 * there before the first flood, because the lines are what stops it.
 */
#include "drawingbook/RegionMap.h"

#include <algorithm>

namespace app {
namespace {

/// A resampled pixel takes paint only if it comes out brighter than this, so that lines never grow thinner.
constexpr int paintableAbove = 199;

// The two labels also serve as brightness when the outline is resampled, 0 for a line and 255 for
// paper, so their values can't be changed freely.
RegionId classify(engine::Color pixel) {
    return pixel == outlineColor ? outlineRegion : unseededRegion;
}

/// The two source pixels that a map pixel lies between, along one axis, and the weight of the second.
struct Sample {
    int first, second;
    float share;
};

/// Pixel for pixel.
void getImageDataPad(const engine::Image& outline, std::span<RegionId> regions) {
    std::ranges::transform(outline.pixels(), regions.begin(), classify);
}

/// Resampled to a smaller canvas.
void getImageDataPhone(const engine::Image& outline, int size, std::span<RegionId> regions) {
    // With a size of 512 the ratio is 1.5, so map pixel 1 lies at 1.5, between source pixels 1 and
    // 2 with a share of 0.5. The second pixel is held to the last one of the image. As both are
    // square, one list serves for columns and rows.
    const float ratio = static_cast<float>(outlineImageSize) / static_cast<float>(size);
    std::vector<Sample> samples;
    for (int i = 0; i < size; ++i) {
        const float source = static_cast<float>(i) * ratio;
        const int first = static_cast<int>(source);
        samples.push_back({first, std::min(first + 1, outlineImageSize - 1), source - static_cast<float>(first)});
    }
    const auto level = [&](int x, int y) { return static_cast<float>(classify(outline.at(x, y))); };
    auto region = regions.begin();
    for (const auto& [top, bottom, fy] : samples) {
        for (const auto& [left, right, fx] : samples) {
            // The four pixels around the spot are blended by nearness. If one of four equal shares
            // is outline, the value is 255 * 0.75 = 191.25, which is not above 199, so the pixel
            // becomes outline.
            const float value = level(left, top) * (1 - fx) * (1 - fy) + level(right, top) * fx * (1 - fy) +
                                level(left, bottom) * fy * (1 - fx) + level(right, bottom) * (fx * fy);
            *region++ = static_cast<int>(value) > paintableAbove ? unseededRegion : outlineRegion;
        }
    }
}

bool isInPicture(float coordinate) {
    return coordinate >= 0 && coordinate < outlineImageSize;
}

} // namespace

RegionSeedList readRegionSeeds(const engine::PropertyList& list) {
    RegionSeedList seeds;
    for (const auto& seed : list["objects"].items())
        if (!seed["where"].isEmpty() && !seed["pos"].isEmpty())
            seeds.push_back({seed["where"].integer(), seed["pos"].point()});
    return seeds;
}

RegionMap::RegionMap(const engine::Image& outline, std::span<const RegionSeed> seeds, int size)
    : size_(size), regions_(static_cast<std::size_t>(size) * size, unseededRegion) {
    if (outline.width() == outlineImageSize && outline.height() == outlineImageSize) {
        if (size == outlineImageSize)
            getImageDataPad(outline, regions_);
        else
            getImageDataPhone(outline, size, regions_);
    }
    setFloodRect(seeds);
}

void RegionMap::setFloodRect(std::span<const RegionSeed> seeds) {
    const double scale = static_cast<double>(size_) / outlineImageSize;
    // A product that falls a hair short of a whole number in double can round up to it in float,
    // before the cut to int would lose a whole pixel.
    const auto scaled = [scale](float coordinate) { return static_cast<int>(static_cast<float>(coordinate * scale)); };
    // Later seeds win: one that lands in an area already filled gives the whole of it the new id.
    for (const auto& [id, position] : seeds)
        if (isInPicture(position.x) && isInPicture(position.y)) floodfill(scaled(position.x), scaled(position.y), id);
}

// The runs follow the rows, as the memory does.
void RegionMap::floodfill(int x, int y, RegionId id) {
    const RegionId old = at(x, y);
    // If the pixel already had the new id, filled pixels would still look unfilled and the loop
    // might never end.
    if (!contains(x, y) || old == id) return;
    const auto rowAt = [this](int row) { return std::span(regions_).subspan(row * size_, size_); };

    // Starting points wait in a list of their own instead of in recursive calls, so a large area
    // can't exhaust the call stack.
    std::vector<glm::ivec2> pending{{x, y}};
    while (!pending.empty()) {
        const auto start = pending.back();
        pending.pop_back();
        const auto row = rowAt(start.y);
        // Another run may have filled this pixel since it was put on the list.
        if (row[start.x] != old) continue;
        int left = start.x, end = start.x;
        while (left > 0 && row[left - 1] == old) --left;
        while (end < size_ && row[end] == old) ++end;
        std::fill(row.begin() + left, row.begin() + end, id);

        for (const int next : {start.y - 1, start.y + 1}) {
            if (next < 0 || next >= size_) continue;
            const auto beside = rowAt(next);
            // One point is enough for each unbroken stretch beside the run. For a run over columns
            // 2 to 7 with old pixels beside it at 1 to 3 and 6 to 7, columns 2 and 6 are added.
            // The test for `left` comes first, which also keeps i - 1 from going below 0.
            for (int i = left; i < end; ++i)
                if (beside[i] == old && (i == left || beside[i - 1] != old)) pending.emplace_back(i, next);
        }
    }
}

} // namespace app
