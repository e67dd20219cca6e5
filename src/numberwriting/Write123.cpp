/*
 * Leads from the chooser through counting to writing, and on to the next number. Each step
 * schedules the next: a balloon fixes `currentNumber_`, the tap that completes the count schedules
 * `moveWrite`, and that brings the writing page in. Where `introduces` is false, a choice or a
 * success goes straight to `moveWrite`. Success moves on until the last number, after which the
 * chooser returns.
 */
#include "numberwriting/Write123.h"

#include "letterwriting/ChooserBalloon.h"
#include "numberwriting/Counting.h"
#include "numberwriting/NumberGuide.h"
#include "numberwriting/NumberWordTable.h"

namespace app {
namespace {

constexpr int tagOutlineOfZero = 600;

} // namespace

Write123::Write123()
    : WritingScene(sceneWrite123, {"effect1.mp3", "effect2.mp3", "effect3.mp3", "effect4.mp3", "selectcolor.mp3"},
                   {.frontZ = 1500,
                    .crayonBase = 1400,
                    .popupBase = 1600,
                    .successStampTag = 1600,
                    .failureStampTag = 1601,
                    .homePlace = {31, 288, 0, 124, 10, 0, 10, 0},
                    .backPlace = {30, 289, 0, 124, 10, 0, 10, 0},
                    .successBurstPlace = {240, 180, 48, 64, 88, 0, 32, 0},
                    .reloadDelay = 1.0F},
                   status().skipCounting == pageShown) {}

WritingScene::Lesson Write123::lesson() const {
    // The words from eleven on are longer, and are given more time.
    const bool isShort = currentNumber_ <= 10;
    return {.guide = numberGuide(currentNumber_),
            .voice = NumberWordTable::voice(currentNumber_, status().getLanguage()),
            .secondVoiceDelay = isShort ? 4.3F : 4.5F,
            .nextDelay = isShort ? 6.2F : 6.6F,
            .failureStampPlace = isShort ? Place{240, 160, 48, 64, 88, 0, 32, 0} : Place::centred(240, 160)};
}

Ref<MenuItem> Write123::buildChooser() {
    // The balloons are hit-tested in `tapChooser`, so there is no menu item to return.
    chooserLayer_ = add(std::make_shared<NumberChooser>(), NumberChooser::level, NumberChooser::level);
    return nullptr;
}

void Write123::tapPage(Vec2 location) {
    // Only an incomplete page gets taps, so `moveWrite` is scheduled once, by the tap that
    // completes the count. Later taps fall to the chooser's branch, which ignores them while the
    // chooser is hidden.
    if (animalLayer_ && !animalLayer_->isComplete()) {
        animalLayer_->tap(location);
        if (animalLayer_->isComplete()) scheduleOnce(&Write123::moveWrite, animalLayer_->finaleSeconds());
    } else if (chooserLayer_->visible && chooserTapsOpen_) {
        tapChooser(location);
    }
}

void Write123::tapChooser(Vec2 location) {
    const auto number = chooserLayer_->tap(location);
    if (!number) return;
    // Without this, a second balloon tapped during `choiceDelay` could change the number.
    // `moveWriteMain` opens the taps again.
    chooserTapsOpen_ = false;
    currentNumber_ = *number;
    answerWithName();
    scheduleOnce(introduces ? &Write123::setTouchedLetter : &Write123::moveWrite, ChooserBalloon::choiceDelay);
}

void Write123::setTouchedLetter() {
    chooserLayer_->visible = false;
    setAnimal();
}

void Write123::setAnimal() {
    lastAnimalKind_ = drawAnimalKind(lastAnimalKind_);
    animalLayer_ =
        add(std::make_shared<CountingPage>(currentNumber_, lastAnimalKind_), CountingPage::level, CountingPage::level);
    showButtons(Page::introduction);
    // Zero gets no completing tap to call `moveWrite`, so its writing page opens here, and
    // `writeOn` allows writing before the outline has faded in.
    if (currentNumber_ > 0) return;
    setWriteLayer();
    writeOn();
}

void Write123::moveWrite() {
    if (introduces) {
        // The page starts to leave at 0.6 seconds. A fade or shrink is over at 1.1, before the
        // writing page comes at 1.2, while a slide runs on until 1.4.
        scheduleOnce(&Write123::resetAnimalLayer, 0.6F);
        scheduleOnce(&Write123::setWriteLayer, 1.2F);
    } else {
        chooserLayer_->visible = false;
        showButtons(Page::introduction);
        scheduleOnce(&Write123::setWriteLayer, 0);
    }
}

void Write123::resetAnimalLayer() {
    animalLayer_->leave([this] { removeAnimalLayer(); });
}

void Write123::removeAnimalLayer() {
    discard(animalLayer_);
}

void Write123::setWriteLayer() {
    setWriteNumber();
    displaySequence();
    showButtons(Page::writing);
}

void Write123::setWriteNumber() {
    // The tags run from 600 for zero to 620 for twenty. Writing is enabled only when the outline's
    // half-second fade has ended.
    showOutline(tagOutlineOfZero + currentNumber_, sequence(fadeIn(0.5F), call([this] { writeOn(); })));
}

void Write123::closePages() {
    // `setAnimal` overwrites `animalLayer_`, so the old page must be taken off the stage before a
    // new one is made.
    removeAnimalLayer();
    closeWritingPage();
    showButtons(Page::introduction);
}

void Write123::afterSuccess() {
    // This returns before the increment, because 21 has no word in the table.
    if (currentNumber_ == NumberWordTable::lastNumber) return moveWriteMain();
    closePages();
    ++currentNumber_;
    playSound1();
    if (introduces)
        setAnimal();
    else
        scheduleOnce(&Write123::moveWrite, 0);
}

void Write123::resetBtn() {
    cancelVerdict();
    closePages();
    answerWithName();
    setAnimal();
}

void Write123::moveWriteMain() {
    // The timers go first: `resetAnimalLayer` uses `animalLayer_`, which is null after
    // `removeAnimalLayer`, and the other two would open the writing page over the chooser.
    for (const auto step : {&Write123::moveWrite, &Write123::resetAnimalLayer, &Write123::setWriteLayer})
        unschedule(step);
    removeAnimalLayer();
    WritingScene::moveWriteMain();
    chooserLayer_->visible = true;
    chooserTapsOpen_ = true;
}

} // namespace app
