/*
 * Plays lessons on the writing page through Pupil, which opens letters, draws, taps, lets time
 * pass and reports what was heard and shown. A letter is written well or badly and judged; then
 * the next letter follows or the page is wiped for another try. The tests follow that course, then
 * disturb it with buttons, held fingers and a damaged asset. Many checks depend on time, so the
 * waits are part of them.
 */
#include "Pupil.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "letterwriting/AlphabetTable.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

// A chosen letter then leads straight to its outline and a finished one to the next outline, with
// no page such as is02.png between.
const Launch noWordPage{.settings = {{"qzskipword", pageSkipped}}};

ON_EVERY_SCREEN(WritingPages);

TEST_P(WritingPages, ASuccessIsStampedAndSaidTwiceBeforeTheNextLetter) {
    Pupil child({.platform = GetParam()});
    child.open(capitalTag);
    const Vec2 restingSize = child.box(pictureTag).size();
    child.writeWell();
    child.expectCues(2.2, {{"correct.mp3", 0}, {"btnok2.mp3", 1.3}});
    const auto stamp = child.imageNode("good.png");
    EXPECT_THAT(std::tuple(stamp.tag, stamp.z, stamp.opacity), FieldsAre(1300, 1200, 255));
    EXPECT_THAT(stamp.box.centre(), IsAt(designSize() / 2.0F));
    EXPECT_NE(child.box(pictureTag).size(), restingSize);

    child.tap(designSize() / 2.0F); // No second verdict.
    child.expectCues(4.3, {{"eng01.mp3", 0.6}, {"eng01.mp3", 2.2}, {"eng02.mp3", 4.2}});
    EXPECT_TRUE(child.shows("is02.png"));
    EXPECT_FALSE(child.shows("good.png") || child.shows("b01.png"));
    EXPECT_THAT(child.buttons(), ElementsAre("back"));
    EXPECT_TRUE(child.isClean());
}

TEST_P(WritingPages, ATapAnywhereOnTheDrawnDotCounts) {
    Pupil child({.platform = GetParam(), .settings = {{"qzskipword", pageSkipped}}});
    child.press("btnupper");
    for (const int letter : {8, 9}) { // i and j
        child.open(smallTag + letter);
        const auto outline = shownOutline(child);
        const auto writing = writingOf(outline.image, outline.box);
        const Vec2 dot = writing.back().front();
        // How far the drawn dot reaches, read off the outline image along its row, on which nothing else is drawn.
        const auto image =
            engine::Image::decode(engine::readFile(BINARY_DIR "/assets/" + outline.image).value()).value();
        const float scale = outline.box.width / static_cast<float>(image.width());
        // Turns scene points into image pixels. Scene y grows upwards and image rows downwards,
        // hence the distance from the box's top: at a scale of 0.5, a dot 50 points below the top
        // lies on row 100.
        const glm::ivec2 centre((dot.x - outline.box.x) / scale, (outline.box.top() - dot.y) / scale);
        int reach = 0;
        for (int x = centre.x; x < image.width(); ++x)
            if (image.at(x, centre.y).a > 0) reach = x - centre.x;
        // Like the band of a stroke, the dot is clear inside its edge, where the ink shows.
        int clear = 0;
        // Counts the wholly transparent pixels between the centre and the edge. With a reach of 30
        // at least 8 must be clear, since 30 / 4 is 7.
        for (int x = centre.x; x < centre.x + reach; ++x) clear += image.at(x, centre.y).a == 0 ? 1 : 0;
        EXPECT_GT(clear, reach / 4) << outline.image;
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(0.7F, 0.7F)}) {
            SCOPED_TRACE(fmt::format("{} towards {}, {}", outline.image, way.x, way.y));
            // Wipes the ink of the direction before. The button has a sound of its own, so the
            // events are dropped before the verdict is listened for.
            child.press("btnera");
            child.takeEvents();
            write(child, {writing.front()});
            // One point inside the drawn edge: a reach of 40 pixels at a scale of 0.5 gives 19
            // points. The diagonal way is 0.99 long, so it stays inside as well.
            child.tap(dot + way * (static_cast<float>(reach) * scale - 1));
            EXPECT_THAT(child.heard(), ElementsAre("correct.mp3"));
        }
        child.press("btnback");
    }
}

