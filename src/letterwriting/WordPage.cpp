/*
 * Builds the page that introduces a letter and plays it out until it leaves. The constructor fills
 * `words_` with numbers, places and scales; the sprites come with `showPage`, which then opens the
 * taps. A tap on a picture reveals its word, and the reveal that leaves no word without a label
 * schedules `moveWrite`. That closes the taps and sets two timers, one for the exit and one for
 * the column. A null `label` is the sole mark of a word that is still hidden.
 */
#include "letterwriting/WordPage.h"

#include "letterwriting/StarBurst.h"
#include "letterwriting/WordActions.h"
#include "shell/VoiceLine.h"

#include <algorithm>

namespace app {
namespace {

using namespace WordActions;

constexpr int burstZ = 1200;
constexpr int wordBurst = 1, letterBurst = 4;
constexpr ByPlatform<float> labelDrop{.p2048 = 246, .others = 196};

/// From the last reveal to the end of the taps, and from there to the exit and to the column.
constexpr float lingerTime = 1.0F, exitDelay = 0.6F, columnDelay = 1.3F;

} // namespace

// Keeps a reference to the alphabet, which must therefore outlive the page.
WordPage::WordPage(const AlphabetTable& alphabet, int letterIndex, bool upperCase)
    : alphabet_(alphabet), letterIndex_(letterIndex), upperCase_(upperCase) {
    const int count = alphabet.wordCount(letterIndex);
    for (int index = 0; index < count; ++index) {
        const int number = alphabet.firstWord(letterIndex) + index;
        words_.push_back({.index = index,
                          .number = number,
                          .places = WordLayout::places(index, count),
                          .labelScale = WordLayout::labelScale(alphabet.language(), number, upperCase)});
    }
}

void WordPage::showPage() {
    showHeading();
    for (Word& word : words_) {
        addPicture(word);
        word.picture->position = word.places.pagePicture();
        word.picture->setScale(WordLayout::pictureScale());
        word.picture->run(iconAction());
    }
    pictureTapsOpen_ = true;
}

void WordPage::showHeading() {
    const Language language = alphabet_.language();
    // The number is padded to two digits: image 7 is "is07.png" in capitals and "iss07.png" in
    // small letters.
    const auto letterImage = fmt::format("{}{:02}.png", upperCase_ ? "is" : "iss", alphabet_.imageNumber(letterIndex_));
    caption_ = add(Sprite::create(fmt::format("isfor{:02}.png", static_cast<int>(language))), base, captionTag);
    letter_ = add(Sprite::create(letterImage), base, letterTag);
    // Both sprites must exist by now, because languages other than English centre the row by their
    // widths.
    const auto heading = WordLayout::heading(language, upperCase_, letter_->size.x, caption_->size.x);
    caption_->position = heading.caption;
    letter_->position = heading.letter;
    caption_->scale = letter_->scale = Vec2(WordLayout::headingScale());
}

void WordPage::addPicture(Word& word) {
    const auto image = fmt::format("pic{:02}.png", alphabet_.pictureNumber(word.number));
    // Indexes 0 and 1 give the tags 303 and 304. A third word would run into `firstLabelTag`, 305.
    word.picture = add(Sprite::create(image), base, firstPictureTag + word.index);
}

void WordPage::addLabel(Word& word) {
    const auto image = upperCase_ ? alphabet_.capitalWordLabel(word.number) : alphabet_.smallWordLabel(word.number);
    word.label = add(Sprite::create(image), base, firstLabelTag + word.index);
}

void WordPage::tapPage(Vec2 location) {
    if (!pictureTapsOpen_) return;
    // The letter is tried first, so where it overlaps a picture the tap reveals nothing.
    if (letter_->isAt(location)) {
        setParticle4(location, letterBurst);
        onLetterTapped();
        return letter_->run(alphaAction());
    }
    for (Word& word : words_) {
        if (!word.picture->isAt(location)) continue;
        // A later tap on the same picture skips the reveal, but still pops the label and says the
        // word again.
        if (!word.label) reveal(word);
        popLabel(word, location);
    }
}

void WordPage::reveal(Word& word) {
    // The action from `showPage` may stop at some other size, so the resting scale is set again.
    word.picture->stopActions();
    word.picture->setScale(WordLayout::pictureScale());
    addLabel(word);
    word.label->position = word.picture->position - Vec2(0, labelDrop());
    // The new label is already in place, so the count reaches zero once, at the last reveal: on
    // the first tap for a letter with one word, on the second picture for two.
    if (std::ranges::count(words_, nullptr, &Word::label) == 0) scheduleOnce(&WordPage::moveWrite, lingerTime);
}

void WordPage::popLabel(const Word& word, Vec2 location) {
    // In either case a label starts from the size that it has in capitals.
    word.label->setScale(WordLayout::labelScale(alphabet_.language(), word.number, true));
    word.label->run(wordAction(word.labelScale));
    setParticle4(location, wordBurst);
    playWord(word);
}

void WordPage::playWord(const Word& word) {
    voices().answer(alphabet_.wordVoice(word.number));
}

void WordPage::setParticle4(Vec2 point, int kind) {
    StarBurst::ofKind(kind).addTo(*parent(), point, burstZ);
}

// Both timers start here, so the exits have 1.3 - 0.6 = 0.7 seconds before `movePicLayer2` runs.
void WordPage::moveWrite() {
    pictureTapsOpen_ = false;
    scheduleOnce(&WordPage::movePicLayer, exitDelay);
    scheduleOnce(&WordPage::movePicLayer2, columnDelay);
}

void WordPage::movePicLayer() {
    // Caption and letter share one draw, the pictures a second and the labels a third, so that
    // each group leaves together.
    const int headingWay = randomBelow(exitCount);
    const int pictureWay = randomBelow(exitCount);
    const int labelWay = randomBelow(exitCount);
    caption_->run(captionExit(headingWay));
    letter_->run(letterExit(headingWay, *letter_));
    playSound(pictureExitSound(pictureWay));
    for (const Word& word : words_) {
        word.picture->run(pictureExit(pictureWay));
        // No null test is needed, since the exit is scheduled only after every word has its label.
        word.label->run(labelExit(labelWay, *word.label));
    }
}

} // namespace app
