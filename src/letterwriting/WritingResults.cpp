// The two verdicts of a writing scene, and what follows them.
#include "letterwriting/ResultStamp.h"
#include "letterwriting/WritingScene.h"
#include "shell/VoiceLine.h"

#include <utility>

namespace app {
namespace {

constexpr float firstVoiceDelay = 2.8F;

} // namespace

void WritingScene::isSuccess() {
    if (std::exchange(resultShown_, true)) return;
    playSound("correct.mp3");
    add(ResultStamp::success(uccp(240, 160), [this] { setParticle2(); }), setup_.frontZ, setup_.successStampTag);
    celebrate();
    scheduleOnce(&WritingScene::playSound1, firstVoiceDelay);
    scheduleOnce(&WritingScene::playSound2, lesson().secondVoiceDelay);
    scheduleOnce(&WritingScene::afterSuccess, lesson().nextDelay);
}

void WritingScene::setParticle2() {
    playSound("btnok2.mp3");
    add(Particles::create(tabletVariant("star2", ".plist"), setup_.successBurstPlace()), setup_.frontZ - 1);
}

void WritingScene::playSound1() {
    unschedule(&WritingScene::playSound1);
    voices().say(lesson().voice);
}

void WritingScene::playSound2() {
    playSound(lesson().voice);
}

void WritingScene::isFailure() {
    if (std::exchange(resultShown_, true)) return;
    playSound("wrong.mp3");
    add(ResultStamp::failure(lesson().failureStampPlace()), setup_.frontZ, setup_.failureStampTag);
    scheduleOnce(&WritingScene::reloadWrite, setup_.reloadDelay);
}

void WritingScene::reloadWrite() {
    letGoOfFinger();
    canvas_->clear();
    displaySequence();
    flagReset();
}

void WritingScene::removeFailStamp() {
    // A stamp can outlast the reload, and so be joined by that of the next failure.
    while (Node* stamp = child(setup_.failureStampTag)) stamp->remove();
}

void WritingScene::cancelVerdict() {
    removeSuccessStamp();
    removeFailStamp();
    for (const auto step : {&WritingScene::reloadWrite, &WritingScene::playSound1, &WritingScene::playSound2,
                            &WritingScene::afterSuccess})
        unschedule(step);
}

} // namespace app
