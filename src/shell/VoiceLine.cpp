#include "shell/VoiceLine.h"

#include <algorithm>
#include <utility>

namespace app {
namespace {

constexpr auto answering = "voiceAnswer";

/// Silence takes no time: with sound off, nothing waits for a voice.
double spokenLength(const std::string& voice) {
    return status().soundSetting == switchedOn ? audio().lengthOf(voice) : 0;
}

/// Every wait has this form: a voice due `dueIn` seconds from now waits for one that ends `endsIn` seconds from now,
/// or ended as long ago, until a breath after that end.
double waitOut(double endsIn, double dueIn) {
    return std::max(0.0, endsIn + VoiceLine::breath - dueIn);
}

} // namespace

void VoiceLine::answer(std::string voice) {
    Node* scene = stage().scene();
    if (!scene) return say(voice);
    answering_ = std::move(voice);
    scene->scheduleOnce(answering, 0, [this] { say(std::exchange(answering_, {})); });
}

void VoiceLine::say(const std::string& voice) {
    audio().stopEffect(sounding_);
    if (const EffectId next = playSound(voice)) sounding_ = next;
    // The new voice's end, or where there is none to be heard, the end of the fade of the one that it cuts.
    if (const double left = audio().effectLeft(sounding_); left > 0) silentAt_ = audio().effectTime() + left;
}

double VoiceLine::waitFor(double seconds) const {
    // A voice that is about to be said is counted from now, a frame early, which the breath covers.
    const Node* scene = stage().scene();
    if (scene && scene->isScheduled(answering))
        if (const double length = spokenLength(answering_); length > 0) return waitOut(length, seconds);
    return waitOut(silentAt_ - audio().effectTime(), seconds);
}

double VoiceLine::waitAfter(const std::string& voice, double gap) {
    const double length = spokenLength(voice);
    return length > 0 ? waitOut(length, gap) : 0;
}

void VoiceLine::forget() {
    answering_.clear();
    sounding_ = 0;
    silentAt_ = longAgo;
}

VoiceLine& voices() {
    static VoiceLine line;
    return line;
}

} // namespace app
