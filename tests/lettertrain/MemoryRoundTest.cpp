/*
 * Plays the memory board, the eleventh round of the letter game, and checks which cards lie open
 * after matches, mismatches and broken-off touches. The fixture skips to the board and learns
 * where the pairs are, so a test can choose a match or a mismatch by index; faceUp then reads the
 * board's state from the visibility of its nodes.
 */
#include "support/GamePlayer.h"

namespace {

using namespace app;
using namespace support;
using namespace testing;

class MemoryRound : public Test {
protected:
    MemoryRound() {
        player.skipRounds(10);
        cards = player.pairs();
    }

    // Each of the 12 places has a card back and a picture, and exactly one of the two must be
    // visible, even while cards are turning.
    std::vector<int> faceUp() const {
        std::vector<int> open;
        for (int card = 0; card < 12; ++card) {
            const Node& picture = *player.roundLayer().child(261 + card);
            EXPECT_NE(picture.visible, player.card(card).visible);
            if (picture.visible) open.push_back(card);
        }
        return open;
    }

    GamePlayer player{sceneGameOne};
    /// 0 and 1 are a pair, 2 and 3 are a pair, and so on.
    std::vector<int> cards;
};

TEST_F(MemoryRound, TwoDifferentCardsTurnBackAndNoThirdTurnsMeanwhile) {
    player.pick(cards[0]);
    player.pick(cards[2]);
    player.wait(0.55);
    EXPECT_THAT(faceUp(), UnorderedElementsAre(cards[0], cards[2]));
    player.wait(0.3);
    player.takeEvents();
    // By now both backs show again but the cards are still turning, so this pick must be ignored
    // without a sound.
    player.pick(cards[4]);
    EXPECT_THAT(player.listen(0.05), IsEmpty());
    EXPECT_THAT(faceUp(), IsEmpty());

    player.pick(cards[0]);
    player.wait(2);
    EXPECT_THAT(faceUp(), ElementsAre(cards[0]));
    // Turning changes a card's scale, which must be back to full size afterwards.
    EXPECT_THAT(player.card(cards[2]).scale, IsAt({1, 1}));
}

TEST_F(MemoryRound, APairStaysOpenAndItsWordReplacesTheLast) {
    // The numbers are indexes of a pair's first card in the list, so 0 stands for cards 0 and 1,
    // and 2 for cards 2 and 3.
    for (const int pair : {0, 2}) {
        player.pick(cards[pair]);
        player.pick(cards[pair + 1]);
        player.wait(1);
        const int word = numberIn(player.roundLayer().child(261 + cards[pair])->imageName());
        auto labels = player.childrenOf(200);
        // What remains is the bar and the word. As the match below is exact, a label left from the
        // first pair would fail it in the second pass.
        std::erase_if(labels, [](const auto& node) { return node.tag < 301; });
        EXPECT_THAT(labels, ElementsAre(Field(&drive::NodeView::image, "shadowbar.png"),
                                        Field(&drive::NodeView::image, fmt::format("lw{:02}.png", word))));
    }
    EXPECT_THAT(faceUp(), UnorderedElementsAre(cards[0], cards[1], cards[2], cards[3]));
}

TEST_F(MemoryRound, ACardNeverPairsWithItself) {
    const Vec2 point = player.card(cards[0]).position;
    player.down(point);
    player.cancel(point);
    player.wait(0.5);
    EXPECT_THAT(faceUp(), IsEmpty());

    // The card under the start of a touch turns, wherever the touch ends.
    player.down(point);
    player.up(player.card(cards[5]).position);
    player.takeEvents();
    // A tap on the card that already lies open must neither sound nor count as the second of a
    // pair.
    player.tap(point);
    EXPECT_THAT(player.listen(2), IsEmpty());
    EXPECT_THAT(faceUp(), ElementsAre(cards[0]));

    player.down(player.card(cards[2]).position);
    // The cancelled touch must not leave card 2 chosen, or card 1 would not complete the pair with
    // card 0.
    player.cancel(point);
    player.pick(cards[1]);
    player.wait(2);
    EXPECT_THAT(faceUp(), UnorderedElementsAre(cards[0], cards[1]));
}

} // namespace
