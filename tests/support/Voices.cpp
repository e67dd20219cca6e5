/*
 * Rebuilds from the driver's events which voices sounded and when, and checks them against the
 * taps and the timeline that asked for them. heardVoices pairs starts with stops to give spans,
 * and the expectations work on those spans. expectTimelineMakesRoomForTaps runs the whole course:
 * it taps, waits, takes the events once and hands the same spans to the other checks. Times are
 * seconds on the driver's clock, and two frames are the usual tolerance.
 */
#include "support/Voices.h"

#include "letterwriting/AlphabetTable.h"
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/Basics.h"
#include "shell/VoiceLine.h"

namespace support {
namespace {

constexpr double frame = 1.0 / drive::Driver::framesPerSecond;

} // namespace

// The set is gathered from the tables on the first call and kept, so later calls only look up a
// name. A sound that the tables do not name counts as no voice.
bool isVoice(const std::string& sound) {
    static const std::set<std::string> voices = [] {
        using namespace app;
        std::set<std::string> all;
        for (const Language language : allLanguages) {
            const AlphabetTable& alphabet = AlphabetTable::of(language);
            for (int position = 0; position < alphabet.letterCount(); ++position)
                all.insert(alphabet.letterVoice(position));
            for (int word = 1; word <= alphabet.wordTotal(); ++word) all.insert(alphabet.wordVoice(word));
            for (int number = 0; number <= NumberWordTable::lastNumber; ++number)
                for (const Gender gender : {Gender::masculine, Gender::feminine}) {
                    all.insert(NumberWordTable::voice(number, language));
                    all.insert(NumberWordTable::voice(number, language, gender));
                }
            for (AnimalKind kind = 1; kind <= animalKindCount; ++kind)
                for (const int count : {1, 2}) all.insert(AnimalWordTable::voice(kind, language, count));
        }
        return all;
    }();
    return voices.contains(sound);
}

std::vector<HeardVoice> heardVoices(const std::vector<drive::Event>& events,
                                    const std::function<bool(const std::string&)>& isVoice) {
    std::vector<HeardVoice> voices;
    for (const auto& event : events) {
        if (!isVoice(event.name)) continue;
        // The end is first taken from the length of the sound: a voice of 1.5 s begun at 2.0 ends
        // at 3.5, until a stop at 2.4 makes that 2.4.
        if (event.kind == "effect")
            voices.push_back({event.name, event.time, event.time + app::audio().lengthOf(event.name)});
        if (event.kind != "effect-stop") continue;
        // The journal tells on the frame in which a fade ends, which may be the frame after the voice's own end.
        const auto cut = std::ranges::find_if(voices, [&](const HeardVoice& voice) {
            return voice.name == event.name && voice.start <= event.time && event.time < voice.end + frame;
        });
        EXPECT_NE(cut, voices.end()) << event.name << " ends at " << event.time << ", but was not sounding";
        if (cut != voices.end()) cut->end = event.time;
    }
    return voices;
}

bool answersTap(const HeardVoice& said, double tap) {
    // At 60 frames a second a tap at 5.0 s is answered by a voice from 5.0 to about 5.033; the
    // last term absorbs rounding.
    return tap <= said.start && said.start <= tap + 2 * frame + 1e-6;
}

void expectEachTapAnsweredAlone(const std::vector<CountingTap>& taps, const std::vector<HeardVoice>& heard) {
    auto next = heard.begin();
    for (const auto& [time, voice] : taps) {
        // The search resumes where the last one ended, so taps and voices must both be in order of
        // time. Voices before the tap are passed over.
        next = std::find_if(next, heard.end(), [&](const HeardVoice& said) { return said.start >= time; });
        ASSERT_NE(next, heard.end()) << voice << ", asked for at " << time << ", is not said";
        EXPECT_EQ(next->name, voice) << "at " << time;
        EXPECT_LE(next->start - time, 2 * frame + 1e-6) << voice << " is said late";
    }
    expectOneVoiceAtATime(heard);
}

void expectOneVoiceAtATime(const std::vector<HeardVoice>& heard) {
    constexpr double overlap = 0.08;
    // Any voice still sounding, not only the one just before: a long one may outlast a short one after it.
    for (std::size_t i = 1; i < heard.size(); ++i)
        for (std::size_t before = 0; before < i; ++before)
            EXPECT_LE(heard[before].end, heard[i].start + overlap)
                << heard[before].name << " is heard into " << heard[i].name << " at " << heard[i].start;
}

std::vector<double> expectTimelineTakesTurns(double start, const std::vector<TimelineVoice>& timeline,
                                             const std::vector<CountingTap>& taps,
                                             const std::vector<HeardVoice>& heard) {
    constexpr double breath = app::VoiceLine::breath;
    std::vector<const HeardVoice*> stepVoices;
    std::vector<std::string> names;
    for (const auto& said : heard) {
        if (std::ranges::any_of(taps, [&](const CountingTap& tap) { return answersTap(said, tap.time); })) continue;
        stepVoices.push_back(&said);
        names.push_back(said.name);
    }
    std::vector<std::string> expected;
    for (const auto& step : timeline) expected.push_back(step.voice);
    EXPECT_EQ(names, expected) << "the voices that answer no tap";
    // Steps can be paired with voices by index only if the names agree; otherwise the empty result
    // fails the caller's check of the size.
    if (names != expected) return {};

    std::vector<double> times;
    double moved = 0;
    for (std::size_t step = 0; step < timeline.size(); ++step) {
        const HeardVoice& said = *stepVoices[step];
        const double due = start + timeline[step].at + moved;
        // Each voice begun before it holds it back until a breath after its end.
        double free = due;
        for (const auto& other : heard)
            if (&other != &said && other.start < said.start) free = std::max(free, other.end + breath);
        EXPECT_NEAR(said.start, free, 2 * frame)
            << said.name << " is due at " << due - start << " and free to be said at " << free - start;
        // This is the whole delay so far, not an addition to it: a step due at 2.0 but said at 2.4
        // moves one due at 4.0 to 4.4.
        moved = said.start - (start + timeline[step].at);
        times.push_back(said.start - start);
    }
    return times;
}

void expectTimelineMakesRoomForTaps(drive::Driver& child, double start, const std::vector<TimelineVoice>& timeline,
                                    const TapsOverTimeline& taps, double pace, const std::string& voice,
                                    const std::function<void()>& tap) {
    std::vector<CountingTap> tapped;
    // Each time is counted from the first tap, so no error adds up. From 0.3 until 1.45 at a pace
    // of 0.6 gives taps at 0.3 and 0.9, as 1.5 is too late.
    for (int i = 0; taps.from + i * pace < taps.until; ++i) {
        child.wait(start + taps.from + i * pace - frame - child.time());
        tap();
        tapped.push_back({child.time(), voice});
    }
    // The events are taken ten seconds after the start, so the timeline must have finished by
    // then, and no voice from before the start may be left untaken.
    child.wait(start + 10 - child.time());
    const auto heard = heardVoices(child.takeEvents());
    expectEachTapAnsweredAlone(tapped, heard);
    const auto times = expectTimelineTakesTurns(start, timeline, tapped, heard);
    ASSERT_THAT(times, testing::SizeIs(timeline.size()));
    const auto next = std::ranges::find_if(timeline, [&](const TimelineVoice& step) { return step.at > taps.from; });
    ASSERT_NE(next, timeline.end());
    const auto nextIndex = static_cast<std::size_t>(next - timeline.begin());
    for (std::size_t step = 0; step < timeline.size(); ++step) {
        if (step < nextIndex) {
            EXPECT_NEAR(times[step], timeline[step].at, 2 * frame) << step;
        } else if (step > nextIndex) {
            EXPECT_NEAR(times[step] - times[nextIndex], timeline[step].at - next->at, 2 * frame) << step;
        }
    }
    // The first step due after the first tap is the one whose delay depends on held: due at 3.0,
    // it counts as held when said after about 3.033.
    EXPECT_EQ(times[nextIndex] > next->at + 2 * frame, taps.held) << "at " << times[nextIndex];
}

std::string paceName(const testing::TestParamInfo<CountingPace>& info) {
    const auto [language, seconds] = info.param;
    // Test names allow no decimal point, so 0.3 becomes 300 milliseconds, rounded because the
    // product need not be whole.
    return fmt::format("{}Every{}ms", app::ByLanguage<const char*>{"English", "Spanish", "French"}[language],
                       std::lround(seconds * 1000));
}

} // namespace support
