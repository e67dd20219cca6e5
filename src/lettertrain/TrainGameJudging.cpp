// What a touch on a card or on the train does, and what follows an answer.
#include "lettertrain/CorrectStamp.h"
#include "lettertrain/Motions.h"
#include "lettertrain/TrainGame.h"
#include "letterwriting/StarBurst.h"

namespace app {
namespace {

constexpr float revealSeconds = 2.0F;

} // namespace

// Drops a touch once the round is decided, or while the train is busy. Otherwise a round without a
// train goes to the game's own `judge`, and a train round is judged here.
void TrainGame::onTouchEnded(const Touch& touch) {
    if (answerLocked_) return;
    if (!trainLayer_)
        judge(touch.location);
    else if (!trainLayer_->trainBusy())
        judgeTrain(touch.location);
}

void TrainGame::setParticle4(Vec2 point, int kind) {
    StarBurst::ofKind(kind).addTo(*this, point, overlayZ);
}

void TrainGame::playCardSound() {
    playSound("btngame.mp3");
}

// Gives the feedback that right and wrong cards share. A point beside the cards has no effect and
// gives nullopt.
std::optional<int> TrainGame::touchCard(Vec2 point) {
    const auto slot = ChoiceCard::slotAt(*roundLayer, point);
    if (!slot) return std::nullopt;
    setParticle4(point, cardRules_.burstKind);
    playCardSound();
    // The press runs on the frame and the later wobble or shake on the item, so the two scale
    // different nodes.
    ChoiceCard::in(*roundLayer, *slot).frame.run(press(cardRules_.cardScale(), cardRules_.growth.pulse));
    return slot;
}

// Either outcome locks the round, so a card round allows one try.
bool TrainGame::pickCard(Vec2 point) {
    const auto slot = touchCard(point);
    if (!slot) return false;
    Node& item = ChoiceCard::in(*roundLayer, *slot).item;
    if (slot == cards.answerIndex) {
        item.run(itemWobble(cardRules_.itemScale(), cardRules_.growth.wobble));
        isSuccess();
    } else {
        item.run(itemShake(cardRules_.itemScale(), cardRules_.growth.shake));
        isFailure();
    }
    return true;
}

// Cargo under the point reacts whether or not a card is hit too. Unlike in `pickCard`, a wrong
// card does not lock the answer here, so the child may try again once the train is no longer busy.
void TrainGame::judgeTrain(Vec2 point) {
    for (const int car : trainLayer_->cargoAt(point)) {
        trainLayer_->tapCargo(car);
        setParticle4(point, cardRules_.burstKind);
    }
    const auto slot = touchCard(point);
    if (!slot) return;
    const auto card = ChoiceCard::in(*roundLayer, *slot);
    if (slot == cards.answerIndex) {
        // Locked before the train takes the card, so that no further touch is judged until
        // `setGame` opens the next round.
        lockAnswer();
        trainLayer_->accept(card);
    } else {
        trainLayer_->refuse(card);
    }
}

void TrainGame::lockAnswer() {
    answerLocked_ = true;
    // A quick answer silences the rest of the question; what it says itself waits for the word being said.
    unschedule(spokenTimeline);
}

void TrainGame::isSuccess() {
    lockAnswer();
    showAnswer(chosenRight);
}

// Leaves the wrong card shaking for 2 seconds before `afterFail` points out the right one. The
// answer stays locked all the while.
void TrainGame::isFailure() {
    lockAnswer();
    playSound("wrong.mp3");
    scheduleOnce(&TrainGame::afterFail, revealSeconds);
}

// Ends in `showAnswer` as a right choice does, but with `revealed`, so the game can tell the two
// apart.
void TrainGame::afterFail() {
    ChoiceCard::in(*roundLayer, cards.answerIndex)
        .item.run(itemWobble(cardRules_.itemScale(), cardRules_.growth.revealWobble));
    showAnswer(revealed);
}

// Needs the round's cards still in place, since the stamp goes where the right card's item lies.
void TrainGame::concludeCards(const Timeline& timeline, std::vector<Cue> more) {
    const Vec2 place = ChoiceCard::in(*roundLayer, cards.answerIndex).item.position;
    CorrectStamp::showCorrectStamp(*this, place, cardRules_.layout);
    // Added last, so that a cue of the game's at the same second still runs before `setGame`
    // discards the round's layer.
    more.push_back({timeline.nextRound, [this] { setGame(); }});
    scheduleVoices(timeline.firstVoice, timeline.secondVoice, std::move(more));
}

} // namespace app
