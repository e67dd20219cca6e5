// The two verdicts of a writing scene, and what follows them.
#include "letterwriting/ResultStamp.h"
#include "letterwriting/WritingScene.h"
#include "shell/Cues.h"
#include "shell/VoiceLine.h"

#include <utility>

namespace app {
namespace {

constexpr float firstVoiceDelay = 2.8F;
/// The timer of the steps that follow a success.
constexpr auto successSteps = "successSteps";

} // namespace

void WritingScene::isSuccess() {
    if (std::exchange(resultShown_, true)) return;
    playSound("correct.mp3");
    add(ResultStamp::success(uccp(240, 160), [this] { setParticle2(); }), setup_.frontZ, setup_.successStampTag);
    celebrate();
    // Each saying waits for a name that the sound button has asked for, and so does the next lesson, which says its
    // own name at once.
    const Lesson written = lesson();
    runCues(*this, successSteps,
            {{.at = firstVoiceDelay, .deed = [this] { playSound1(); }, .speaks = true},
             {.at = written.secondVoiceDelay, .deed = [this] { playSound1(); }, .speaks = true},
             {.at = written.nextDelay, .deed = [this] { afterSuccess(); }, .speaks = true}});
}

void WritingScene::setParticle2() {
    playSound("btnok2.mp3");
    add(Particles::create(tabletVariant("star2", ".plist"), setup_.successBurstPlace()), setup_.frontZ - 1);
}

void WritingScene::answerWithName() {
    voices().answer(lesson().voice);
}

void WritingScene::playSound1() {
    voices().say(lesson().voice);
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
    unschedule(&WritingScene::reloadWrite);
    unschedule(successSteps);
}

} // namespace app
