#include "numberwriting/VoiceLine.h"

#include <utility>

namespace app {
namespace {

/// The timer that runs while a voice sounds, and its breath after it.
constexpr auto sounding = "voiceSounding";

} // namespace

void VoiceLine::say(std::function<std::string()> voice) {
    const bool idle = !waiting_ && !owner_.isScheduled(sounding);
    waiting_ = std::move(voice);
    if (idle) owner_.scheduleOnce(sounding, 0, [this] { sayWaiting(); });
}

void VoiceLine::follow(const std::string& file, double secondsAgo) {
    if (!owner_.isScheduled(sounding)) hold(file, secondsAgo);
}

void VoiceLine::sayWaiting() {
    if (!waiting_) return;
    const std::string file = std::exchange(waiting_, nullptr)();
    playSound(file);
    hold(file, 0);
}

void VoiceLine::hold(const std::string& file, double secondsAgo) {
    // Silence takes no time: with sound off, the next voice does not wait.
    const double left = status().soundSetting == switchedOn ? audio().lengthOf(file) - secondsAgo : 0;
    if (left > 0) owner_.scheduleOnce(sounding, static_cast<float>(left + breath), [this] { sayWaiting(); });
}

} // namespace app
