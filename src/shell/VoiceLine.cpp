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

} // namespace

void VoiceLine::answer(std::string voice) {
    Node* scene = stage().scene();
    if (!scene) return say(voice);
    answering_ = std::move(voice);
    scene->scheduleOnce(answering, 0, [this] { say(std::exchange(answering_, {})); });
}

void VoiceLine::say(const std::string& voice) {
    audio().stopEffect(sounding_);
    sounding_ = playSound(voice);
}

double VoiceLine::waitFor(double seconds) const {
    // A voice that is about to be said is counted from now, a frame early, which the breath covers.
    const Node* scene = stage().scene();
    const bool pending = scene && scene->isScheduled(answering);
    const double left = pending ? spokenLength(answering_) : audio().effectLeft(sounding_);
    return left > 0 ? std::max(0.0, left + breath - seconds) : 0;
}

double VoiceLine::waitAfter(const std::string& voice, double gap) {
    const double length = spokenLength(voice);
    return length > 0 ? std::max(0.0, length + breath - gap) : 0;
}

VoiceLine& voices() {
    static VoiceLine line;
    return line;
}

} // namespace app
