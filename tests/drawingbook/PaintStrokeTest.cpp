/*
 * Tests the drawing of strokes without a screen: dots go into a PaintStroke on an empty page, and
 * each call returns a Patch with the ink and its place on the canvas. A stroke remembers what it
 * has drawn, so later calls depend on earlier ones, both for the spacing of marks and for the ink
 * still to be added. Most tests use images with a single marking pixel, so that each dot can be
 * located exactly.
 */
#include "drawingbook/PaintStroke.h"

#include "engine/Random.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;
using testing::ElementsAre;

constexpr Color red{255, 0, 0};
// No outline and no seeds on a canvas of 640 pixels, so no line holds the paint back.
const RegionMap blankPage({}, {}, 640);

int inkAt(const Patch& patch, int x, int y) {
    // A patch covers just part of the canvas and has its own origin. A point outside it counts as
    // having no ink.
    const glm::ivec2 pixel = glm::ivec2(x, y) - patch.topLeft;
    return patch.image.contains(pixel.x, pixel.y) ? patch.image.at(pixel.x, pixel.y).a : 0;
}

/// A point in every pixel of row 100, from column 100 on.
std::vector<Vec2> line(int length) {
    std::vector<Vec2> points;
    for (int x = 0; x <= length; ++x) points.emplace_back(100 + x, 100);
    return points;
}

std::vector<int> inkedColumns(const Patch& patch, int row) {
    std::vector<int> columns;
    for (int x = 0; x < blankPage.size(); ++x)
        if (inkAt(patch, x, row) > 0) columns.push_back(x);
    return columns;
}

/// A spray and a crayon that mark only the pixel under the finger.
DotBuffers pinpoints(int size, PlatformType platform) {
    const int radius = DotSize::of(size).radius;
    Image spray(2 * radius, 2 * radius, engine::white), crayon(2 * radius, 2 * radius);
    // The spray paints where its image is dark, so it starts white. The crayon goes by alpha, so
    // it starts transparent. The marked pixel is the centre, which falls under the finger.
    spray.at(radius, radius) = crayon.at(radius, radius) = engine::black;
    return {DotSize::of(size), platform, spray, crayon};
}

TEST(PaintStroke, TheSprayPaintsTheDarkOfItsImageAndStartsRound) {
    Image pattern(100, 100, engine::black); // Larger than the footprint.
    // With a radius of 20, pixel (20, 20) falls under the finger at (100, 100). Red 155 gives no
    // ink and 154 gives full ink; the other two channels are set the opposite way to show that
    // they do not matter.
    pattern.at(20, 20) = {155, 0, 0};
    pattern.at(21, 20) = {154, 255, 255};
    const DotBuffers dots(DotSize::of(1), platform960, pattern, {});
    PaintStroke stroke(blankPage, unseededRegion);
    const Pen spray{toolSpray, red, dots};

    const Patch first = stroke.drawDot(spray, {100, 100}), later = stroke.drawDots(spray, line(1));
    EXPECT_EQ(inkAt(first, 100, 100), 0);
    EXPECT_EQ(inkAt(first, 101, 100), 255);
    // This point is 17 pixels left and 17 up, about 24 from the centre: outside the circle of
    // radius 20 but inside the square. The first dot leaves it out, and the later ones fill it.
    EXPECT_EQ(inkAt(first, 83, 83), 0);
    EXPECT_EQ(inkAt(later, 83, 83), 255);
}

TEST(PaintStroke, TheSpraysMarksAreCloserOnlyAtTheSmallestSizeOnTheSmallCanvas) {
    const auto marks = [](int size, PlatformType platform) {
        const auto dots = pinpoints(size, platform);
        return inkedColumns(PaintStroke(blankPage, unseededRegion).drawDots({toolSpray, red, dots}, line(45)), 100);
    };
    // Steps of 13 for the smallest size on the small canvas, and of 21 otherwise. The line ends at
    // column 145, so a further mark at 152 or 163 is not reached.
    EXPECT_THAT(marks(1, platform960), ElementsAre(100, 113, 126, 139));
    EXPECT_THAT(marks(1, platform2048), ElementsAre(100, 121, 142));
    EXPECT_THAT(marks(2, platform960), ElementsAre(100, 121, 142));
}

