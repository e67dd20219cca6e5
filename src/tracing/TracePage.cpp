/*
 * Holds the fixed layout of the ten pages and converts positions between the base space and the
 * screen. Pictures, balloons and dots all pass through shownAt, so a page's offset moves them
 * together. The image names are made here too, from picture and page numbers.
 */
#include "tracing/TracePage.h"

#include <fmt/core.h>

namespace app {
namespace {

using engine::Vec2;

/// The low screens centre a page; the large tablet spreads it over its greater height.
constexpr Place at(float x, float y, float dy2048, float dx2048 = 32) {
    // dy2048 comes before dx2048 among the parameters because only the last page's balloons pass a
    // dx2048 of their own.
    return {x, y, dx2048, dy2048, 88, 0, 32, 0};
}

// The order of the balloons matters: Balloons::show gives each run of balloonsPerLine neighbours
// one image and ties the run to one line. Here each column lists its upper balloon and then its
// lower one.
TracePage threeColumns(int picture, std::vector<Place> balloons) {
    return {.pictures = {{picture, at(90, 140, 64)}, {picture, at(240, 140, 64)}, {picture, at(390, 140, 64)}},
            .pictureScale = {.p2048 = 1, .others = 0.9F},
            .balloons = std::move(balloons),
            .balloonScale = {.p2048 = 0.9F, .others = 0.8F}};
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. A number outside 1 to count throws.
const TracePage& TracePage::numbered(int number) {
    static const std::array<TracePage, count> pages{{
        {.pictures = {{1, at(240, 200, 64)}, {1, at(240, 80, 44)}},
         .balloons = {at(45, 210, 64), at(438, 210, 64), at(438, 93, 44), at(45, 93, 44)}},
        threeColumns(2, {at(137, 228, 84), at(43, 52, 44), at(287, 228, 84), at(191, 52, 44), at(438, 228, 84),
                         at(343, 52, 44)}),
        threeColumns(3, {at(110, 224, 84), at(69, 56, 44), at(260, 224, 84), at(217, 56, 44), at(411, 224, 84),
                         at(369, 56, 44)}),
        threeColumns(4, {at(68, 224, 84), at(113, 56, 44), at(218, 224, 84), at(262, 56, 44), at(369, 224, 84),
                         at(413, 56, 44)}),
        {.pictures = {{5, at(240, 200, 64)}, {5, at(240, 90, 24)}},
         .balloons = {at(50, 180, 64), at(435, 180, 64), at(50, 69, 24), at(435, 69, 24)}},
        {.pictures = {{6, at(240, 200, 64)}, {6, at(240, 90, 44)}},
         .balloons = {at(50, 200, 64), at(435, 200, 64), at(50, 79, 44), at(435, 79, 44)}},
        {.pictures = {{7, at(120, 185, 84)}, {7, at(120, 85, 44)}, {8, at(360, 185, 84)}, {8, at(360, 85, 44)}},
         .balloons = {at(25, 220, 104), at(217, 151, 64), at(269, 151, 64), at(452, 220, 104), at(269, 52, 24),
                      at(452, 122, 64), at(25, 122, 64), at(217, 52, 24)},
         .balloonScale = {.p2048 = 0.75F, .others = 0.6F}},
        {.pictures = {{9, at(240, 200, 64)}, {9, at(240, 90, 24)}},
         .balloons = {at(45, 180, 64), at(435, 180, 64), at(45, 69, 24), at(435, 69, 24)}},
        {.pictures = {{10, at(120, 140, 64)}, {10, at(360, 140, 64)}},
         .balloons = {at(32, 60, 24), at(210, 60, 24), at(271, 60, 24), at(449, 60, 24)},
         .pageOffsetY = 10},
        {.pictures = {{11, at(240, 140, 54)}},
         .pictureScale = {.p2048 = 1, .others = 0.8F},
         .balloons = {at(60, 200, 104, 16), at(420, 200, 104, 48), at(60, 80, 24, 16), at(420, 80, 24, 48)},
         .balloonsPerLine = 4},
    }};
    return pages.at(number - 1);
}

Vec2 TracePage::shownAt(Place place, PlatformType platform) const {
    // place is a copy, so the table keeps its values. With the offset of 10, a picture listed at y
    // 140 is placed as if at 150.
    place.y += pageOffsetY;
    return place[platform];
}

Vec2 TracePage::dotShownAt(Vec2 listed, PlatformType platform) const {
    return shownAt(Place::centred(listed.x, listed.y), platform);
}

Vec2 TracePage::listedPosition(Vec2 shown, PlatformType platform) const {
    // Undoes dotShownAt, counting on a scale of two plus a fixed shift. Subtracting the place of
    // the origin removes the shift, page offset included, so a remainder of (200, 100) means a
    // listed (100, 50). It has to be asked of the same page and platform that gave the shown
    // position.
    return (shown - dotShownAt(Vec2(0), platform)) / 2.0F;
}

// The number is a picture's, not a page's: page 7 shows pictures 7 and 8, so page 8 shows picture
// 9.
std::string backPicture(int number) {
    return fmt::format("trace{:02}b.png", number);
}

std::string frontPicture(int number) {
    return fmt::format("trace{:02}f.png", number);
}

std::string thumbnailImage(int page) {
    return fmt::format("ti{:02}.png", page);
}

} // namespace app
