/*
 * Follows a letter from its balloon through the word page to the column that its words form beside
 * the writing page. Tapping a picture says its word and reveals its label; once each word has been
 * revealed, the page plays an exit sound and moves on by itself. The tests check that path, the
 * back button cutting it short, and the layout on each screen and in each language. Node 300 holds
 * the heading, the pictures and the labels.
 */
#include "Pupil.h"
#include "letterwriting/AlphabetTable.h"
#include "letterwriting/WordLayout.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

float scaleOf(const Pupil& child, int tag) {
    const auto node = child.tagged(tag).value();
    // Compares the width on screen with that of the whole texture, so it gives the scale that is
    // really drawn, parents' scaling included.
    return node.box.width / assets().texture(node.image)->size().x;
}

TEST(WordLayout, SpanishAndFrenchCentreTheHeadingByItsImages) {
    const struct {
        Language language;
        bool upperCase;
        PlatformType platform;
        Vec2 letter, caption;
    } cases[]{{languageSpanish, true, platform2048, {403, 675}, {594.5, 647}},
              {languageSpanish, false, platform960, {393, 549}, {551.5, 537}},
              {languageFrench, false, platform1136, {481, 550}, {639.5, 559}},
              {languageEnglish, false, platform2048, {380, 648}, {604, 654}}};
    for (const auto& [language, upperCase, platform, letter, caption] : cases) {
        // Taking 150 and 201 as the widths of the letter and the caption, half of each adds up to
        // 175.5. The Spanish capital's centres are 191.5 apart, which leaves a gap of 16; the
        // small letters' are 158.5 apart, so those images overlap by 17.
        const auto heading = WordLayout::heading(language, upperCase, 150, 201, platform);
        EXPECT_EQ(heading.letter, letter);
        EXPECT_EQ(heading.caption, caption);
    }
}

TEST(WordPage, LeavesOnlyAfterEveryWordHasBeenRevealedInAnyOrder) {
    Pupil child;
    child.choose(capitalTag + 2);
    EXPECT_THAT(child.buttons(), ElementsAre("back"));
    // The second picture is tapped twice: it says its word again but counts as one word revealed,
    // so the page is still there after five seconds.
    for (const int tag : {letterTag, pictureTag + 1, pictureTag + 1}) child.tapTag(tag);
    child.wait(5);
    // The third letter's words are 5 and 6, as the two letters before it have two each. The first
    // eng03 comes from the balloon.
    EXPECT_THAT(child.heard(), ElementsAre("eng03.mp3", "eng03.mp3", "w06.mp3", "w06.mp3"));
    EXPECT_EQ(child.tagged(labelTag + 1)->image, "lw06.png");
    EXPECT_THAT(child.box(labelTag + 1).centre(), IsAt({752, 128}));
    EXPECT_FALSE(child.tagged(labelTag));

    child.tapTag(pictureTag);
    child.expectCues(1.1, {{"w05.mp3", 0.03}});
    // With the last word revealed the exit is under way, and the letter no longer answers: the
    // exit sound is the one cue expected.
    child.tapTag(letterTag);
    child.expectCues(1.1, {{"effect[345].mp3", 0.5}});
    EXPECT_THAT(child.buttons(), ElementsAre("back"));
    child.wait(0.1);
    EXPECT_THAT(child.buttons(), ElementsAre("back", "reset", "crayon", "era", "sound"));
    EXPECT_EQ(child.tagged(602)->image, "b03.png");
}

TEST(WordPage, EveryExitEndsInTheSameColumn) {
    Pupil child({.platform = platform960});
    std::set<std::string> sounds;
    for (int round = 0; round < 15; ++round) {
        child.choose(capitalTag + 22);
        child.revealWords();
        child.wait(3);
        sounds.insert(child.heard().back());
        for (const int tag : {captionTag, letterTag})
            EXPECT_TRUE(child.box(tag).isEmpty() || child.tagged(tag)->opacity == 0);
        // Each label stands 100 below its picture, as 340 does below 440. The pictures share one
        // scale, but the labels' scales differ from word to word.
        for (const auto& [tag, y, scale] :
             {std::tuple{303, 440, 0.5}, {304, 236, 0.5}, {305, 340, 0.32}, {306, 136, 0.4}}) {
            EXPECT_THAT(child.box(tag).centre(), IsAt(Vec2(120, y)));
            EXPECT_NEAR(scaleOf(child, tag), scale, 0.001);
            EXPECT_EQ(child.tagged(tag)->opacity, 255);
        }
        child.press("btnback");
    }
    // The exit picks one of three sounds, and the 15 rounds are there to let each of them turn up.
    EXPECT_THAT(sounds, ElementsAre("effect3.mp3", "effect4.mp3", "effect5.mp3"));
}

