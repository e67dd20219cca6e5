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
    for (const auto& taps : soundButtonOverSuccess) {
        SCOPED_TRACE(taps.when);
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
        expectTimelineMakesRoomForTaps(child, success, timeline, taps, pace, name, [&] { child.press("btnsound"); });
    }
}

} // namespace
} // namespace app