TEST(WritingPage, AWrongOrderStopsTheInkAndGivesACleanPageAfterTwoSeconds) {
    Pupil child(noWordPage);
    child.open(capitalTag);
    child.down(child.box(802).centre() + Vec2(0, 5));
    child.move(child.box(802).centre());
    ASSERT_TRUE(child.waitUntil([&] { return child.shows("try.png"); }, 0.1));
    EXPECT_EQ(child.imageNode("try.png").tag, 1301);
    // The finger stays down after the mistake and goes on moving, where ink would appear if the
    // stroke were still followed.
    for (const float x : {800, 810, 820}) {
        child.move({x, 100});
        child.wait(0.1);
    }
    child.up({820, 100});
    EXPECT_EQ(child.inkAt({810, 100}), transparent);

    // The moves took 0.3 s, so this ends about 1.9 s after the mistake, just short of the wipe,
    // and the next 0.15 s goes past it.
    child.wait(1.6);
    EXPECT_FALSE(child.isClean());
    child.wait(0.15);
    EXPECT_TRUE(child.isClean());
    EXPECT_FALSE(child.shows("try.png"));
    child.writeWell();
    EXPECT_THAT(child.heard(), ElementsAre("wrong.mp3", "correct.mp3"));
}

TEST(WritingPage, EraserResetAndBackCancelAllThatAVerdictHasSetGoing) {
    const struct {
        const char *button, *sound, *page;
    } cases[]{{"btnera", "button.mp3", "b01.png"},
              {"btnreset", "eng01.mp3", "is01.png"},
              {"btnback", "button.mp3", "balb01.png"}};
    for (const auto& [button, sound, page] : cases) {
        for (const auto writeIt : {&Pupil::writeWell, &Pupil::writeBadly}) {
            SCOPED_TRACE(button);
            Pupil child;
            child.open(capitalTag);
            (child.*writeIt)();
            // Stops inside the verdict: its first sound is out, but the second at 1.3 s or the
            // wipe at 2 s is still to come.
            child.wait(0.5);
            ASSERT_THAT(child.heard(), SizeIs(1));
            child.press(button);
            EXPECT_FALSE(child.shows("good.png") || child.shows("try.png"));
            EXPECT_TRUE(child.isClean());
            // Eight seconds outlast the whole run of a success, so a step left over from the
            // cancelled verdict would be heard here.
            child.expectCues(8, {{sound, 0}});
            EXPECT_TRUE(child.shows(page));

            if (child.shows("balb01.png")) child.choose(capitalTag);
            if (!child.tagged(labelTag)) child.revealWords();
            child.wait(3);
            EXPECT_THAT(child.box(pictureTag).size(), IsAt({160, 160}));
            child.writeWell();
            EXPECT_EQ(child.heard().back(), "correct.mp3");
        }
    }
}

TEST(WritingPage, WithoutTheWordPageLettersFollowEachOtherUntilTheChooserReturns) {
    for (const Language language : allLanguages) {
        Pupil child(noWordPage, language);
        // Letters count from zero but outlines from one: in an alphabet of 26 this opens letter
        // 24, which is b25.png, the last but one.
        child.open(capitalTag + AlphabetTable::of(language).letterCount() - 2);
        EXPECT_THAT(child.imageNode("btncrayon2048.png").box.centre(), IsAt({952, 688}));
        for (const auto* outline : {"b25.png", "b26.png"}) {
            EXPECT_EQ(shownOutline(child).image, outline);
            EXPECT_THAT(child.buttons(), ElementsAre("back", "crayon", "era", "sound"));
            child.writeWell();
            child.wait(6.5);
        }
        EXPECT_EQ(child.heard().back(), "button.mp3");
        EXPECT_THAT(child.buttons(), ElementsAre("home", "upper"));
        child.open(capitalTag);
        EXPECT_EQ(shownOutline(child).image, "b01.png");
    }
}

