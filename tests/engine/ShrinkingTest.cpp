// The smaller copies that a picture is drawn from where it is shown at less than half its size: a rule on pixels, with
// no window.
#include "engine/Texture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Rows = std::vector<std::vector<Color>>;

Image imageOf(const Rows& rows) {
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = rows.at(y).at(x);
    return image;
}

/// "2x1: 10,20,8,255 50,20,8,255", to show which pixel and channel is wrong.
std::string described(const Image& image) {
    std::string text = fmt::format("{}x{}:", image.width(), image.height());
    for (const Color pixel : image.pixels()) text += fmt::format(" {},{},{},{}", pixel.r, pixel.g, pixel.b, pixel.a);
    return text;
}

struct Case {
    const char* name;
    Rows big, half;
};

void expectHalves(std::span<const Case> cases) {
    for (const auto& [name, big, half] : cases)
        EXPECT_EQ(described(halved(imageOf(big))), described(imageOf(half))) << name;
}

TEST(Shrinking, EachChannelIsTheMeanOfTheFourPremultipliedPixelsUnderIt) {
    expectHalves(std::initializer_list<Case>{
        // 210 / 4 rounds up.
        {"distinct channels",
         {{{8, 40, 120, 200}, {0, 20, 60, 100}}, {{4, 0, 30, 60}, transparent}},
         {{{3, 15, 53, 90}}}},
        // Clear pixels lower the colour as much as the alpha: a shape's shrunk edge keeps its colour, only fainter.
        {"beside clear pixels", {{{255, 128, 0, 255}, transparent}, {transparent, transparent}}, {{{64, 32, 0, 64}}}},
        {"rounding", {{{1, 2, 3, 255}, {0, 0, 0, 255}}, {{0, 0, 0, 254}, {0, 0, 0, 255}}}, {{{0, 1, 1, 255}}}},
    });
}

TEST(Shrinking, AnOddSideLeavesOutItsLastColumnOrRowAndASideOfOneCountsItsOnlyOneTwice) {
    // Red steps by 20 along a row and green by 40 down a column; an odd last column or row is white, to show its use.
    constexpr Color w = white;
    expectHalves(std::initializer_list<Case>{
        {"5 by 3",
         {{{0, 0, 8}, {20, 0, 8}, {40, 0, 8}, {60, 0, 8}, w},
          {{0, 40, 8}, {20, 40, 8}, {40, 40, 8}, {60, 40, 8}, w},
          {w, w, w, w, w}},
         {{{10, 20, 8}, {50, 20, 8}}}},
        {"3 by 1", {{{0, 0, 8}, {20, 0, 8}, w}}, {{{10, 0, 8}}}},
        {"1 by 5", {{{0, 0, 8}}, {{0, 40, 8}}, {{0, 80, 8}}, {{0, 120, 8}}, {w}}, {{{0, 20, 8}}, {{0, 100, 8}}}},
        {"1 by 1", {{{7, 8, 9, 10}}}, {{{7, 8, 9, 10}}}},
    });
}

} // namespace
} // namespace engine
