// The letters' and words' voices take turns, whether a tap or the success that moves on asks for them.
#include "Pupil.h"
#include "letterwriting/AlphabetTable.h"
#include "support/Voices.h"

#include <algorithm>

namespace app {
namespace {

using namespace support;
using namespace testing;

constexpr double frame = 1.0 / drive::Driver::framesPerSecond;
const Launch noWordPage{.settings = {{"qzskipword", pageSkipped}}};

/// Of the letters with two words, the one whose name takes longest to say, for a quick tap to fall into.
int longestNamedLetter(const AlphabetTable& alphabet) {
    int longest = -1;
    double length = 0;
    for (int position = 0; position < alphabet.letterCount(); ++position)
        if (alphabet.wordCount(position) == 2 && audio().lengthOf(alphabet.letterVoice(position)) > length) {
            longest = position;
            length = audio().lengthOf(alphabet.letterVoice(position));
        }
    return longest;
}

/// What a child taps to hear a letter or a word.
enum class Spot { balloon, pageLetter, firstPicture, secondPicture, firstLabel, secondLabel, soundButton, resetButton };

/// Taps it, and gives the moment of the tap with the voice that must answer it.
CountingTap tapAndExpect(Pupil& child, const AlphabetTable& alphabet, int letter, Spot spot) {
    using enum Spot;
    const int firstWord = alphabet.firstWord(letter);
    switch (spot) {
    case balloon: child.tapTag(capitalTag + letter); break;
    case pageLetter: child.tapTag(letterTag); break;
    case firstPicture: child.tapTag(pictureTag); break;
    case secondPicture: child.tapTag(pictureTag + 1); break;
    case firstLabel: child.tapTag(labelTag); break;
    case secondLabel: child.tapTag(labelTag + 1); break;
    case soundButton: child.press("btnsound"); break;
    case resetButton: child.press("btnreset"); break;
    }
    const int word = spot == firstPicture || spot == firstLabel     ? firstWord
                     : spot == secondPicture || spot == secondLabel ? firstWord + 1
                                                                    : 0;
    return {child.time(), word > 0 ? alphabet.wordVoice(word) : alphabet.letterVoice(letter)};
}

class LetterVoices : public TestWithParam<CountingPace> {};
INSTANTIATE_TEST_SUITE_P(, LetterVoices, quickAndSlowTaps(), paceName);

TEST_P(LetterVoices, EachTapIsAnsweredAtOnceAndAlone) {
    const auto [language, pace] = GetParam();
    const AlphabetTable& alphabet = AlphabetTable::of(language);
    using enum Spot;
    const struct {
        const char* pages;
        Launch launch;
        /// Taps begin on the chooser, or on the writing page of the letter.
        bool onTheChooser;
        std::vector<Spot> spots;
    } cases[]{
        {"the chooser and the word page",
         {},
         true,
         {balloon, pageLetter, firstPicture, firstPicture, pageLetter, firstPicture, pageLetter, secondPicture}},
        {"the writing page, and the word page that its reset button brings back",
         {},
         false,
         {soundButton, firstPicture, firstLabel, soundButton, secondPicture, secondLabel, soundButton, resetButton,
          pageLetter, secondPicture}},
        {"the writing page with no word page before it",
         noWordPage,
         false,
         {soundButton, firstPicture, soundButton, secondLabel, secondPicture, firstLabel, soundButton}},
    };
    for (const auto& [pages, launch, onTheChooser, spots] : cases) {
        SCOPED_TRACE(pages);
        Pupil child(launch, language);
        const int letter = longestNamedLetter(alphabet);
        if (!onTheChooser) child.open(capitalTag + letter);
        std::vector<CountingTap> taps;
        for (const Spot spot : spots) {
            // The word page takes taps once it has come, 0.8 s after the balloon. A tap takes a frame.
            if (!taps.empty()) child.wait((taps.size() == 1 && onTheChooser ? 0.9 : pace) - frame);
            taps.push_back(tapAndExpect(child, alphabet, letter, spot));
        }
        child.wait(2);
        expectEachTapAnsweredAlone(taps, heardVoices(child.takeEvents()));
    }
}

TEST_P(LetterVoices, TheSuccessTimelineWaitsForANameThatIsTappedAndMovesOnAsMuch) {
    const auto [language, pace] = GetParam();
    const AlphabetTable& alphabet = AlphabetTable::of(language);
    const struct {
        const char* when;
        /// Seconds after the success, from the first tap on the sound button to the time after the last.
        double from, until;
        /// Whether the first step due after the first tap waits for a tapped name.
        bool held;
    } cases[]{{"while the stamp is shown", 0.3, 1.45, false},
              {"over the first saying", 2.5, 3.95, true},
              {"up to the next letter", 5.0, 6.25, true}};
    for (const auto& [when, from, until, held] : cases) {
        SCOPED_TRACE(when);
        Pupil child(noWordPage, language);
        const int letter = longestNamedLetter(alphabet);
        ASSERT_LT(letter + 1, alphabet.letterCount());
        const std::string name = alphabet.letterVoice(letter);
        // The name said twice, and the next letter's, which the step that opens it says.
        const std::vector<TimelineVoice> timeline{{name, 2.8}, {name, 4.4}, {alphabet.letterVoice(letter + 1), 6.4}};
        child.open(capitalTag + letter);
        child.writeWell();
        ASSERT_TRUE(child.shows("good.png"));
        // The verdict's timers count from the frame in which the finger lifted.
        const double success = child.time() - frame;
        std::vector<CountingTap> taps;
        for (int i = 0; from + i * pace < until; ++i) {
            child.wait(success + from + i * pace - frame - child.time());
            child.press("btnsound");
            taps.push_back({child.time(), name});
        }
        child.wait(success + 10 - child.time());
        const auto heard = heardVoices(child.takeEvents());
        expectEachTapAnsweredAlone(taps, heard);
        const auto times = expectTimelineTakesTurns(success, timeline, taps, heard);
        ASSERT_THAT(times, SizeIs(timeline.size()));
        // The steps before the taps keep their times; so does the next one unless it is held; and the ones after it
        // keep their distance from it.
        const auto next = std::ranges::find_if(timeline, [&](const TimelineVoice& step) { return step.at > from; });
        const auto nextIndex = static_cast<std::size_t>(next - timeline.begin());
        for (std::size_t step = 0; step < timeline.size(); ++step) {
            if (step < nextIndex) {
                EXPECT_NEAR(times[step], timeline[step].at, 2 * frame) << step;
            } else if (step > nextIndex) {
                EXPECT_NEAR(times[step] - times[nextIndex], timeline[step].at - next->at, 2 * frame) << step;
            }
        }
        EXPECT_EQ(times[nextIndex] > next->at + 2 * frame, held) << "at " << times[nextIndex];
    }
}

} // namespace
} // namespace app
