#include "drawingbook/PictureWordTable.h"
#include "drawingbook/RegionMap.h"
#include "engine/Files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace app {
namespace {

using engine::Image;

constexpr int side = outlineImageSize;

std::string asset(const std::string& name) {
    return engine::readFile(BINARY_DIR "/assets/" + name).value();
}

RegionSeedList seedsOf(int page) {
    return readRegionSeeds(engine::PropertyList::parse(asset(fmt::format("dict{}.plist", page))));
}

/// The page as the eye sees it: whatever is more dark than light is a line.
Image asSeen(Image page) {
    for (auto& pixel : page.pixels()) pixel = pixel.a >= 128 ? outlineColor : engine::transparent;
    return page;
}

/// Two seeds that share an area, or an id, leave an id missing. The lines account for one more.
void expectAnIdForEachArea(const RegionMap& map, const RegionSeedList& seeds) {
    std::set<RegionId> ids;
    for (int y = 0; y < map.size(); ++y) {
        for (int x = 0; x < map.size(); ++x) {
            ASSERT_NE(map.at(x, y), unseededRegion) << "no seed reaches " << x << ", " << y;
            if (x == 0 || map.at(x, y) != map.at(x - 1, y)) ids.insert(map.at(x, y));
        }
    }
    EXPECT_EQ(ids.size(), seeds.size() + 1);
}

/// Every clear pixel must be in the area that it is seen to be in.
void expectNoLeak(const RegionMap& map, const RegionMap& seen, const Image& page) {
    for (int y = 0; y < map.size(); ++y) {
        for (int x = 0; x < map.size(); ++x) {
            const int pageX = x * side / map.size(), pageY = y * side / map.size();
            if (page.at(pageX, pageY).a != 0 || map.at(x, y) == outlineRegion) continue;
            ASSERT_EQ(map.at(x, y), seen.at(pageX, pageY)) << "at " << pageX << ", " << pageY;
        }
    }
}

TEST(ColouringPages, EveryAreaHasAnIdOfItsOwnAndNoneLeaksOnEitherCanvas) {
    for (int n = 1; n <= PictureWordTable::pictureCount; ++n) {
        const auto page = Image::decode(asset(fmt::format("abcl_{:02}.png", n))).value();
        const auto seeds = seedsOf(n);
        ASSERT_EQ(std::pair(page.width(), page.height()), std::pair(side, side)) << "page " << n;
        EXPECT_GE(seeds.size(), 5U) << "page " << n;
        const RegionMap seen(asSeen(page), seeds, side);

        for (const int size : {side, 640}) {
            SCOPED_TRACE(fmt::format("page {} at {}", n, size));
            const RegionMap lines(page, {}, size), map(page, seeds, size);
            for (const auto& [id, position] : seeds)
                EXPECT_NE(lines.at(int(position.x) * size / side, int(position.y) * size / side), outlineRegion) << id;
            expectAnIdForEachArea(map, seeds);
            expectNoLeak(map, seen, page);
        }
    }
}

} // namespace
} // namespace app
