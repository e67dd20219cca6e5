// A timeline that makes room for voices: steps at set times, where one that speaks waits for the voice before it.
#pragma once

#include "shell/Basics.h"

namespace app {

struct Cue {
    /// Seconds from the start, before any wait.
    float at;
    std::function<void()> deed;
    /// A cue that says something waits, when it is due, for the voice that the line is saying (a word that a touch
    /// asked for, say) and a breath more.
    bool speaks = false;
};

/// Runs the cues in order on `owner`'s timer `key`, one due at 0 at once. Where a cue waits, every cue after it moves
/// by as much. Running cues again on `key`, or unscheduling `key` on the owner, even from within a cue, drops what is
/// left; nothing else may schedule `key`, which would only move the next cue.
void runCues(Node& owner, const TimerKey& key, std::vector<Cue> cues);

} // namespace app