TEST(WordPage, ALetterWithOneWordShowsItInTheMiddleAndLeavesAfterIt) {
    Pupil child({.platform = platform1136}, languageFrench);
    child.press("btnupper");
    // Position 16 is Q. Of the 16 letters before it, D and E have one word each, so its word is
    // number 16 * 2 - 2 + 1 = 31.
    child.choose(smallTag + 16);
    EXPECT_THAT(child.childrenOf(300),
                ElementsAre(Field(&drive::NodeView::image, "isfor03.png"), Field(&drive::NodeView::image, "iss17.png"),
                            Field(&drive::NodeView::image, "pic66.png")));
    child.tap({568, 320});
    child.wait(0.5);
    EXPECT_EQ(child.heard().back(), "fw31.mp3");
    EXPECT_EQ(child.tagged(labelTag)->image, "fpw31.png");
    EXPECT_NEAR(scaleOf(child, labelTag), 0.96, 0.001);
    child.wait(2);
    EXPECT_THAT(child.box(pictureTag).centre(), IsAt({164, 320}));
    EXPECT_THAT(child.box(labelTag).centre(), IsAt({164, 220}));
}

TEST(WordPage, TheBackButtonStopsTheExitAtAnyStep) {
    Pupil child;
    // In the earlier test the exit sound came about 1.6 s after the last word was revealed, and
    // the writing page at about 2.3 s. So two of these moments fall before the sound and one
    // between the sound and the page.
    for (const double seconds : {0.5, 1.3, 2.0}) {
        child.choose(capitalTag);
        child.revealWords();
        child.wait(seconds);
        child.press("btnback");
        child.takeEvents();
        // Three seconds outlast what is left of the exit, so a step that had survived the back
        // button would be heard.
        child.expectCues(3, {});
        EXPECT_THAT(child.buttons(), ElementsAre("home", "upper"));
        EXPECT_THAT(child.childrenOf(300), IsEmpty());
    }
}

TEST(WordColumn, SaysItsWordsAndStartsNoStroke) {
    Pupil child({.settings = {{"qzskipword", pageSkipped}}}, languageSpanish);
    child.open(capitalTag + 1);
    for (const int tag : {303, 304, 305, 306}) child.tapTag(tag);
    child.frame();
    EXPECT_THAT(child.heard(), ElementsAre("sw03.mp3", "sw04.mp3", "sw03.mp3", "sw04.mp3"));
    // The stroke begins on a picture and ends on free canvas, and still leaves no ink.
    write(child, {{child.box(pictureTag).centre(), {900, 100}}});
    EXPECT_TRUE(child.isClean());
}

ON_EVERY_SCREEN(WordPages);

TEST_P(WordPages, ShowEveryWordWholeAndApartFromTheRest) {
    for (const Language language : allLanguages) {
        Pupil child({.platform = GetParam()}, language);
        const Rect screen = Rect::between(Vec2(0), designSize());
        const auto expectTidy = [&](std::vector<drive::NodeView> nodes) {
            nodes.push_back(child.imageNode(sizedImage("btnback")));
            for (const auto& node : nodes) {
                // A box that is cut by the screen's edge has a smaller overlap than its own size;
                // rounding forgives fractions of a unit.
                EXPECT_EQ(glm::round(node.box.overlap(screen).size()), glm::round(node.box.size())) << node.image;
                // The images have clear margins, which may meet.
                for (const auto& other : nodes)
                    EXPECT_TRUE(&node == &other || node.box.grown(-6).overlap(other.box.grown(-6)).isEmpty())
                        << node.image << " and " << other.image;
            }
        };
        // The toggle pressed after the first round builds the small letters' grid, which has no
        // children until then, so node 1000 can be read in the second.
        for (const auto& [layer, toggle] : {std::pair{900, "btnupper"}, {1000, "btnlower"}}) {
            const auto balloons = child.childrenOf(layer);
            EXPECT_THAT(balloons, SizeIs(AlphabetTable::of(language).letterCount()));
            for (const auto& balloon : balloons) {
                child.choose(balloon.tag);
                child.revealWords();
                child.wait(0.5);
                expectTidy(child.childrenOf(300));
                child.wait(2.5);
                const auto column = child.childrenOf(300);
                // Skips the caption and the letter, which come first among the children and stay
                // there hidden after the exit.
                expectTidy({column.begin() + 2, column.end()});
                child.press("btnback");
            }
            child.press(toggle);
        }
    }
}

} // namespace
} // namespace app
