/*
 * Puts together what a writing page needs to show and check one letter: outline image,
 * stroke-order key, scales and positions. The style is settled first, and both the image name and
 * the key follow from it, so that the outline and the checkpoints belong to the same form. Nothing
 * is kept between calls.
 */
#include "letterwriting/LetterGuide.h"

#include <fmt/core.h>

#include <algorithm>

namespace app {
namespace {

constexpr int latinLetters = 26;
constexpr int enye = 27, capitalEnyeKey = 63, smallEnyeKey = 64;

constexpr int imageOf(char capital) {
    return capital - 'A' + 1;
}

/// A letter that the second style writes in another way.
struct SecondForm {
    int imageNumber;
    bool upperCase;
    int keyNumber;
};

// Small letters are listed by their capital as well, since imageOf counts from 'A'; the flag tells
// the case.
constexpr std::array<SecondForm, 8> secondForms{{
    {imageOf('M'), true, 55},
    {imageOf('N'), true, 56},
    {imageOf('V'), true, 57},
    {imageOf('W'), true, 58},
    {enye, true, 65},
    {imageOf('D'), false, 60},
    {imageOf('V'), false, 61},
    {imageOf('W'), false, 62},
}};

/// The small letters with neither ascender nor descender are shown larger.
constexpr std::string_view shortLetters = "ACEMNORSUVWXZ";
constexpr ByPlatform<float> shortLetterScale{.p2048 = 1.2f, .others = 1.1f};
constexpr ByPlatform<float> letterScale{.p2048 = 1.15f, .others = 1.0f};

/// The widest capitals stand to the right, clear of the word column, unless the screen has room for them.
constexpr std::string_view wideCapitals = "MW";
constexpr ByPlatform<float> wideCapitalShift{.p1136 = 0, .others = 40};

constexpr ByPlatform<std::string_view> strokeOrderFile{.p2048 = "alphabetpad.plist", .others = "alphabetiphone4.plist"};
constexpr ByPlatform<float> checkpointScale{.p2048 = 1.7f, .others = 1.5f};

// Turns each listed capital into its image number and compares that, so 27 matches none of them.
bool isAmong(std::string_view capitals, int imageNumber) {
    return std::ranges::count(capitals, imageNumber, imageOf) > 0;
}

int firstStyleKey(int imageNumber, bool upperCase) {
    // The sum below would give the capital key 27, which is already that of the small A (1 + 26).
    if (imageNumber == enye) return upperCase ? capitalEnyeKey : smallEnyeKey;
    return upperCase ? imageNumber : imageNumber + latinLetters;
}

} // namespace

WritingGuide letterGuide(int imageNumber, bool upperCase, int writingMode, PlatformType platform) {
    const auto* secondForm = std::ranges::find_if(secondForms, [&](const SecondForm& form) {
        return form.imageNumber == imageNumber && form.upperCase == upperCase;
    });
    // The found entry may be read below only when this is true, as the search can end without one.
    const bool second = writingMode != 1 && secondForm != secondForms.end();
    const bool isShort = !upperCase && isAmong(shortLetters, imageNumber);
    // One shift serves both outline and checkpoints; moving just one would part them.
    const engine::Vec2 shift(upperCase && isAmong(wideCapitals, imageNumber) ? wideCapitalShift[platform] : 0, 0);
    // Capital M, image 13, gives "nb13.png" and key 55 in the second style, "b13.png" and key 13
    // in the first. Small M gives "s13.png" and key 39 in both.
    return {.outlineImage = fmt::format("{}{}{:02}.png", second ? "n" : "", upperCase ? 'b' : 's', imageNumber),
            .outlinePosition = Place::centred(240, 160)[platform] + shift,
            .outlineScale = (isShort ? shortLetterScale : letterScale)[platform],
            .strokeOrderFile = std::string(strokeOrderFile[platform]),
            .keyNumber = second ? secondForm->keyNumber : firstStyleKey(imageNumber, upperCase),
            .checkpointOrigin = centredCheckpointOrigin[platform] + shift,
            .checkpointScale = checkpointScale[platform]};
}

} // namespace app
