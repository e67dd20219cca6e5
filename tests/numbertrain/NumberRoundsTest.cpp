/*
 * Draws number cards, trains and how-many rounds over many seeds. Inside the seed loop each draw
 * is held to the rules of a single round. The containers declared outside the loop gather the
 * answers and cards, and are compared after the last seed, so a value that never comes up fails as
 * surely as a wrong one.
 */
#include "numbertrain/NumberRounds.h"

#include "support/Draws.h"

namespace {

using namespace app;
using namespace support;
using namespace testing;

TEST(NumberRounds, CardsDifferAndEveryNumberGetsAskedFor) {
    std::map<int, int> times;
    forManySeeds([&] {
        const CardDraw cards = drawNumberCards();
        EXPECT_THAT(setOf(cards.cardItems), AllOf(SizeIs(4), IsSubsetOf(range(0, 20))));
        ++times[cards.answer()];
    });
    EXPECT_THAT(times, SizeIs(21));
    // Zero must come up less often than the mean of seven and fourteen: 50 zeros pass against 60
    // and 61, as 100 is less than 121.
    EXPECT_LT(times[0] * 2, times[7] + times[14]) << "The class of zero comes up less often than the others.";
}

TEST(NumberRounds, ExactlyOneCardCompletesATrain) {
    std::set<int> missing, offered;
    forManySeeds([&] {
        const TrainDraw train = drawNumberTrain();
        expectSoundTrain(train);
        missing.insert(train.cards.answer());
        offered.merge(setOf(train.cards.cardItems));
    });
    EXPECT_EQ(missing, range(1, 20));
    EXPECT_EQ(offered, range(1, 20));
}

TEST(NumberRounds, HowManyOffersEveryRunOfFourAroundTheCount) {
    std::map<int, std::set<int>> lowestCards;
    forManySeeds([&] {
        const HowManyDraw draw = drawHowMany();
        EXPECT_EQ(std::ranges::count(draw.howManyKinds, draw.roundAnimalKind), draw.cards.answer());
        const int lowest = std::ranges::min(draw.cards.cardItems);
        EXPECT_EQ(setOf(draw.cards.cardItems), range(lowest, lowest + 3));
        lowestCards[draw.cards.answer()].insert(lowest);
    });
    // A run of four holds the answer and stays within 1 to 10, so 8 allows 5 to 8, 6 to 9 and 7 to
    // 10, while 10 allows 7 to 10 alone.
    const std::map<int, std::set<int>> expected{{1, {1}},         {2, {1, 2}},      {3, {1, 2, 3}},   {4, range(1, 4)},
                                                {5, range(2, 5)}, {6, range(3, 6)}, {7, range(4, 7)}, {8, {5, 6, 7}},
                                                {9, {6, 7}},      {10, {7}}};
    EXPECT_EQ(lowestCards, expected);
}

} // namespace
