// The closed areas of a colouring page, pixel by pixel: a stroke paints only the area in which it starts.
#pragma once

#include "engine/Image.h"
#include "engine/PropertyList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace app {

/// Every outline image is this wide and high.
inline constexpr int outlineImageSize = 768;
/// Only pixels of exactly this colour are outline.
inline constexpr engine::Color outlineColor{1, 1, 1, 255};

using RegionId = std::int32_t;
inline constexpr RegionId outlineRegion = 0;
/// All the pixels that no seed reached. They take paint as one area.
inline constexpr RegionId unseededRegion = 255;

struct RegionSeed {
    RegionId id = outlineRegion;
    /// In pixels of the outline image, from its top left corner.
    engine::Vec2 position{};
};

using RegionSeedList = std::vector<RegionSeed>;

/// The seeds of a page's property list, in order. One that lacks its id or its place is left out.
RegionSeedList readRegionSeeds(const engine::PropertyList& list);

/// A square of pixels, the size of the canvas, with row 0 at the top.
class RegionMap {
public:
    RegionMap() = default;
    /// Marks the outline, resampled if `size` is not that of the image, and fills one region per seed, in order.
    /// An outline of the wrong size, or an empty one, counts as a blank page; seeds outside the picture are skipped.
    RegionMap(const engine::Image& outline, std::span<const RegionSeed> seeds, int size);

    int size() const { return size_; }
    bool contains(int x, int y) const { return x >= 0 && x < size_ && y >= 0 && y < size_; }
    /// Beyond the edges everything is outline.
    RegionId at(int x, int y) const { return contains(x, y) ? regions_[y * size_ + x] : outlineRegion; }

    /// Gives `id` to the pixel and to all of its value that can be reached by steps up, down, left and right.
    void floodfill(int x, int y, RegionId id);

private:
    /// Labels the area around each seed.
    void setFloodRect(std::span<const RegionSeed> seeds);

    int size_ = 0;
    std::vector<RegionId> regions_;
};

} // namespace app
