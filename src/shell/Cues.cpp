#include "shell/Cues.h"

#include "shell/VoiceLine.h"

namespace app {
namespace {

using CueList = std::shared_ptr<const std::vector<Cue>>;

void runCue(Node& owner, const TimerKey& key, const CueList& cues, std::size_t next);

void scheduleCue(Node& owner, const TimerKey& key, const CueList& cues, std::size_t next, float delay) {
    owner.scheduleOnce(key, delay, [&owner, key, cues, next] { runCue(owner, key, cues, next); });
}

void runCue(Node& owner, const TimerKey& key, const CueList& cues, std::size_t next) {
    const Cue& cue = cues->at(next);
    if (const double wait = cue.speaks ? voices().busyFor() : 0; wait > 0)
        return scheduleCue(owner, key, cues, next, static_cast<float>(wait));
    // The next one goes on the timer first, so that a deed that starts or stops the timeline has the last word.
    if (next + 1 < cues->size())
        scheduleCue(owner, key, cues, next + 1, std::max(0.0F, cues->at(next + 1).at - cue.at));
    cue.deed();
}

} // namespace

void runCues(Node& owner, const TimerKey& key, std::vector<Cue> cues) {
    owner.unschedule(key);
    if (cues.empty()) return;
    const auto list = std::make_shared<const std::vector<Cue>>(std::move(cues));
    // One that is due at once runs at once, as it would if it were called.
    if (list->front().at <= 0) return runCue(owner, key, list, 0);
    scheduleCue(owner, key, list, 0, list->front().at);
}

} // namespace app
