/*
 * Turns taps into a count. A tap is moved into the page's own space and tried against the
 * uncounted animals, and each one hit takes the next number, a face and a badge, and redraws the
 * two words. The tap is then tried against the words, which swell and speak again. `countedCount_`
 * drives the words, the voices and completion, and equals the highest `order` given. The tap that
 * completes the page sets timers for the stars, the number and the name, and fixes `nameDelay_`,
 * so `finaleSeconds` should be read only after it. `leave` relies on the finale having cleared the
 * badges.
 */
#include "numberwriting/CountingPage.h"

#include "letterwriting/SevenColorTable.h"
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/Counting.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/VoiceLine.h"

#include <algorithm>

namespace app {
namespace {

constexpr int zPicture = CountingPage::level, zFace = zPicture + 1, zBadge = zPicture + 2, zBurst = 1500;
// An animal's index is added to the first tag of a range, so twenty animals take 1001 to 1020,
// 1051 to 1070 and 2101 to 2120, and the ranges never meet.
constexpr int tagBox = 1000, tagFirstAnimal = 1001, tagFirstFace = 1051, tagFirstBadge = 2101;
constexpr int tagNumberWord = 2200, tagAnimalName = 2300;

constexpr ByPlatform<float> badgeScale{.p2048 = 0.95F, .others = 0.85F};

constexpr int wordOutline = 8, wordGap = 60, wordY = 86;
constexpr ByPlatform<int> wordSize{.p2048 = 57, .p1136 = 62, .others = 52};
constexpr ByPlatform<int> seventeenSize{.p2048 = 52, .p1136 = 62, .others = 47};

constexpr Place boxPlace{70, 168, 0, 84}, zeroWordPlace{70, 65, 0, 54};
constexpr float boxWidthScale = 0.85F;
constexpr ByPlatform<float> boxHeightScale{.p2048 = 1.0F, .others = 0.85F};

/// Seconds from the last count: its stars, the number said again, the animal's name, and the end of the finale.
constexpr float starsAt = 1.0F, numberAt = 2.6F, nameAt = 3.3F, finaleEnd = 4.8F;

// The scale of 1.4 is absolute, so the node must be told where to return: a word rests at 1, a
// badge at `badgeScale`.
Action swell(float resting) {
    return sequence(scaleTo(0.2F, 1.4F), scaleTo(0.2F, resting));
}

} // namespace

CountingPage::CountingPage(int number, AnimalKind kind) : number_(number), kind_(kind) {
    // Zero leaves `animals_` empty and already equals `countedCount_`, so this page is complete
    // before any tap.
    if (number == 0) {
        showEmptyBox();
        return;
    }
    for (auto& body : placeAnimals(*this, kind, number, CountingGrid::of(number), zPicture, tagFirstAnimal))
        animals_.push_back({.body = std::move(body)});
}

void CountingPage::showEmptyBox() {
    const auto box = add(Sprite::create(tabletVariant("numberbox"), boxPlace()), zPicture, tagBox);
    box->scale = {boxWidthScale, boxHeightScale()};
    add(numberWordLabel(0, zeroWordPlace()), zPicture, tagNumberWord);
}

void CountingPage::tap(Vec2 location) {
    const Vec2 point = fromScene(location);
    // The loop does not stop at the first hit: where uncounted bodies overlap, one tap counts each
    // of them, with a number of its own.
    for (Animal& animal : animals_)
        if (animal.order == 0 && animal.body->boundingBox().contains(point)) count(animal, point);
    tapWords(point);

    // A complete page should get no more taps, since another one would pass this test and set the
    // finale's timers again.
    if (!isComplete()) return;
    // The animal's name waits until the number has been said, and the end of the finale as long.
    nameDelay_ = static_cast<float>(VoiceLine::waitAfter(numberWordVoice(), nameAt - numberAt));
    // If the wait comes to 0.4, the name is said at 3.7 seconds instead of 3.3, and the finale
    // ends at 5.2 instead of 4.8.
    scheduleOnce(&CountingPage::setParticle3, starsAt);
    scheduleOnce(&CountingPage::animationone, numberAt);
    scheduleOnce(&CountingPage::animationtwo, nameAt + nameDelay_);
}

float CountingPage::finaleSeconds() const {
    return finaleEnd + nameDelay_;
}

void CountingPage::count(Animal& animal, Vec2 point) {
    Node& body = *animal.body;
    // The body's action is stopped before its scale is read, so that the face does not copy a
    // passing size.
    stopIconAction(body, number_);
    animal.order = ++countedCount_;

    // `animal` must be an element of `animals_`, because its index is its distance from the first.
    // The third animal has index 2, so its face is tagged 1053 and its badge 2103, whatever its
    // order.
    const int index = static_cast<int>(&animal - animals_.data());
    animal.face = add(Sprite::create(animalFaceImage(kind_), body.position), zFace, tagFirstFace + index);
    animal.face->scale = body.scale;
    animal.badge =
        add(Sprite::create(fmt::format("count{:02}.png", countedCount_), body.position), zBadge, tagFirstBadge + index);
    animal.badge->setScale(badgeScale());
    showWords();
    setParticle4(point);
    playSound3();
}

void CountingPage::showWords() {
    const Language language = status().getLanguage();
    const int size = language == languageEnglish && countedCount_ == 17 ? seventeenSize() : wordSize();
    const Color color = SevenColorTable::ofNumber(countedCount_);
    // The old label is removed before its reference is overwritten; otherwise it would stay on the
    // page under the new one.
    const auto show = [&](Ref<Label>& label, std::string_view text, int tag) {
        if (label) label->remove();
        label = add(outlinedLabel(std::string(text), size, color, wordOutline), zPicture, tag);
    };
    show(numberWord_, NumberWordTable::word(countedCount_, language, animalGender(kind_, language)), tagNumberWord);
    show(animalName_, animalName(kind_, language, countedCount_), tagAnimalName);

    // Side by side, and centred as a pair.
    const float numberWidth = std::trunc(numberWord_->size.x), nameWidth = std::trunc(animalName_->size.x);
    // Positions are centres. With a width of 480 and words 100 and 140 wide, `left` is (480 - 300)
    // / 2 = 90, the number stands at 140 and the name at 320, which leaves 90 on the right as
    // well.
    const float left = std::trunc((designSize().x - (numberWidth + nameWidth + wordGap)) / 2);
    numberWord_->position = {left + numberWidth / 2, wordY};
    animalName_->position = {std::trunc(numberWord_->position.x) + numberWidth / 2 + wordGap + nameWidth / 2, wordY};
}

void CountingPage::tapWords(Vec2 point) {
    // Both labels are null until the first count, so nothing below may run before it.
    if (countedCount_ == 0) return;
    if (numberWord_->boundingBox().contains(point)) {
        // `count` gives out orders without gaps, so the search finds the animal that was counted
        // last.
        std::ranges::find(animals_, countedCount_, &Animal::order)->badge->run(swell(badgeScale()));
        animationone();
    }
    if (animalName_->boundingBox().contains(point)) animationtwo();
}

void CountingPage::setParticle4(Vec2 point) {
    for (const Animal& animal : animals_)
        if (animal.body->boundingBox().contains(point)) burst(animal, point, 0.8F);
}

void CountingPage::burst(const Animal& animal, Vec2 point, float lifeVariance) {
    // The burst hangs on the parent, so it does not slide or go away with the page, and `zBurst`
    // ranks it among the page's siblings. `point` is passed on unchanged, which holds while page
    // and parent share an origin.
    countingBurst(number_, animal.order, lifeVariance).addTo(*parent(), point, zBurst);
}

void CountingPage::setParticle3() {
    playParticleSound();
    for (Animal& animal : animals_) {
        burst(animal, animal.badge->position, 1.0F);
        discard(animal.face);
        // The badge stays a child of the page, but within 0.3 seconds nothing of it is seen.
        animal.badge->run(randomBelow(2) == 0 ? fadeOut(0.3F) : scaleTo(0.3F, 0));
        iconAction(*animal.body, number_);
    }
}

void CountingPage::animationone() {
    numberWord_->run(swell(1));
    sayNumberWord();
}

void CountingPage::animationtwo() {
    animalName_->run(swell(1));
    playSound4();
}

void CountingPage::playSound3() {
    // The counting form ignores gender. For the first animal with a feminine Spanish name this
    // plays "sn01.mp3", while the label shows "una" and the finale plays "snuna.mp3".
    voices().answer(NumberWordTable::voice(countedCount_, status().getLanguage()));
}

void CountingPage::sayNumberWord() {
    voices().answer(numberWordVoice());
}

void CountingPage::playSound4() {
    voices().answer(AnimalWordTable::voice(kind_, status().getLanguage(), countedCount_));
}

std::string CountingPage::numberWordVoice() const {
    const Language language = status().getLanguage();
    return NumberWordTable::voice(countedCount_, language, animalGender(kind_, language));
}

void CountingPage::leave(std::function<void()> onGone) {
    // The order matches `sounds`, since one draw picks both: 3 shrinks the page to "effect3.mp3".
    enum Exit { slideLeft, slideRight, fade, shrink };
    constexpr std::array sounds{"effect1.mp3", "effect2.mp3", "effect4.mp3", "effect3.mp3"};
    const int exit = randomBelow(sounds.size());
    playSound(sounds.at(exit));

    if (exit == slideLeft || exit == slideRight) {
        const float slideWidth = designSize().x;
        run(sequence(moveBy(0.8F, {(exit == slideLeft ? -2 : 2) * slideWidth, 0}), call(std::move(onGone))));
        return;
    }

    constexpr float seconds = 0.5F;
    for (const auto& node : children()) {
        // After the finale the faces are gone and the badges invisible, so only the animals, the
        // words and the box need an exit.
        if (node->z() != zPicture) continue;
        // The pulse would fight the shrinking for the scale.
        if (exit == shrink) node->stopActions();
        node->run(exit == fade ? fadeOut(seconds) : scaleTo(seconds, 0));
    }
    // The page itself waits as long as its children take, so the callback comes once, not once for
    // each child.
    run(sequence(delay(seconds), call(std::move(onGone))));
}

} // namespace app
