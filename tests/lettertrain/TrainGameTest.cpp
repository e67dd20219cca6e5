// What both games share: the scene, the cards and the train.
#include "support/GamePlayer.h"

#include <glm/trigonometric.hpp>

namespace {

using namespace app;
using namespace support;
using namespace testing;

// firstPuffTag is looked up in the round's layer, the other three among the parts of the train.
constexpr int pumpTag = 101, wheelTag = 103, locomotiveTag = 104, firstPuffTag = 301;
constexpr int roundsBeforeTrain = 6;

// Every TrainGameLayout test runs once for each screen, which GetParam() hands to the player's
// launch.
ON_EVERY_SCREEN(TrainGameLayout);

TEST_P(TrainGameLayout, CardsStandInTheirPlaces) {
    struct Span {
        Vec2 first, last;
    };
    // The skipped rounds count from the previous entry, not from the start: 0, 2, 4 and 4 lead to
    // rounds 1, 3, 7 and 11. The last slot is 3 for four cards and 11 for the memory board's
    // twelve.
    struct Round {
        int skipped, lastSlot;
        ByPlatform<Span> span;
    };
    // Of the grid, the row, the train's row and the memory cards.
    const Round rounds[]{
        {0,
         3,
         {{{{322, 574}, {722, 264}}},
          {{{378, 500}, {758, 240}}},
          {{{342, 500}, {722, 240}}},
          {{310, 500}, {690, 240}}}},
        {2, 3, {{{{212, 65}, {812, 65}}}, {{{268, 60}, {868, 60}}}, {{{220, 60}, {804, 60}}}, {{188, 60}, {772, 60}}}},
        {4,
         3,
         {{{{196, 224}, {826, 224}}},
          {{{252, 200}, {882, 200}}},
          {{{196, 200}, {826, 200}}},
          {{164, 200}, {794, 200}}}},
        {4,
         11,
         {{{{222, 624}, {842, 264}}},
          {{{288, 540}, {848, 220}}},
          {{{252, 540}, {812, 220}}},
          {{220, 540}, {780, 220}}}},
    };
    // A card's rim is its lowest few pixels, which a card flush with the screen's edge loses.
    constexpr float edgeMargin = 4;
    // The player must exist before designSize() and span() are called, since both answer for the
    // screen it was launched with.
    GamePlayer player(sceneGameOne, {GetParam()});
    const Rect screen = Rect::between({edgeMargin, edgeMargin}, designSize() - edgeMargin);
    const Rect backButton = player.imageNode(sizedImage("btnback")).box;
    for (const auto& [skipped, lastSlot, span] : rounds) {
        player.skipRounds(skipped);
        EXPECT_THAT(player.card(0).position, IsAt(span().first));
        EXPECT_THAT(player.card(lastSlot).position, IsAt(span().last));
        for (int slot = 0; slot <= lastSlot; ++slot) {
            const Rect box = player.card(slot).sceneBox();
            // Testing two opposite corners is enough to show that the whole box lies on the
            // screen.
            EXPECT_TRUE(screen.contains(box.origin()) && screen.contains(box.farCorner())) << "card " << slot;
        }
        for (int slot = 0; slot < lastSlot; ++slot) {
            EXPECT_FALSE(player.card(slot).sceneBox().intersects(player.card(slot + 1).sceneBox()));
            EXPECT_FALSE(player.card(slot).sceneBox().intersects(backButton));
        }
    }
}

TEST_P(TrainGameLayout, TrainsOfBothLengthsJoinUpAndFitTheScreen) {
    // Where the centre of the last car must stand, by the number of cars and then by screen.
    const std::map<int, ByPlatform<Vec2>> lastCar{
        {3, {Vec2(852, 464.8F), Vec2(908, 400.8F), Vec2(852, 400.8F), {820, 400.8F}}},
        {4, {Vec2(921, 466.416F), Vec2(1012, 400.8F), Vec2(882, 404), {850, 404}}}};
    GamePlayer player(sceneGameOne, {GetParam()});
    player.skipRounds(roundsBeforeTrain);
    // The length of a train is drawn at random, so the same round of further cycles is visited,
    // eleven rounds on each time, until both lengths have been seen.
    for (std::set<int> seen; seen.size() < lastCar.size(); player.skipRounds(11)) {
        // The train has to start wholly beyond the right edge, or it would be seen to appear.
        EXPECT_GE(player.trainPart(locomotiveTag).sceneBox().x, designSize().x);
        player.wait(3);
        // The insertion gives the count back whether or not this length is new.
        const int count = *seen.insert(player.carCount()).first;
        Rect ahead = player.trainPart(locomotiveTag).sceneBox();
        EXPECT_GE(ahead.x, 0);
        std::set<std::string> images;
        for (int index = 0; index < count; ++index) {
            // Walks from the locomotive to the last car: each coupling bar must overlap both the
            // vehicle ahead and its own car, so a gap anywhere in the train fails.
            const Rect bar = player.trainPart(110 + index).sceneBox();
            const Node& car = player.trainPart(GamePlayer::carTag + index);
            EXPECT_TRUE(bar.intersects(ahead) && bar.intersects(car.sceneBox()));
            EXPECT_TRUE(images.insert(car.imageName()).second);
            ahead = car.sceneBox();
        }
        EXPECT_THAT(ahead.centre(), IsAt(lastCar.at(count)()));
        EXPECT_LE(ahead.right(), designSize().x);
    }
}

TEST(TrainGame, EachGameStepsThroughTheBackdropColoursItsOwnWay) {
    std::vector<Color> colours{{195, 215, 226}, {235, 196, 186}, {236, 208, 120}, {255, 196, 140}, {177, 201, 149}};
    for (const SceneId game : {sceneGameOne, sceneGameTwo}) {
        GamePlayer player(game);
        // The sixth round shows that the colours start again: round 5 takes colour 5 % 5 = 0.
        for (int round = 0; round < 6; ++round, player.skipRounds(1))
            EXPECT_EQ(player.shot().at(1020, 4), colours[round % 5]);
        // The second game goes through the same colours backwards, beginning with the last.
        std::ranges::reverse(colours);
    }
}

TEST(TrainGame, OnlyTheFirstFingerLiftedOnACardAnswers) {
    GamePlayer player(sceneGameOne);
    // Both askings of the first question are over by now, so a sound heard later can come only
    // from a touch.
    player.wait(3);
    player.takeEvents();
    // The second point is the middle of the card grid, where no card lies.
    const Vec2 card = player.card(0).position, between(522, 420);
    // Neither another finger, nor a lift beside the cards, nor a cancelled touch may answer.
    player.down(card, 1);
    player.up(card, 1);
    player.down(card);
    player.up(between);
    player.down(card);
    player.cancel(card);
    EXPECT_THAT(player.listen(1), IsEmpty());
    // It is the end of the touch that counts here: it starts beside the cards and still answers.
    // The memory board goes by the start instead.
    player.down(between);
    player.up(card);
    EXPECT_THAT(player.heard(), Contains("btngame.mp3"));
}

TEST(TrainGame, TheBackButtonLeavesInMidFlightAndTheNextVisitStartsAfresh) {
    GamePlayer player(sceneGameOne);
    player.skipRounds(roundsBeforeTrain);
    player.wait(3.3);
    // The picked item is on its way when the scene is left, so its timeline is still running.
    player.pick(0);
    player.takeEvents();
    player.tapImage("btnback2048.png");
    player.waitForScene();
    // Long enough for whatever was left of the round to be heard; the button must be the one
    // sound.
    player.wait(8);
    EXPECT_EQ(player.scene(), sceneGameSelect);
    EXPECT_THAT(player.heard(), ElementsAre("button.mp3"));
    player.goTo(sceneGameOne);
    EXPECT_THAT(player.card(0).position, IsAt({322, 574}));
}

TEST(TrainGame, WithSoundOffEveryRoundGoesOnInSilence) {
    for (const SceneId game : {sceneGameOne, sceneGameTwo}) {
        GamePlayer player(game, {.settings = {{"qzmusic", switchedOff}}});
        int effects = 0;
        // Counts each effect as it is recorded, so that nothing played while rounds are being
        // skipped escapes the check.
        Engine::current().journal.watcher = [&](std::string_view kind, std::string_view) {
            effects += kind == "effect";
        };
        // Getting through eleven rounds also shows that no round waits for a sound to finish
        // before it goes on.
        player.skipRounds(11);
        EXPECT_EQ(effects, 0);
    }
}

class CargoTrain : public Test {
protected:
    CargoTrain() { player.skipRounds(roundsBeforeTrain); }

