// What a child hears of the voices while counting aloud.
#pragma once

#include "support/Player.h"

namespace support {

/// A voice from its start to its end, or to the end of its fade where it was cut short.
struct HeardVoice {
    std::string name;
    double start, end;
};

/// The voices among the events, in the order in which they start.
std::vector<HeardVoice> heardVoices(const std::vector<drive::Event>& events,
                                    const std::function<bool(const std::string& sound)>& isVoice);

/// A tap and the voice that must answer it.
struct CountingTap {
    double time;
    std::string voice;
};

/// Each tap starts its own voice within two frames, and no voice is heard more than 0.08 s into the next.
void expectEachTapAnsweredAlone(const std::vector<CountingTap>& taps, const std::vector<HeardVoice>& heard);

/// A language, and the seconds from one tap to the next: quick, steady, slow.
using CountingPace = std::tuple<app::Language, double>;
inline auto everyCountingPace() {
    return testing::Combine(testing::ValuesIn(app::allLanguages), testing::Values(0.3, 0.6, 1.0));
}
std::string paceName(const testing::TestParamInfo<CountingPace>& info);

} // namespace support
