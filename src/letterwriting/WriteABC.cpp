/*
 * Leads from the choice of a letter through its words to the writing, and on to the next letter. A
 * tap that the chooser takes sets `letterIndex_`, and `showWords` then puts up a `WordPage`,
 * either as a full page or as the column alone. Both ways end in `setTouchedLetter`, which shows
 * the outline and switches writing on. `wordPageLayer_` also steers the taps: while it is null
 * they go to the chooser. A success or the reset button comes back through `startLetter`.
 */
#include "letterwriting/WriteABC.h"

#include "letterwriting/ChooserBalloon.h"
#include "letterwriting/LetterGuide.h"

namespace app {
namespace {

constexpr int firstOutlineTag = 600;
constexpr float capitalFadeTime = 0.5F, smallFadeTime = 0.15F;

Ref<MenuItem> caseFace(const std::string& stem) {
    return MenuItem::create(sizedImage(stem), sizedImage(stem), Vec2(0), nullptr);
}

} // namespace

// Whether the words get a page of their own is read from the status once, here, and holds as long
// as the scene lives.
WriteABC::WriteABC(SceneId id, Language language)
    : WritingScene(id, {"effect3.mp3", "effect4.mp3", "effect5.mp3", "selectcolor.mp3"},
                   {.frontZ = 1200,
                    .crayonBase = 1100,
                    .popupBase = 1300,
                    .successStampTag = 1300,
                    .failureStampTag = 1301,
                    .homePlace = {31, 288, 16, 112, 10, -10, 10, -10},
                    .backPlace = {30, 289, 16, 112, 10, -10, 10, -10},
                    .successBurstPlace = Place::centred(240, 180),
                    .reloadDelay = 2.0F},
                   status().skipWord == pageShown),
      alphabet_(AlphabetTable::of(language)) {}

// Worked out afresh on each call from the current index and case. A letter must have been chosen
// first, as the index starts at -1.
WritingScene::Lesson WriteABC::lesson() const {
    return {.guide = letterGuide(alphabet_.imageNumber(letterIndex_), chooser_->upperCase(), status().writingMode),
            .voice = alphabet_.letterVoice(letterIndex_),
            .secondVoiceDelay = 4.4F,
            .nextDelay = 6.4F};
}

Ref<MenuItem> WriteABC::buildChooser() {
    chooser_.emplace(*this, alphabet_);
    // The toggle has the same place as the first writing button. They never meet, because
    // `showButtons` shows them on different pages.
    caseToggle_ =
        ToggleItem::create({caseFace("btnupper"), caseFace("btnlower")}, columnPlace(0), [this] { changeCase(); });
    return caseToggle_;
}

void WriteABC::changeCase() {
    playButtonSound();
    chooser_->changeCase();
    // The toggle has turned already, even if the chooser kept its case.
    caseToggle_->select(chooser_->upperCase() ? 0 : 1);
}

void WriteABC::tapPage(Vec2 location) {
    if (wordPageLayer_) {
        wordPageLayer_->tapPage(location);
    } else if (const auto position = chooser_->take(location)) {
        // Set before the name is said, because `answerWithName` takes the voice from `lesson()`.
        letterIndex_ = *position;
        answerWithName();
        scheduleOnce(&WriteABC::showWords, ChooserBalloon::choiceDelay);
    }
}

void WriteABC::showWords() {
    chooser_->hide();
    flagReset();
    // Otherwise the lift of a finger that is still down would count as a tap on the new page.
    letGoOfFinger();
    wordPageLayer_ =
        add(std::make_shared<WordPage>(alphabet_, letterIndex_, chooser_->upperCase()), WordPage::base, WordPage::base);
    if (introduces)
        setPicLayer();
    else
        setPicLayerSmall();
}

void WriteABC::setPicLayer() {
    wordPageLayer_->onLetterTapped = [this] { answerWithName(); };
    wordPageLayer_->onLeft = [this] { setTouchedLetter(); };
    wordPageLayer_->showPage();
    showButtons(Page::introduction);
}

void WriteABC::setPicLayerSmall() {
    wordPageLayer_->showColumn();
    // The column has no exit to wait for, so `onLeft` is not used and the writing starts from a
    // timer without delay.
    scheduleOnce(&WriteABC::setTouchedLetter, 0);
}

void WriteABC::setWriteAlphabet() {
    showOutline(firstOutlineTag + letterIndex_, fadeIn(chooser_->upperCase() ? capitalFadeTime : smallFadeTime));
}

void WriteABC::setTouchedLetter() {
    setWriteAlphabet();
    displaySequence();
    // From here on `isAside` and `celebrate` use `wordPageLayer_` without a test, so it must stand
    // as long as writing is on.
    writingEnabled = true;
    showButtons(Page::writing);
}

void WriteABC::startLetter() {
    // Switches writing off before the word page goes, for the same reason.
    closeWritingPage();
    discard(wordPageLayer_);
    if (introduces) showButtons(Page::introduction);
    scheduleOnce(&WriteABC::showWords, 0);
}

void WriteABC::afterSuccess() {
    // With 26 letters, a success at index 25 makes it 26 and leads back to the chooser. The index
    // then names no letter until the next choice.
    if (++letterIndex_ == alphabet_.letterCount()) return moveWriteMain();
    startLetter();
    playSound1();
}

void WriteABC::resetBtn() {
    // Steps left over from a success would otherwise call `afterSuccess` and skip past the letter
    // that starts again here.
    cancelVerdict();
    startLetter();
    answerWithName();
}

void WriteABC::eraseBtn() {
    // With the word page off, the buttons stay through the frame between two letters.
    if (wordPageLayer_) wordPageLayer_->movePicLayer3();
    WritingScene::eraseBtn();
}

void WriteABC::moveWriteMain() {
    WritingScene::moveWriteMain();
    // A timer that is still pending would put a word page, or an outline with writing on, over the
    // chooser.
    unschedule(&WriteABC::showWords);
    unschedule(&WriteABC::setTouchedLetter);
    discard(wordPageLayer_);
    chooser_->show();
}

} // namespace app
