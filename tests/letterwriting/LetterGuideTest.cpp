/*
 * Checks in two tables what letterGuide derives from an image number, case, style and platform:
 * first the outline's file and key number, then its place and scale with those of the checkpoints.
 */
#include "letterwriting/LetterGuide.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::Vec2;

// In style 1 a capital's key is its image number and a small letter's is 26 more, so small 4 has
// key 30; image 27 breaks the pattern with 63 and 64. Style 2 has its own image, prefixed with n,
// and its own key for some letters, and otherwise gives the same pair as style 1.
TEST(LetterGuide, GivesEachStyleItsImageAndKey) {
    const struct {
        int image;
        bool capital;
        std::pair<std::string, int> style1, style2;
    } cases[]{
        {1, true, {"b01.png", 1}, {"b01.png", 1}},      {26, false, {"s26.png", 52}, {"s26.png", 52}},
        {4, true, {"b04.png", 4}, {"b04.png", 4}},      {4, false, {"s04.png", 30}, {"ns04.png", 60}},
        {13, true, {"b13.png", 13}, {"nb13.png", 55}},  {13, false, {"s13.png", 39}, {"s13.png", 39}},
        {14, true, {"b14.png", 14}, {"nb14.png", 56}},  {22, true, {"b22.png", 22}, {"nb22.png", 57}},
        {22, false, {"s22.png", 48}, {"ns22.png", 61}}, {23, true, {"b23.png", 23}, {"nb23.png", 58}},
        {23, false, {"s23.png", 49}, {"ns23.png", 62}}, {27, true, {"b27.png", 63}, {"nb27.png", 65}},
        {27, false, {"s27.png", 64}, {"s27.png", 64}},
    };
    for (const auto& each : cases) {
        for (const int style : {1, 2}) {
            const auto guide = letterGuide(each.image, each.capital, style, platform960);
            EXPECT_EQ(std::pair(guide.outlineImage, guide.keyNumber), style == 1 ? each.style1 : each.style2);
        }
    }
}

TEST(LetterGuide, PlacesOutlineAndCheckpointsByScreenClass) {
    const struct {
        PlatformType platform;
        int image;
        bool capital;
        Vec2 outline;
        float scale;
        Vec2 checkpoint;
    } cases[]{
        {platform2048, 1, true, {512, 384}, 1.15f, {232, 264}},
        {platform2048, 13, true, {552, 384}, 1.15f, {272, 264}},
        {platform2048, 13, false, {512, 384}, 1.2f, {232, 264}},
        {platform1136, 23, true, {568, 320}, 1.0f, {288, 160}},
        {platform1024640, 23, true, {552, 320}, 1.0f, {272, 160}},
        {platform960, 23, false, {480, 320}, 1.1f, {200, 160}},
        {platform960, 27, false, {480, 320}, 1.0f, {200, 160}},
    };
    for (const auto& each : cases) {
        const auto guide = letterGuide(each.image, each.capital, 2, each.platform);
        SCOPED_TRACE(guide.outlineImage + " on class " + std::to_string(each.platform));
        EXPECT_EQ(guide.outlinePosition, each.outline);
        EXPECT_EQ(guide.outlineScale, each.scale);
        // The point {100, 100} lands 280 to the left of the outline's centre, and 120 below it on
        // platform2048 or 160 below on the others. It follows the outline when that is shifted, as
        // from 512 to 552 for capital 13, but takes no account of the scale.
        EXPECT_EQ(guide.checkpointPosition({100, 100}), each.checkpoint);
        EXPECT_FLOAT_EQ(guide.checkpointSize().x, each.platform == platform2048 ? 47.6f : 42);
    }
}

} // namespace
} // namespace app
