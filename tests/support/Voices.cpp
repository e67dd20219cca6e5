#include "support/Voices.h"

#include "shell/Basics.h"

namespace support {

std::vector<HeardVoice> heardVoices(const std::vector<drive::Event>& events,
                                    const std::function<bool(const std::string&)>& isVoice) {
    std::vector<HeardVoice> voices;
    for (const auto& event : events) {
        if (!isVoice(event.name)) continue;
        if (event.kind == "effect")
            voices.push_back({event.name, event.time, event.time + app::audio().lengthOf(event.name)});
        if (event.kind != "effect-stop") continue;
        const auto cut = std::ranges::find_if(voices, [&](const HeardVoice& voice) {
            return voice.name == event.name && voice.start <= event.time && event.time < voice.end;
        });
        EXPECT_NE(cut, voices.end()) << event.name << " ends at " << event.time << ", but was not sounding";
        if (cut != voices.end()) cut->end = event.time;
    }
    return voices;
}

void expectEachTapAnsweredAlone(const std::vector<CountingTap>& taps, const std::vector<HeardVoice>& heard) {
    constexpr double frame = 1.0 / drive::Driver::framesPerSecond, overlap = 0.08;
    auto next = heard.begin();
    for (const auto& [time, voice] : taps) {
        next = std::find_if(next, heard.end(), [&](const HeardVoice& said) { return said.start >= time; });
        ASSERT_NE(next, heard.end()) << voice << ", asked for at " << time << ", is not said";
        EXPECT_EQ(next->name, voice) << "at " << time;
        EXPECT_LE(next->start - time, 2 * frame + 1e-6) << voice << " is said late";
    }
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_LE(heard[i - 1].end, heard[i].start + overlap)
            << heard[i - 1].name << " is heard into " << heard[i].name << " at " << heard[i].start;
}

std::string paceName(const testing::TestParamInfo<CountingPace>& info) {
    const auto [language, seconds] = info.param;
    return fmt::format("{}Every{}ms", app::ByLanguage<const char*>{"English", "Spanish", "French"}[language],
                       std::lround(seconds * 1000));
}

} // namespace support