TEST(PaintStroke, TheCrayonsMarksAreUnevenlySpacedAcrossBatches) {
    // The crayon's spacing is random, and a fixed seed makes each run the same.
    engine::seedRandom(1);
    for (const auto& [size, least, most] : {std::tuple{1, 7, 20}, {2, 11, 32}, {3, 15, 44}}) {
        const auto dots = pinpoints(size, platform960);
        const Pen crayon{toolCrayon, red, dots};
        const auto points = line(500);
        PaintStroke stroke(blankPage, unseededRegion);
        auto marks = inkedColumns(stroke.drawDot(crayon, points[0]), 100);
        // Batches overlap by one point, 0 to 4 and then 4 to 8, so the path has no breaks. If the
        // spacing started afresh with each batch, the gaps would not keep to their range.
        for (std::size_t i = 0; i + 5 < points.size(); i += 4)
            for (const int x : inkedColumns(stroke.drawDots(crayon, std::span(points).subspan(i, 5)), 100))
                marks.push_back(x);

        std::set<int> gaps;
        for (std::size_t i = 1; i < marks.size(); ++i) gaps.insert(marks[i] - marks[i - 1]);
        // More than three different gaps show that the spacing really varies. The set is sorted,
        // so its ends are the smallest and largest gap.
        ASSERT_GT(gaps.size(), 3U);
        EXPECT_GE(*gaps.begin(), least);
        EXPECT_LE(*gaps.rbegin(), most);
    }
}

TEST(PaintStroke, TheCrayonAddsInkOnlyWhereItPressesHarderThanBefore) {
    // Wax of alpha 100 all over, with one hard spot at the middle of the left edge. Ink comes out
    // at nine tenths: 100 gives 90, and 255 gives 229.
    Image wax(40, 40, {0, 0, 0, 100});
    wax.at(0, 20).a = 255;
    const DotBuffers dots(DotSize::of(1), platform960, {}, wax);
    const Pen crayon{toolCrayon, red, dots};
    PaintStroke stroke(blankPage, unseededRegion);

    EXPECT_EQ(inkAt(stroke.drawDot(crayon, {100, 100}), 105, 100), 90);
    const Patch next = stroke.drawDots(crayon, std::vector<Vec2>(2, {125, 100}));
    // The second dot is 25 pixels further right, so its hard spot, 20 left of its centre, lands on
    // column 105 and raises the 90 there to 229. Column 110 has 90 already and gets nothing new,
    // and column 130 was out of reach of the first dot.
    EXPECT_EQ(inkAt(next, 105, 100), 229);
    EXPECT_EQ(inkAt(next, 110, 100), 0);
    EXPECT_EQ(inkAt(next, 130, 100), 90);
}

TEST(PaintStroke, KeepsToTheCanvas) {
    const auto dots = pinpoints(3, platform960);
    const Pen brush{toolBrush, red, dots};
    PaintStroke stroke(blankPage, unseededRegion);
    // Each point is more than the radius of 40 away from the canvas, so no part of the dot touches
    // it.
    for (const Vec2 outside : {Vec2(-50, 300), Vec2(300, -50), Vec2(5000, 5000)})
        EXPECT_FALSE(stroke.drawDots(brush, std::vector(2, outside)).hasPaint);

    const Patch corner = stroke.drawDot(brush, {639, 0});
    // The dot is cut off at the right and top edges: columns 599 to 639 and rows 0 to 40 remain,
    // 41 each way.
    EXPECT_EQ(corner.topLeft, glm::ivec2(599, 0));
    EXPECT_EQ(std::pair(corner.image.width(), corner.image.height()), std::pair(41, 41));
}

} // namespace
} // namespace app
