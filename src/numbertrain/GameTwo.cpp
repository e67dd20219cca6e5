/*
 * Runs the rounds of a number game. buildRound clears the last round's animals, then deals cards
 * or sends a train; a deal leaves the right number in cards and its voice in firstVoice. judge
 * turns a touch into a tapped animal, a chosen card or a counted animal, and showAnswer plays the
 * ending that suits the kind of round. Endings with animals read cards.answer() and
 * roundAnimalKind_ again, so both must stay as the round set them until its cues have run.
 */
#include "numbertrain/GameTwo.h"

#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/Counting.h"
#include "shell/VoiceLine.h"

namespace app {
namespace {

constexpr int roundZ = 300, smokeZ = 500;
constexpr int numberWordTag = 332;

constexpr ByPlatform<float> cardNumberScale = cardScale;
constexpr ByPlatform<float> rowCardScale{.others = 0.44F}, rowNumberScale{.others = 0.48F};

constexpr CardGrowth gridGrowth{.wobble = 0.16F, .shake = 0.32F, .revealWobble = 0.16F};
constexpr CardGrowth rowGrowth{.pulse = 0.05F, .wobble = 0.08F, .shake = 0.16F, .revealWobble = 0.08F};

constexpr CardRules numberGrid{CardLayout::grid, cardScale, cardNumberScale, 2, gridGrowth};
constexpr CardRules howManyRow{CardLayout::row, rowCardScale, rowNumberScale, 4, rowGrowth};
constexpr CardRules boxRow{CardLayout::row, rowCardScale, rowNumberScale, 3, rowGrowth};

std::string numberImage(int number) {
    return fmt::format("gn{:02}.png", number);
}

std::string numberVoice(int number) {
    return NumberWordTable::voice(number, status().getLanguage());
}

} // namespace

GameTwo::GameTwo() : TrainGame(sceneGameTwo, {roundZ, smokeZ, "game123train.png", BackdropCanvas::backwards}) {}

void GameTwo::buildRound() {
    discard(animalLayer_);
    // judge tells a round with a box by this pointer, so it must not outlive the round that set
    // it.
    countingBox_ = nullptr;

    switch (roundKind()) {
    case roundNumberCards:
        dealNumbers(drawNumberCards(), numberGrid);
        prompt(firstVoice);
        break;
    case roundNumberTrain:
        sendTrain(drawNumberTrain(), glyphCargo, [](int number) {
            return Cargo{numberImage(number), numberVoice(number)};
        });
        break;
    case roundHowMany: {
        const HowManyDraw draw = drawHowMany();
        dealNumbers(draw.cards, howManyRow);
        makeAnimals(draw);
        break;
    }
    case roundCountingBox:
        // The cards come first, because the box is filled with as many animals as the right card
        // says, which may be none.
        dealNumbers(drawNumberCards(), boxRow);
        setAnimal(cards.answer());
        break;
    }
}

void GameTwo::dealNumbers(const CardDraw& draw, const CardRules& rules) {
    dealCards(draw, rules, numberImage);
    firstVoice = numberVoice(cards.answer());
}

void GameTwo::setAnimal(int count) {
    // Passing the last box's kind keeps two boxes in succession from showing the same animal. That
    // kind has a field of its own because makeAnimals overwrites roundAnimalKind_ in between.
    roundAnimalKind_ = boxAnimalKind_ = drawAnimalKind(boxAnimalKind_);
    animalLayer_ = countingBox_ = add(std::make_shared<CountingBox>(count, boxAnimalKind_), animalZ, animalZ);
}

void GameTwo::judge(Vec2 point) {
    // In a how-many round the icon and the animals take the touch before the cards do; in a box
    // round the cards come first, and the box counts a touch that picked none.
    if (roundKind() == roundHowMany && (tapIcon(point) || tapAnimal(point))) return;
    if (!pickCard(point) && countingBox_) countingBox_->count(point);
}

void GameTwo::showAnswer(Verdict verdict) {
    const bool right = verdict == chosenRight;
    // In a round with animals correct.mp3 is left to the cheer cue, so another sound marks the
    // right choice at once.
    if (right) playSound(animalLayer_ ? "btnok.mp3" : "correct.mp3");
    switch (roundKind()) {
    case roundNumberCards:
        concludeCards({firstPrompt, secondPrompt, 4.7F});
        showNumberWord();
        break;
    case roundHowMany:
        concludeAnimals(right ? AnimalTimeline{0.5F, 1.2F, 2.2F, 5.2F} : AnimalTimeline{0.5F, 1.3F, {}, 4.0F});
        celebrateTargets();
        break;
    case roundCountingBox:
        concludeAnimals(right ? AnimalTimeline{1.2F, 1.9F, 2.9F, 5.9F} : AnimalTimeline{1.2F, 2.0F, {}, 4.7F});
        countingBox_->celebrate(overlayZ);
        break;
    case roundNumberTrain: break; // A train ends its round itself.
    }
}

void GameTwo::showNumberWord() {
    const auto label = numberWordLabel(cards.answer(), shelfCentre());
    label->opacity = 0;
    roundLayer->add(label, roundZ, numberWordTag)->run(fadeIn(1.0F));
}

void GameTwo::concludeAnimals(const AnimalTimeline& timeline) {
    const Language language = status().getLanguage();
    // The count before the animal's name agrees with it, and the name waits for it to be said.
    firstVoice = NumberWordTable::voice(cards.answer(), language, animalGender(roundAnimalKind_, language));
    // The empty box has no animal to name.
    const bool named = cards.answer() > 0;
    // An answer chosen while the icon's name or the last count is still being said waits for it, and all that follows
    // moves with it.
    const auto lead = static_cast<float>(voices().waitFor(timeline.number));
    const double nameWait = named ? VoiceLine::waitAfter(firstVoice, timeline.animalWord - timeline.number) : 0;
    // The number moves by lead alone, what follows it by nameWait as well. With a lead of 0.4 and
    // a nameWait of 0.3, a right how-many answer says the number at 0.9, the name at 1.9, cheers
    // at 2.9 and moves on at 5.9.
    const float wait = lead + static_cast<float>(nameWait);
    std::vector<Cue> more;
    if (named) more.push_back({timeline.animalWord + wait, [this] { playSound4(); }, true});
    if (timeline.cheer) more.push_back({*timeline.cheer + wait, [this] { sucSound(); }});
    concludeCards({.firstVoice = timeline.number + lead, .nextRound = timeline.nextRound + wait}, std::move(more));
}

void GameTwo::playSound4() {
    voices().say(AnimalWordTable::voice(roundAnimalKind_, status().getLanguage(), cards.answer()));
}

void GameTwo::sucSound() {
    playSound("correct.mp3");
}

} // namespace app
