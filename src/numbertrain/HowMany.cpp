// The round that shows ten animals and asks how many are of one kind.
#include "lettertrain/Motions.h"
#include "letterwriting/SevenColorTable.h"
#include "numbertrain/GameTwo.h"
#include "numbertrain/HowManyQuestion.h"
#include "numberwriting/AnimalScaleTable.h"
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/Counting.h"
#include "shell/VoiceLine.h"

namespace app {
namespace {

constexpr int questionZ = 401, questionTag = 401, iconTag = 402;
constexpr int iconBurstKind = 4, animalBurstKind = 3;

// Ten animals fill two rows of five. With the values for other platforms the columns stand at 80,
// 160, 240, 320 and 400, and the rows at 218 and 118, in base space.
constexpr ByPlatform<CountingGrid> animalGrid{
    .p2048 = {{73, 85, 223, -115}}, .p1136 = {{60, 90, 218, -100}}, .others = {80, 80, 218, -100}};

/// The French question is the shortest, and is drawn a little wider.
constexpr ByLanguage<float> questionStretch{1, 1, 1.05F};
constexpr Place questionPlace{240, 296, 32, 108, 88, 0, 32, 0};
constexpr ByPlatform<int> questionSize{.p2048 = 66, .others = 60};
constexpr int questionOutline = 4;
constexpr ByPlatform<float> iconScale{.p2048 = 0.285F, .others = 0.25F};

float animalScale() {
    return AnimalScaleTable::scale(howManyAnimalCount);
}

} // namespace

// An animal's index gives both its tag and its place in howManyKinds_, which is how tapAnimal and
// celebrateTargets learn the kind of a node. The round's kind is stored before askHowMany, which
// words the question and picks the icon by it. boxAnimalKind_ is left alone, so the next box still
// avoids the last box's animal.
void GameTwo::makeAnimals(const HowManyDraw& draw) {
    roundAnimalKind_ = draw.roundAnimalKind;
    howManyKinds_ = draw.howManyKinds;
    animalLayer_ = add(Node::create(), animalZ, animalZ);
    for (int index = 0; index < howManyAnimalCount; ++index) {
        const Vec2 point = animalGrid().position(index, howManyAnimalCount);
        animalLayer_->add(Sprite::create(animalBodyImage(howManyKinds_[index]), point), animalZ, firstAnimalTag + index)
            ->setScale(animalScale());
    }
    askHowMany();
}

void GameTwo::askHowMany() {
    const Color color = SevenColorTable::entries.at(randomBelow(SevenColorTable::count));
    const Language language = status().getLanguage();
    const std::string asked = howManyQuestion(roundAnimalKind_, language);
    const auto question = roundLayer->add(outlinedLabel(asked, questionSize(), color, questionOutline, questionPlace()),
                                          questionZ, questionTag);
    question->scale.x = questionStretch[language];

    // The icon stands in the middle of the blanks, between the ink of the words and of the mark.
    const Image drawn = assets().font("fonts/kgb.ttf", questionSize(), questionOutline).shape(asked);
    // Taking away half turns a share from the left edge into an offset from the centre. A middle
    // at 0.7 of a question 300 wide lies 60 to the right; for the French question, the stretch of
    // 1.05 makes that 63.
    const float middle = (middleOfBlanks(drawn) - 0.5F) * question->size.x;
    const Vec2 iconPlace = question->position + Vec2(middle * questionStretch[language], 0);
    const auto icon = roundLayer->add(Sprite::create(animalBodyImage(roundAnimalKind_), iconPlace), questionZ, iconTag);
    icon->setScale(iconScale());
    animalActions(*icon, iconScale());
}

void GameTwo::animalActions(Node& icon, float scale) {
    icon.run(repeatForever(swell(scale, 0.05F, 0.5F, 0.5F)));
}

bool GameTwo::tapIcon(Vec2 point) {
    // The icon is found by its tag on the round's layer, so askHowMany must have run; judge sees
    // to that by asking here in how-many rounds alone.
    Node& icon = *roundLayer->child(iconTag);
    if (!icon.isAt(point)) return false;
    // The way down is as long as the way up, so the icon ends at the height where it began, over
    // the blanks.
    icon.run(sequence(moveBy(0.4F, {0, 16}), moveBy(0.2F, {0, -16})));
    setParticle4(point, iconBurstKind);
    soundLetterPronunciation3();
    return true;
}

std::string GameTwo::iconWord() const {
    return AnimalWordTable::voice(roundAnimalKind_, status().getLanguage(), 1);
}

void GameTwo::soundLetterPronunciation3() {
    // Always the singular, and named here, so that it cannot change what an answer goes on to say.
    voices().answer(iconWord());
}

bool GameTwo::tapAnimal(Vec2 point) {
    for (int index = 0; index < howManyAnimalCount; ++index) {
        Node& animal = *animalLayer_->child(firstAnimalTag + index);
        if (!animal.isAt(point)) continue;
        // A swell that is still running is cut off and its scale undone, so that quick touches do
        // not start the next one from a size in between.
        animal.stopActions();
        animal.setScale(animalScale());
        setParticle4(point, animalBurstKind);
        // A touch on an animal is play and not an answer: either branch gives a sound and a
        // movement, and the round goes on. Returning true below keeps judge from trying the cards
        // at the same point.
        if (howManyKinds_[index] == roundAnimalKind_) {
            playGameOKSound();
            animal.run(swell(animalScale(), 0.15F, 0.4F, 0.2F));
        } else {
            playGameNoSound();
            animal.run(shake(8, 4, 0.075F));
        }
        return true;
    }
    return false;
}

void GameTwo::playGameOKSound() {
    playSound("btngameok01.mp3");
}

void GameTwo::playGameNoSound() {
    // The draw of 0 to 2 is moved up by one, to pick a file from 01 to 03.
    playSound(fmt::format("btngameno{:02}.mp3", randomBelow(3) + 1));
}

// showAnswer calls this whatever the verdict, so that after a wrong answer too the child sees
// which animals made up the number. The pulse is given the same count as animalScale(), and so
// comes to rest at the size the animals were placed with.
void GameTwo::celebrateTargets() {
    for (int index = 0; index < howManyAnimalCount; ++index) {
        if (howManyKinds_[index] != roundAnimalKind_) continue;
        Node& animal = *animalLayer_->child(firstAnimalTag + index);
        setParticle4(animal.position, animalBurstKind);
        iconAction(animal, howManyAnimalCount);
    }
}

} // namespace app
