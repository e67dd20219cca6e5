/*
 * Feeds short point lists to calcSmoothPoints and checks the curve that comes back and the points
 * left in the list for the next pass.
 */
#include "letterwriting/Smoothing.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

TEST(Smoothing, ATapGivesNothing) {
    Points pending{{5, 5}, {5, 5}};
    EXPECT_TRUE(calcSmoothPoints(pending).empty());
    EXPECT_EQ(pending.size(), 2U);
}

TEST(Smoothing, RoundsACornerAndCarriesOnWhereTheLastPassEnded) {
    Points pending{{0, 0}, {0, 0}, {40, 0}};
    const auto first = calcSmoothPoints(pending);
    EXPECT_EQ(first.front(), Vec2(0, 0));
    EXPECT_EQ(first.back(), Vec2(20, 0));
    EXPECT_EQ(pending, (Points{{0, 0}, {40, 0}}));

    pending.emplace_back(40, 40);
    const auto second = calcSmoothPoints(pending);
    EXPECT_EQ(second.front(), first.back());
    // The curve runs from midpoint (20, 0) to midpoint (40, 20) and bends towards (40, 0). Index
    // 16 of 32 segments is its middle: x = 20/4 + 40/2 + 40/4 = 35.
    EXPECT_EQ(second.at(16), Vec2(35, 5));
    EXPECT_EQ(second.back(), Vec2(40, 20));
}

TEST(Smoothing, GivesAPointEveryTwoWithinItsLimits) {
    for (const auto& [length, segments] : {std::pair{4, 32}, {65, 32}, {101, 50}, {255, 127}, {900, 128}}) {
        // Four points make two curves, each as long as length. Half of that, kept within 32 to
        // 128, gives the segments: 101 gives 50, and 900 gives 128.
        Points pending{{0, 0}, {length, 0}, {2 * length, 0}, {3 * length, 0}};
        EXPECT_EQ(std::ssize(calcSmoothPoints(pending)), 2 * (segments + 1)) << length;
    }
}

} // namespace
} // namespace app
