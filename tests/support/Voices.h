// What a child hears of the voices: which sounds are voices, when each is heard, and whether any two overlap.
#pragma once

#include "support/Player.h"

namespace support {

/// A voice from its start to its end, or to the end of its fade where it was cut short.
struct HeardVoice {
    std::string name;
    double start, end;
};

/// Whether a sound says something: a letter, a word, a number or an animal's name, in any language. The rest are
/// effects (clicks, jingles, the fanfare), which may sound beside a voice.
bool isVoice(const std::string& sound);

/// The voices among the events, in the order in which they start.
std::vector<HeardVoice> heardVoices(const std::vector<drive::Event>& events,
                                    const std::function<bool(const std::string& sound)>& isVoice = support::isVoice);

/// No voice is heard more than 0.08 s into the next.
void expectOneVoiceAtATime(const std::vector<HeardVoice>& heard);

/// A tap and the voice that must answer it.
struct CountingTap {
    double time;
    std::string voice;
};

/// Each tap starts its own voice within two frames, one at a time.
void expectEachTapAnsweredAlone(const std::vector<CountingTap>& taps, const std::vector<HeardVoice>& heard);

/// A language, and the seconds from one tap to the next: quick, steady, slow.
using CountingPace = std::tuple<app::Language, double>;
inline auto everyCountingPace() {
    return testing::Combine(testing::ValuesIn(app::allLanguages), testing::Values(0.3, 0.6, 1.0));
}
/// A language, and a quick or a slow tap.
inline auto quickAndSlowTaps() {
    return testing::Combine(testing::ValuesIn(app::allLanguages), testing::Values(0.3, 1.0));
}
std::string paceName(const testing::TestParamInfo<CountingPace>& info);

/// A step of a timeline that says something, and its seconds from the start of the timeline before any wait.
struct TimelineVoice {
    std::string voice;
    double at;
};

/// The voices that answer no tap are the timeline's, in its order. Each starts when it is due, or, where a voice is
/// still heard then, a breath after the last one that it waited for; the steps after it move by as much as it waited.
/// Gives the seconds from the start of the timeline at which each was said.
std::vector<double> expectTimelineTakesTurns(double start, const std::vector<TimelineVoice>& timeline,
                                             const std::vector<CountingTap>& taps,
                                             const std::vector<HeardVoice>& heard);

} // namespace support
