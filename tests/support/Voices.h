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

/// Whether the voice could answer a tap at `tap`: a tap's voice starts within two frames, as the finger comes down or
/// lifts.
bool answersTap(const HeardVoice& said, double tap);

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

/// Taps that ask for a voice again and again while a timeline runs.
struct TapsOverTimeline {
    const char* when;
    /// Seconds after the start of the timeline, from the first tap to the time after the last.
    double from, until;
    /// Whether the first step due after the first tap waits for a tapped voice.
    bool held;
};

/// A lesson's name, said twice after a success and then the next lesson's: taps on the sound button while the stamp is
/// shown leave it alone, and those over the first saying or up to the next lesson hold it back.
inline constexpr std::array<TapsOverTimeline, 3> soundButtonOverSuccess{{{"while the stamp is shown", 0.3, 1.45, false},
                                                                         {"over the first saying", 2.5, 3.95, true},
                                                                         {"up to the next lesson", 5.0, 6.25, true}}};

/// Taps every `pace` seconds as `taps` says, each asking for `voice`, counting from `start`: each tap is answered
/// alone, and the timeline takes its turns. The steps before the taps keep their times; so does the next one unless it
/// is held; and the ones after it keep their distance from it.
void expectTimelineMakesRoomForTaps(drive::Driver& child, double start, const std::vector<TimelineVoice>& timeline,
                                    const TapsOverTimeline& taps, double pace, const std::string& voice,
                                    const std::function<void()>& tap);

} // namespace support
