/*
 * Plays a game of pairs on twelve cards. A touch goes through `pick`, which holds a card, and
 * `openPick`, which turns it. The second card's turn ends in `checkTouched`, which either leaves
 * the pair open or closes both cards again. `secondPick_` stays set all that time and blocks new
 * picks, and `memoryOpen_` marks the cards that cannot be picked. The delayed steps run on the
 * layer's nodes and refer back to this object, so it must still be there when they do.
 */
#include "lettertrain/MemoryRound.h"

#include "lettertrain/Motions.h"
#include "lettertrain/WordLabel.h"
#include "shell/CommonS.h"
#include "shell/VoiceLine.h"

#include <utility>

namespace app {
namespace {

constexpr int backZ = 200, frontZ = 202, pictureZ = 203;
// Each block has room for 30 cards before it runs into the next, so twelve never clash.
constexpr int backTag = 201, frontTag = 231, pictureTag = 261, labelTag = 301;
constexpr ByPlatform<float> memoryCardScale{.p2048 = 1.0F, .others = 0.9F};
constexpr float memoryPictureScale = 1.0F;
constexpr float halfTurnSeconds = 0.15F;

/// In the base space.
constexpr int columnCount = 4;
using Columns = std::array<float, columnCount>;
using Rows = std::array<float, memoryCardCount / columnCount>;
constexpr ByPlatform<Columns> columns{
    .p2048 = Columns{95, 198, 302, 405}, .p1136 = Columns{100, 193, 287, 380}, .others = {110, 203, 297, 390}};
constexpr ByPlatform<Rows> rows{.p2048 = Rows{280, 190, 100}, .others = {270, 190, 110}};

} // namespace

MemoryRound::MemoryRound(Node& roundLayer, const AlphabetTable& alphabet, const MemoryDraw& deal,
                         std::function<void()> onDone)
    : roundLayer_(roundLayer), alphabet_(alphabet), memoryWords_(deal.memoryWords), onDone_(std::move(onDone)) {
    for (int card = 0; card < memoryCardCount; ++card) {
        // Cards fill the rows from the left: card 6 is in column 2 of row 1, at 302, 190 on the
        // largest screen.
        const Vec2 point = CommonS::uccp(columns()[card % columnCount], rows()[card / columnCount]);
        const int picture = alphabet.pictureNumber(memoryWords_[card]);
        roundLayer.add(Sprite::ofFrame(fmt::format("cardb{:02}", deal.cardStyle), point), backZ, backTag + card)
            ->setScale(memoryCardScale());
        roundLayer.add(Sprite::ofFrame(fmt::format("cardf{:02}", deal.cardStyle), point), frontZ, frontTag + card);
        roundLayer.add(Sprite::create(fmt::format("p{:02}.png", picture), point), pictureZ, pictureTag + card);
        // `face` finds its nodes by tag, so this has to follow the adding of both.
        for (const auto& [node, scale] : face(card)) {
            node->setScale(scale);
            node->visible = false;
        }
    }
}

MemoryRound::Side MemoryRound::back(int card) const {
    return {{roundLayer_.child(backTag + card), memoryCardScale()}};
}

MemoryRound::Side MemoryRound::face(int card) const {
    return {{roundLayer_.child(frontTag + card), memoryCardScale()},
            {roundLayer_.child(pictureTag + card), memoryPictureScale}};
}

// Squashes one side to no width, swaps the sides at that moment and widens the other. With a
// squash of 0.15 seconds the whole turn takes 0.3, and `onTurned` runs at its end. Both sides need
// at least one layer, as the first one carries the timing.
void MemoryRound::cardFlip(const Side& from, const Side& to, float squashSeconds,
                           const std::function<void()>& onTurned) {
    // Captures by copy, because the sides passed in are often temporaries that are gone when this
    // runs.
    const auto showOtherSide = [=] {
        for (const auto& layer : from) layer.node->visible = false;
        for (const auto& [node, scale] : to) {
            node->scale = {0, scale};
            node->visible = true;
            node->run(scaleTo(halfTurnSeconds, scale));
        }
        if (onTurned) to.front().node->run(sequence(delay(halfTurnSeconds), call(onTurned)));
    };
    for (const auto& [node, scale] : from) node->run(scaleTo(squashSeconds, Vec2(0, scale)));
    from.front().node->run(sequence(delay(squashSeconds), call(showOtherSide)));
}

// Refuses while a second card is open, until the pair has matched or closed. Open cards are
// skipped, so a card cannot be paired with itself.
bool MemoryRound::pick(Vec2 point) {
    if (secondPick_) return false;
    for (int card = 0; card < memoryCardCount && !held_; ++card)
        if (!memoryOpen_[card] && roundLayer_.child(backTag + card)->isAt(point)) held_ = card;
    return held_.has_value();
}

void MemoryRound::dropPick() {
    held_.reset();
}

void MemoryRound::openPick() {
    if (!held_) return;
    const int card = *std::exchange(held_, std::nullopt);
    // Marked before the turn begins, so that a card in mid-turn cannot be picked again.
    memoryOpen_.set(card);
    if (firstPick_)
        secondOpen(card);
    else
        firstOpen(card);
}

void MemoryRound::firstOpen(int card) {
    firstPick_ = card;
    cardFlip(back(card), face(card), halfTurnSeconds, nullptr);
}

// The first card began its equally long turn earlier, so both are face up when the check runs.
void MemoryRound::secondOpen(int card) {
    secondPick_ = card;
    cardFlip(back(card), face(card), halfTurnSeconds, [this] { checkTouched(); });
}

void MemoryRound::checkTouched() {
    if (memoryWords_[*firstPick_] != memoryWords_[*secondPick_]) {
        // The picks stay set through this pause and the closing turn, which keeps a third card
        // from opening.
        roundLayer_.scheduleOnce("close", 0.3F, [this] {
            firstClose();
            secondClose();
        });
        return;
    }
    showMatch(*firstPick_, *secondPick_);
    // Cleared at once, so the next pair can be started while this one is still being named. The
    // cards' marks in `memoryOpen_` stay, and once all are set the round is done.
    firstPick_ = secondPick_ = std::nullopt;
    if (memoryOpen_.all()) roundLayer_.scheduleOnce("done", 1.5F, onDone_);
}

// Takes the cards by value, since the picks are already cleared when the delayed part runs.
void MemoryRound::showMatch(int matchedFirst, int matchedSecond) {
    const int matchedWord = memoryWords_[matchedFirst];
    WordLabel::showOnBar(roundLayer_, alphabet_.capitalWordLabel(matchedWord), labelTag, 0.5F);
    roundLayer_.scheduleOnce("match", 0.25F, [=, this] {
        for (const int card : {matchedFirst, matchedSecond})
            roundLayer_.child(pictureTag + card)->run(swell(memoryPictureScale, 0.4F, 0.2F, 0.2F));
        // The pair answers the touch that turned it, and cuts short the word of the pair before.
        voices().answer(alphabet_.wordVoice(matchedWord));
    });
}

// Squashes faster than the second card, so this one is shut after 0.25 seconds and the other after
// 0.3. That lets `secondClose` alone report that both are closed.
void MemoryRound::firstClose() {
    cardFlip(face(*firstPick_), back(*firstPick_), 0.1F, nullptr);
}

void MemoryRound::secondClose() {
    cardFlip(face(*secondPick_), back(*secondPick_), halfTurnSeconds, [this] { resetTouched(); });
}

// Only now can the two cards be picked again, and a new first card be chosen.
void MemoryRound::resetTouched() {
    memoryOpen_.reset(*firstPick_).reset(*secondPick_);
    firstPick_ = secondPick_ = std::nullopt;
}

std::vector<Vec2> MemoryRound::celebrate() {
    std::vector<Vec2> places;
    for (int card = 0; card < memoryCardCount; ++card) {
        Node& picture = *roundLayer_.child(pictureTag + card);
        picture.run(itemWobble(memoryPictureScale, 0.12F));
        places.push_back(picture.position);
    }
    return places;
}

} // namespace app
