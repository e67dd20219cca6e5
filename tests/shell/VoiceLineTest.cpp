#include "shell/VoiceLine.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/Cues.h"
#include "support/Player.h"
#include "support/Voices.h"

namespace app {
namespace {

using namespace support;

constexpr double frame = 1.0 / drive::Driver::framesPerSecond;

// A timeline's voice due just before the end of the one that is sounding, at its end or within the breath after it
// waits until a breath after that end; one due later keeps its time. So an earlier cue never runs after a later one.
TEST(VoiceLine, ATimelineVoiceDueAroundTheEndOfAnotherWaitsOutTheBreathOnBothSides) {
    Player child(sceneMenu); // Where nothing else is said.
    const std::string first = NumberWordTable::voice(7, languageEnglish),
                      second = NumberWordTable::voice(8, languageEnglish);
    const double length = audio().lengthOf(first), breath = VoiceLine::breath;
    ASSERT_GT(length, 0.3);
    for (const double fromEnd : {-0.3, -0.05, 0.0, 0.02, 0.05, 0.08, 0.1, 0.15, 0.4}) {
        SCOPED_TRACE(fmt::format("due {} s after the end", fromEnd));
        child.takeEvents();
        const double start = child.time();
        voices().say(first);
        runCues(*stage().scene(), "timeline",
                {{static_cast<float>(length + fromEnd), [&] { voices().say(second); }, true}});
        child.wait(length + 1);
        const auto heard = heardVoices(child.takeEvents());
        ASSERT_EQ(heard.size(), 2);
        EXPECT_EQ(heard[1].name, second);
        EXPECT_NEAR(heard[1].start - start, length + std::max(fromEnd, breath), 1.5 * frame);
    }
}

// A timeline's voice due on the frame on which a touch's voice has been asked for, and is yet to be said, waits for it.
// Said at once, it would be cut by the answer a frame later, and never heard whole.
TEST(VoiceLine, ATimelineVoiceDueAsATouchIsAnsweredWaitsForTheAnswer) {
    Player child(sceneMenu);
    const std::string answer = NumberWordTable::voice(7, languageEnglish),
                      next = NumberWordTable::voice(8, languageEnglish);
    child.takeEvents();
    voices().answer(answer);
    runCues(*stage().scene(), "timeline", {{0, [&] { voices().say(next); }, true}});
    child.wait(audio().lengthOf(answer) + 1);
    const auto heard = heardVoices(child.takeEvents());
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].name, answer);
    EXPECT_EQ(heard[1].name, next);
    EXPECT_NEAR(heard[1].start, heard[0].end + VoiceLine::breath, 1.5 * frame);
}

// The wait that a scene works out up front for a voice that it says later is the one that the line itself gives.
TEST(VoiceLine, AWaitWorkedOutUpFrontIsTheOneThatTheLineGives) {
    Player child(sceneMenu);
    const std::string voice = NumberWordTable::voice(7, languageEnglish);
    const double length = audio().lengthOf(voice);
    for (const double gap : {0.0, length - 0.2, length, length + 0.05, length + 0.2}) {
        voices().say(voice);
        const double worked = VoiceLine::waitAfter(voice, gap);
        child.wait(gap);
        EXPECT_NEAR(voices().busyFor(), worked, 1.5 * frame) << "due " << gap << " s after it begins";
        child.wait(2);
    }
}

} // namespace
} // namespace app
