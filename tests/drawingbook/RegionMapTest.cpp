/*
 * Paints outline pages in memory, turns them into region maps and counts or samples the ids that
 * come out. A cell of a map is a line, part of an area that a seed named, or part of one that no
 * seed reached. Many cases run at the outline's own size and at a smaller one, where the map has
 * to resample the page. The last test reads the seeds themselves from a property list.
 */
#include "drawingbook/RegionMap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

using engine::Image;

// The page is 768 wide, so a map of 640 cells takes a step of 1.2 image pixels per cell.
constexpr int pad = outlineImageSize, phone = 640;

Image pageWithColumn(int x, engine::Color colour = outlineColor) {
    Image page(pad, pad);
    for (int y = 0; y < pad; ++y) page.at(x, y) = colour;
    return page;
}

int count(const RegionMap& map, RegionId id) {
    int found = 0;
    for (int y = 0; y < map.size(); ++y)
        for (int x = 0; x < map.size(); ++x) found += map.at(x, y) == id ? 1 : 0;
    return found;
}

TEST(RegionMap, OnlyTheExactOutlineColourIsALine) {
    EXPECT_EQ(count(RegionMap(pageWithColumn(9), {}, pad), outlineRegion), pad);
    for (const engine::Color colour : {engine::black, {2, 2, 2, 255}, {1, 1, 1, 254}})
        EXPECT_EQ(count(RegionMap(pageWithColumn(9, colour), {}, pad), outlineRegion), 0);
}

TEST(RegionMap, AResampledPixelIsALineWhenMoreThanAFifthOfItIs) {
    // Columns 100 to 104 of the map lie at 120, 121.2, 122.4, 123.6 and 124.8 of the image.
    const std::pair<int, int> imageAndMapColumns[]{{120, 100}, {121, 101}, {122, 102}, {125, 104}};
    // Column 122 holds the limit: cell 101 lies at 121.2 and takes exactly a fifth of it, which is
    // not enough, while cell 102 at 122.4 takes three fifths.
    for (const auto& [imageColumn, mapColumn] : imageAndMapColumns) {
        const RegionMap map(pageWithColumn(imageColumn), {}, phone);
        EXPECT_EQ(map.at(mapColumn, 7), outlineRegion) << imageColumn;
        EXPECT_EQ(count(map, outlineRegion), phone) << imageColumn;
    }
    // Column 123 lies between cells 102 and 103, at 122.4 and 123.6. Each takes two fifths of it,
    // so the line comes out two cells wide.
    EXPECT_EQ(count(RegionMap(pageWithColumn(123), {}, phone), outlineRegion), 2 * phone);
}

TEST(RegionMap, AFillTurnsCornersButDoesNotSlipThroughADiagonal) {
    Image page(pad, pad);
    for (int i = 0; i < pad; ++i) page.at(i, i) = outlineColor;
    // This fence stands in the upper triangle and is open below row 300, so the fill from (700,
    // 10) has to go round its end to reach the left side.
    for (int y = 0; y < 300; ++y) page.at(600, y) = outlineColor;
    const RegionMap map(page, RegionSeedList{{7, {700, 10}}}, pad);
    constexpr int triangle = pad * (pad - 1) / 2;
    // Each triangle has 768 * 767 / 2 = 294528 cells, less the 300 of the fence. A fill that
    // stepped diagonally would leak into the lower one.
    EXPECT_EQ(count(map, 7), triangle - 300);
    EXPECT_EQ(count(map, unseededRegion), triangle);
}

TEST(RegionMap, SeedsAreScaledToTheCanvasAndTheLastInAnAreaWins) {
    // Seeds 1 and 3 share the area left of column 384, and 3 comes later in the list.
    const RegionSeedList seeds{{1, {1, 1}}, {2, {767, 767}}, {3, {380, 5}}, {3, {380, 9}}};
    for (const int size : {pad, phone}) {
        const RegionMap map(pageWithColumn(384), seeds, size);
        EXPECT_EQ(map.at(0, 0), 3);
        EXPECT_EQ(map.at(size / 2, 0), outlineRegion);
        EXPECT_EQ(map.at(size - 1, size - 1), 2);
    }
}

TEST(RegionMap, AWrongSizedOutlineIsABlankPageAndStraySeedsAreSkipped) {
    const RegionSeedList strays{{1, {-1, 5}}, {2, {5, 768}}, {3, {768, 5}}, {4, {1e30F, 5}}, {5, {NAN, 5}}};
    for (const int size : {pad, phone}) {
        // The last outline has the right width but the wrong height, so both must match.
        for (const auto& outline : {Image(), Image(10, 10, outlineColor), Image(pad, 2000, outlineColor)}) {
            const RegionMap map(outline, strays, size);
            EXPECT_EQ(count(map, unseededRegion), size * size);
            // A cell outside the map reads as a line.
            EXPECT_EQ(map.at(size, 0), outlineRegion);
        }
    }
}

TEST(RegionSeeds, OneThatLacksItsIdOrItsPlaceIsLeftOut) {
    const auto seeds = readRegionSeeds(engine::PropertyList::parse(R"(<plist><dict><key>objects</key><array>
        <dict><key>where</key><string>3</string></dict>
        <dict><key>pos</key><string>{1, 2}</string></dict>
        <dict><key>pos</key><string>{30.5, 40}</string><key>where</key><string>12th</string></dict>
        </array></dict></plist>)"));
    // Only the third entry has both keys, and its "12th" is read as 12.
    ASSERT_EQ(seeds.size(), 1U);
    EXPECT_EQ(seeds[0].id, 12);
    EXPECT_EQ(seeds[0].position, engine::Vec2(30.5F, 40));
}

} // namespace
} // namespace app