TEST(WritingPage, AButtonPressedBetweenTwoLettersActsAsEver) {
    for (const auto& [button, page] : {std::pair{"btnback", "balb01.png"}, {"btnera", "b02.png"}}) {
        Pupil child(noWordPage);
        child.open(capitalTag);
        child.writeWell();
        // Read while the first letter is shown, as the finger comes down before the change and
        // lifts at the same spot after it. The press must survive the change of page.
        const Vec2 place = child.imageNode(sizedImage(button)).box.centre();
        child.down(place);
        ASSERT_TRUE(child.waitUntil([&] { return !child.shows("b01.png"); }));
        child.up(place);
        child.wait(1);
        EXPECT_TRUE(child.shows(page));
    }
}

/// The box of the last checkpoint, where a lift that is judged fails.
Rect lastCheckpoint(const Pupil& child) {
    return child.childrenOf(800).back().box;
}

TEST(WritingPage, OnlyATouchThatDrewIsJudged) {
    const std::function<void(Pupil&)> drewNothing[]{
        [](Pupil& child) { // From a picture of the column
            child.open(capitalTag);
            child.down(child.box(pictureTag).centre());
        },
        [](Pupil& child) { // Down since the chooser
            child.tapTag(capitalTag);
            child.down({760, 100});
            child.wait(1);
        },
        [](Pupil& child) { // Down since the word page
            child.tapTag(capitalTag);
            child.wait(0.9);
            child.revealWords();
            child.down({760, 100});
            child.wait(3);
        },
    };
    // The number picks the touch. The last one needs the word page, so it runs without the setting
    // that skips it.
    for (const auto& [touch, settings] : {std::pair{0, noWordPage}, {1, noWordPage}, {2, Launch{}}}) {
        SCOPED_TRACE(touch);
        Pupil child(settings);
        drewNothing[touch](child);
        ASSERT_TRUE(child.shows("b01.png"));
        child.move(lastCheckpoint(child).centre());
        child.wait(0.2);
        child.takeEvents();
        child.up(lastCheckpoint(child).centre());
        child.expectCues(1, {});
        EXPECT_TRUE(child.isClean());
        child.writeWell();
        EXPECT_EQ(child.heard().back(), "correct.mp3");
    }
}

TEST(WritingPage, AFingerDownWhenThePageChangesActsOnNothingOfTheNext) {
    Pupil child;
    child.open(capitalTag);
    child.writeBadly();
    child.down({760, 100});
    // Longer than the 2 s until the wipe, so the finger lies across it. The lift on the last
    // checkpoint would bring wrong.mp3 if it were judged.
    child.wait(2.2);
    EXPECT_TRUE(child.isClean()) << "the clean page after a mistake";
    child.up(lastCheckpoint(child).centre());
    child.writeWell();
    EXPECT_THAT(child.heard(), ElementsAre("wrong.mp3", "correct.mp3"));

    child.down({760, 100});
    child.wait(7);
    ASSERT_TRUE(child.shows("is02.png"));
    child.takeEvents();
    child.up(child.box(pictureTag).centre());
    child.expectCues(1, {});
    EXPECT_FALSE(child.tagged(labelTag)) << "its word is not revealed";
}

TEST(WritingPage, ADamagedStrokeOrderListGivesNoVerdict) {
    for (const std::optional<std::string>& list : {std::optional<std::string>(), {"<plist><dict><key>"}}) {
        // Declared before the child, so the folder is destroyed after the game that was given its
        // assets.
        const Scratch folder;
        Pupil child({.assets = assetsWith(folder, {{"alphabetpad.plist", list}})});
        child.open(capitalTag);
        child.writeWell();
        child.expectCues(7, {});
        // With no verdict nothing wipes the page, so the ink is still there.
        EXPECT_FALSE(child.isClean());
    }
}

TEST(WritingPage, WithSoundOffAWholeLessonIsSilent) {
    Pupil child({.settings = {{"qzmusic", switchedOff}}});
    child.choose(capitalTag);
    child.revealWords();
    child.wait(3);
    child.writeWell();
    child.expectCues(7, {});
    EXPECT_TRUE(child.shows("is02.png"));
}

} // namespace
} // namespace app
