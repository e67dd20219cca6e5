#include "bake/pictures/PageSeeds.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bake {
namespace {

using app::RegionId;
using app::RegionMap;

constexpr int side = app::outlineImageSize;
/// An area with no pixel this far from the lines is a speck.
constexpr int leastDepth = 4;

RegionMap labelEveryArea(const engine::Image& page) {
    RegionMap map(page, {}, side);
    RegionId id = app::unseededRegion;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (map.at(x, y) == app::unseededRegion) map.floodfill(x, y, ++id);
    return map;
}

/// The middle of the largest square that fits into an area, and how far that is from the square's outside.
struct Middle {
    int depth = 0;
    glm::ivec2 position{};
};

std::map<RegionId, Middle> middlesOf(const RegionMap& map) {
    std::map<RegionId, Middle> middles;
    // The sides of the largest clear squares that end at each pixel of a row, after one column of padding.
    std::vector<int> above(side + 1), row(side + 1);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool clear = map.at(x, y) != app::outlineRegion;
            row[x + 1] = clear ? 1 + std::min({row[x], above[x], above[x + 1]}) : 0;
            if (!clear) continue;
            const int depth = (row[x + 1] + 1) / 2;
            if (auto& middle = middles[map.at(x, y)]; depth > middle.depth)
                middle = {depth, glm::ivec2(x, y) - (depth - 1)};
        }
        std::swap(above, row);
    }
    return middles;
}

} // namespace

app::RegionSeedList seedAreas(engine::Image& page) {
    auto map = labelEveryArea(page);
    app::RegionSeedList seeds;
    for (const auto& [area, middle] : middlesOf(map)) {
        if (middle.depth < leastDepth)
            map.floodfill(middle.position.x, middle.position.y, app::outlineRegion);
        else
            seeds.push_back({static_cast<RegionId>(seeds.size()) + 1, middle.position});
    }
    if (std::ssize(seeds) >= app::unseededRegion) throw std::runtime_error("the page has too many areas");
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (map.at(x, y) == app::outlineRegion) page.at(x, y) = app::outlineColor;
    return seeds;
}

std::string toPropertyList(const app::RegionSeedList& seeds) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                       "<dict>\n<key>objects</key>\n<array>\n";
    for (const auto& [id, position] : seeds)
        text +=
            fmt::format("<dict><key>where</key><string>{}</string><key>pos</key><string>{{{}, {}}}</string></dict>\n",
                        id, position.x, position.y);
    return text + "</array>\n</dict>\n</plist>\n";
}

} // namespace bake
