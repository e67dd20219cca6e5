// The scene and the building of its rounds.
#include "lettertrain/TrainGame.h"

#include "lettertrain/CorrectStamp.h"
#include "shell/LoadS.h"
#include "shell/VoiceLine.h"

#include <algorithm>

namespace app {
namespace {

constexpr int shelfZ = 1, trainZ = 100;
constexpr Place backButtonPlace{25, 295, 16, 112};
constexpr ByPlatform<float> trainCardScale{.others = 0.5F};
constexpr int trainBurstKind = 4;

} // namespace

void TrainGame::build() {
    assets().loadSheet("Image_CARD.plist");
    backdropCanvas_.setCanvas(*this);
    displayBackground();
    displayMainMenu();
    setGame();
}

void TrainGame::displayBackground() {
    add(Sprite::create(screenImage("cardunder"), shelfCentre()), shelfZ);
}

void TrainGame::displayMainMenu() {
    buttonMenu = add(Menu::create({sizedButton("btnback", backButtonPlace(), moveToHome)}), overlayZ);
}

void TrainGame::moveToHome() {
    playButtonSound();
    LoadS::goTo(sceneGameSelect);
}

// Clears away the old round and builds the next one. It also builds the first, when there is no
// layer to discard yet.
void TrainGame::setGame() {
    CorrectStamp::removeCorrectStamp(*this);
    backdropCanvas_.resetCanvasColor();
    // An existing layer means that a round has been played, so the first round keeps number 1.
    if (roundLayer) ++roundCounter;
    discard(roundLayer);
    // `onTouchEnded` tells a train round by this layer, so a leftover train would keep touches
    // from reaching `judge`.
    discard(trainLayer_);
    assets().purge();

    answerLocked_ = false;
    cards = {};
    roundLayer = add(Node::create(), setup_.roundZ, setup_.roundZ);
    buildRound();
}

void TrainGame::scheduleNextRound(float seconds) {
    scheduleOnce(&TrainGame::setGame, seconds);
}

// Keeps the draw and the rules as well as adding the cards, since judging later needs the answer's
// slot, the scales and the burst kind of this deal.
void TrainGame::dealCards(const CardDraw& draw, const CardRules& rules, const ImageOf& imageOf) {
    cards = draw;
    cardRules_ = rules;
    for (int slot = 0; slot < cardCount; ++slot)
        ChoiceCard::add(*roundLayer, slot, rules, imageOf(draw.cardItems[slot]));
}

void TrainGame::sendTrain(const TrainDraw& draw, const CargoRules& rules, const std::function<Cargo(int)>& cargoOf) {
    std::vector<Cargo> cargo;
    for (const int item : draw.cargo) cargo.push_back(cargoOf(item));
    // Goes through the scheduler even at 0 seconds, because `setGame` discards the very train that
    // makes this call.
    const auto resetTrain = [this] { scheduleNextRound(0); };
    trainLayer_ = add(std::make_shared<CargoTrain>(std::move(cargo), draw.gapIndex, rules, resetTrain), trainZ, trainZ);
    trainLayer_->makeTrain(setup_.locomotive);
    // The cards show the same pictures as the cargo, at the cargo's own scale. Dealing also sets
    // the `cards` and `cardRules_` that `judgeTrain` relies on.
    dealCards(draw.cards, {CardLayout::trainRow, trainCardScale, rules.scale, trainBurstKind},
              [&](int item) { return cargoOf(item).image; });
    trainLayer_->startTrain(*roundLayer, setup_.smokeZ);
}

void TrainGame::prompt(const std::string& voice) {
    // Both voices are set, so `concludeCards` repeats the same word after the answer unless the
    // game changes them in between.
    firstVoice = secondVoice = voice;
    scheduleVoices(firstPrompt, secondPrompt);
}

void TrainGame::scheduleVoices(float first, std::optional<float> second, std::vector<Cue> rest) {
    const auto say = [](float at, std::string voice) {
        // The cue holds its own copy of the voice's name, so a later change to `firstVoice` or
        // `secondVoice` leaves it alone.
        return Cue{at, [voice = std::move(voice)] { voices().say(voice); }, true};
    };
    // The voices go in ahead of the rest, and the stable sort keeps that order for equal times: a
    // voice at 2.0 s comes before another cue at 2.0 s.
    std::vector<Cue> cues{say(first, firstVoice)};
    if (second) cues.push_back(say(*second, secondVoice));
    std::ranges::move(rest, std::back_inserter(cues));
    // The second voice may come first.
    std::ranges::stable_sort(cues, {}, &Cue::at);
    // Runs under the name that `lockAnswer` unschedules, which is how an answer cuts off the
    // prompt.
    runCues(*this, spokenTimeline, std::move(cues));
}

} // namespace app
