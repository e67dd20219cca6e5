// The rules that the counting page and the number train share.
#include "numberwriting/Counting.h"
#include "numberwriting/AnimalScaleTable.h"
#include "support/Player.h"

namespace app {
namespace {

using namespace support;

// The index counts from zero, so index 4 of 5 is the fifth animal, which stands in the middle like
// the centre pip of a die.
TEST(CountingGrid, PlacesAnimalsInRowsAndLikeThePipsOfADie) {
    const struct {
        PlatformType platform;
        int count, index;
        Vec2 position;
    } cases[] = {
        {platform2048, 1, 0, {512, 414}},    {platform1136, 1, 0, {568, 350}},   {platform960, 3, 2, {780, 350}},
        {platform2048, 4, 2, {332, 334}},    {platform2048, 5, 4, {512, 458}},   {platform1024640, 6, 3, {732, 270}},
        {platform1024640, 6, 4, {512, 490}}, {platform1136, 7, 4, {258, 270}},   {platform960, 9, 4, {840, 490}},
        {platform960, 11, 10, {200, 240}},   {platform1136, 20, 19, {948, 220}},
    };
    for (const auto& [platform, count, index, position] : cases)
        EXPECT_THAT(CountingGrid::of(count, platform).position(index, count, platform), IsAt(position))
            << index << " of " << count;
}

// The parameter of these tests is the platform, from which the screen size, the grid and the scale
// all follow.
ON_EVERY_SCREEN(Counting);

TEST_P(Counting, EveryAnimalIsOnTheScreenAndCanBeTappedAlone) {
    const Vec2 screen = designSize(GetParam());
    for (int count = 1; count <= 20; ++count) {
        const auto grid = CountingGrid::of(count, GetParam());
        // Half the side of the square taken around an animal, so a scale of 0.5 gives a box of 160
        // by 160.
        const Vec2 half(160 * AnimalScaleTable::scale(count, GetParam()));
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(fmt::format("{} of {}", i, count));
            const Vec2 centre = grid.position(i, count, GetParam());
            const Rect box = Rect::between(centre - half, centre + half), whole = Rect::between({0, 0}, screen);
            EXPECT_TRUE(whole.contains(box.origin()) && whole.contains(box.farCorner()));
            // The box must hold its own centre and no other animal's. A tap on the middle of one
            // animal therefore stays outside the boxes of the rest, even where the edges of two
            // boxes overlap.
            for (int other = 0; other < count; ++other)
                EXPECT_EQ(box.contains(grid.position(other, count, GetParam())), other == i);
        }
    }
}

TEST(AnimalKind, IsAnyButThePreviousOne) {
    // A fixed seed gives the same draws on each run, so this test cannot fail by chance.
    seedRandom(1);
    std::set<AnimalKind> drawn;
    // Drawn evenly, each of the 19 kinds would come up about 26 times in 500 draws, which leaves
    // ample room for all of them to appear.
    for (int i = 0; i < 500; ++i) drawn.insert(drawAnimalKind(7));
    EXPECT_THAT(drawn, testing::AllOf(testing::SizeIs(19), testing::Not(testing::Contains(7)),
                                      testing::Each(testing::AllOf(testing::Ge(1), testing::Le(20)))));
}

} // namespace
} // namespace app
