/*
 * Checks where balloonPlace puts the balloons, then plays the chooser itself: switching case,
 * taking a letter, and coming back from its writing page. The capitals' balloons are children of
 * node 900 and the small letters' of node 1000, and a balloon's tag is its layer's first tag plus
 * the letter's position.
 */
#include "letterwriting/LetterChooser.h"
#include "Pupil.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

TEST(LetterChooser, BalloonsStandInRowsOfSevenWithDescendersLowerAndTheTildeHigher) {
    const struct {
        Language language;
        int position;
        bool upperCase;
        PlatformType platform;
        Vec2 place;
    } cases[]{
        {languageEnglish, 0, true, platform960, {164, 540}},     {languageEnglish, 25, true, platform960, {580, 132}},
        {languageEnglish, 6, true, platform2048, {840, 636}},    {languageEnglish, 6, false, platform2048, {840, 628}},
        {languageFrench, 15, false, platform1136, {324, 248}},   {languageSpanish, 15, false, platform1136, {324, 268}},
        {languageSpanish, 14, true, platform1024640, {196, 280}}};
    // Position 25 is row 3, column 4, as 25 = 3 * 7 + 4. On platform960 that is 416 to the right
    // of position 0 and 408 below it, or 104 a column and 136 a row.
    for (const auto& [language, position, upperCase, platform, place] : cases)
        EXPECT_EQ(balloonPlace(AlphabetTable::of(language), position, upperCase, platform), place);
}

TEST(LetterChooser, TheToggleSwitchesBetweenTwoGridsThatAreBuiltOnce) {
    Pupil child({}, languageSpanish);
    EXPECT_THAT(child.buttons(), ElementsAre("home", "upper"));
    EXPECT_THAT(child.childrenOf(1000), IsEmpty());
    for (const bool upperCase : {false, true, false}) {
        // The button carries the case on show, so btnupper is the one that leads to the small
        // letters.
        child.press(upperCase ? "btnlower" : "btnupper");
        EXPECT_EQ(child.shows("balb27.png"), upperCase);
        EXPECT_EQ(child.shows("bals27.png"), !upperCase);
    }
    // Three switches have shown the small letters twice, so a grid built anew each time would hold
    // more than 27 balloons.
    EXPECT_THAT(child.childrenOf(900), SizeIs(27));
    EXPECT_THAT(child.childrenOf(1000), SizeIs(27));

    child.open(smallTag + 14);
    EXPECT_EQ(shownOutline(child).image, "s27.png");
    child.press("btnsound");
    child.press("btnback");
    EXPECT_THAT(child.heard(), ElementsAre("sa15.mp3", "button.mp3"));
    EXPECT_THAT(child.buttons(), ElementsAre("home", "lower"));
    EXPECT_TRUE(child.shows("bals01.png"));
}

TEST(LetterChooser, OnceALetterIsTakenNeitherItNorItsCaseCanChange) {
    Pupil child;
    child.tapTag(capitalTag + 2);
    child.wait(0.2);
    EXPECT_NEAR(child.box(capitalTag + 2).width / child.box(capitalTag).width, 1.5, 0.01);
    child.tapTag(capitalTag);
    child.press("btnupper");
    child.wait(0.5);
    EXPECT_THAT(child.buttons(), ElementsAre("home", "upper"));
    // The press on the case button still sounds, but the second balloon's name is missing, as the
    // first letter is already taken.
    EXPECT_THAT(child.heard(), ElementsAre("eng03.mp3", "button.mp3"));
    child.wait(0.1);
    EXPECT_TRUE(child.shows("is03.png"));
    EXPECT_FALSE(child.shows("balb03.png"));
}

} // namespace
} // namespace app