    Node& cargo(int car) const { return player.trainPart(GamePlayer::cargoTag + car); }
    // The gap's hidden cargo already has the image of the right answer, and the matching card is
    // looked up by it.
    int rightSlot() const { return player.cardWith(cargo(player.gap()).imageName()); }

    GamePlayer player{sceneGameOne};
};

TEST_F(CargoTrain, RollsInUnderItsSmokeAndTakesNoTouchUntilItStands) {
    player.wait(1.55); // The first puff has just begun again.
    const Vec2 pump = player.trainPart(pumpTag).sceneBox().centre();
    EXPECT_THAT(player.roundLayer().child(firstPuffTag)->position, IsNear(pump + Vec2(0, 60), 20));
    player.wait(1.55);
    const Node& wheel = player.trainPart(wheelTag);
    // The wheel must roll without slipping: its angle in radians times its scaled radius is the
    // distance covered. At scale 1 a way of 1024 needs 1024 / 45 = 22.76 radians, or about 1304
    // degrees.
    EXPECT_NEAR(glm::radians(-wheel.rotation) * 45 * wheel.scale.x, 1024, 0.1);

    const int seen = player.gap() == 0 ? 1 : 0;
    // At 3.1 s the train does not yet take touches, neither on the cards nor on its cargo. Other
    // tests wait 3.25 s for this reason.
    player.pick(0);
    player.touch(cargo(seen));
    EXPECT_THAT(player.listen(0.1), IsEmpty());
    // The empty car stays silent: the exact list below has room for the loaded car's word alone.
    player.touch(cargo(player.gap()));
    player.touch(cargo(seen));
    EXPECT_EQ(player.listen(1), (Cues{{0, fmt::format("eng{:02}.mp3", numberIn(cargo(seen).imageName()))}}));
}

TEST_F(CargoTrain, AWrongItemComesBackAsItWasWhateverItsFlourish) {
    player.wait(3.25);
    const int gap = player.gap();
    const Node& item = player.item((rightSlot() + 1) % 4);
    const Rect home = item.sceneBox();
    // The flourish can differ from one attempt to the next, so the wrong item is tried many times.
    for (int attempt = 0; attempt < 16; ++attempt) {
        player.touch(item);
        player.wait(1.25);
        EXPECT_THAT(item.position, IsAt(cargo(gap).position));
        player.wait(1.35);
        player.takeEvents();
        // At this moment the wrong item is still returning, so even the right card must be
        // ignored. If it were accepted, the round would end and the next attempt would fail.
        player.pick(rightSlot());
        EXPECT_THAT(player.listen(0.05), IsEmpty());
        // Comparing the box on the screen, not just the position, also reveals a scale or rotation
        // that was not put back.
        EXPECT_THAT(item.sceneBox().origin(), IsAt(home.origin()));
        EXPECT_THAT(item.sceneBox().size(), IsAt(home.size()));
        EXPECT_EQ(player.trainPart(GamePlayer::carTag + gap).rotation, 0);
    }
}

TEST_F(CargoTrain, TheRightPictureFillsTheGapWithItsLetterAndEndsAllChoosing) {
    // Two rounds further on the cargo is pictures instead of letters, and each car has a letter of
    // its own.
    player.skipRounds(2);
    player.wait(3.25);
    const int gap = player.gap(), slot = rightSlot();
    // In order: the gap's cargo, the letter on its car, and the chosen item.
    const auto opacities = [&] {
        return std::array{cargo(gap).opacity, player.trainPart(140 + gap).opacity, player.item(slot).opacity};
    };
    player.pick(slot);
    player.wait(1.2);
    // The item still covers the gap. Within the next 0.2 s the cargo and its letter take its
    // place, and the two must not be seen together afterwards.
    EXPECT_THAT(opacities(), ElementsAre(0, 0, 255));
    player.wait(0.2);
    EXPECT_THAT(opacities(), ElementsAre(255, 255, 0));
    player.takeEvents();
    // The round is won but not yet over, and a further pick must not even make the touch sound.
    player.pick((slot + 1) % 4);
    EXPECT_THAT(player.heard(), IsEmpty());
}

} // namespace
