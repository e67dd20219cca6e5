/*
 * Plays the main menu, its settings panel and its music through a Player, by finding nodes by
 * image or tag and tapping them. Effects are read from several sides: the current scene, the
 * nodes' looks, the settings file on disk, status() and the sounds heard. Several cases depend on
 * exact timing, so they count seconds or avoid frames between two steps.
 */
#include "support/Player.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

constexpr int trainTag = 907;

// The box is looked up at the moment of the tap, since nodes move. A tag that is not there makes
// value() throw, so the test fails instead of tapping at nothing.
void tapTag(Player& child, int tag) {
    child.tap(child.tagged(tag).value().box.centre());
}

TEST(MainMenu, EveryButtonLeadsToItsSceneInTheChosenLanguage) {
    for (const int language : allLanguages) {
        Player child(sceneMenu, {.settings = {{"qzlanguage", language}}});
        // The sums rely on the scenes of the languages having consecutive ids: language 3 leads to
        // sceneWriteABC + 2 and sceneGameOne + 2.
        const std::pair<std::vector<const char*>, int> routes[]{
            {{"btntrace960.png"}, sceneTrace},
            {{"btnabc960.png"}, sceneWriteABC + language - 1},
            {{"btn123960.png"}, sceneWrite123},
            {{"btndrawing.png"}, sceneDrawingBook},
            {{"btngame960.png", "btn2up.png"}, sceneGameOne + language - 1},
            {{"btngame960.png", "btn1up.png"}, sceneGameTwo},
            {{"btngame960.png", "btnhome2048.png"}, sceneMenu}};
        for (const auto& [buttons, target] : routes) {
            for (const auto* button : buttons) {
                child.tapImage(button);
                child.waitForScene();
                EXPECT_EQ(audio().isMusicPlaying(), child.scene() != sceneGameSelect);
            }
            EXPECT_EQ(child.scene(), target) << buttons.back();
            child.goTo(sceneMenu);
        }
        // Three of the seven routes pass through the game selection, and going back to the menu
        // adds nothing. Each language has a new Player, so the count starts again.
        EXPECT_EQ(status().gameSelectCount, 3);
    }
}

TEST(MainMenu, ACharacterBlinksForHalfASecondAndTheBubblesRise) {
    Player child;
    const auto blinking = [&] {
        return child.tagged(902)->shown + child.tagged(904)->shown + child.tagged(906)->shown;
    };
    // The splash takes the first 3.5 s, so the menu is 0.8 s old here. The checks of blinking()
    // then fall at a menu age of 2.55 s (none), 2.65 s (one) and about 3.13 s (none again), which
    // brackets a blink of half a second.
    child.wait(3.5 + 0.8);
    EXPECT_EQ(child.tagged(908)->opacity, 255);
    EXPECT_EQ(child.tagged(909)->opacity, 0);
    child.wait(1.75);
    EXPECT_EQ(blinking(), 0);
    child.wait(0.1);
    EXPECT_EQ(blinking(), 1);
    child.wait(0.25 - 1 / 60.0);
    EXPECT_THAT(child.tagged(908)->box.centre(), IsNear(Vec2(416, 328), 3));
    child.wait(0.25);
    EXPECT_EQ(blinking(), 0);
    EXPECT_THAT(child.tagged(908)->box.centre(), IsAt({226, 236}));
}

TEST(MainMenu, TheTrainHonksOnceWhenTheFirstFingerLiftsOnIt) {
    Player child(sceneMenu);
    const Rect atRest = child.tagged(trainTag)->box;
    const Vec2 middle = atRest.centre();
    // Gives the train 0.35 s to return to its place, then hands over the sounds that have come
    // since the last call.
    const auto honksOnceSettled = [&] {
        child.wait(0.35);
        EXPECT_EQ(child.tagged(trainTag)->box, atRest);
        return child.heard();
    };

    child.down(middle);
    EXPECT_THAT(child.tagged(trainTag)->box.centre(), IsAt(middle - Vec2(14, 0)));
    // The finger lifts away from the train, so it slides back without a sound.
    child.up({5, 400});
    EXPECT_THAT(honksOnceSettled(), IsEmpty());
    child.down(middle);
    child.cancel(middle);
    // The first finger was cancelled, and a touch by finger 1 does not stand in for it.
    child.down(middle, 1);
    child.up(middle, 1);
    EXPECT_THAT(honksOnceSettled(), IsEmpty());
    child.tap(middle);
    child.tap(middle);
    EXPECT_THAT(honksOnceSettled(), ElementsAre("train01.mp3"));
}

ON_EVERY_SCREEN(Settings);

TEST_P(Settings, EachBoxIsTickedAloneInItsGroupAndIsOnDiskAtOnce) {
    const std::map<std::string, std::vector<int>> groups{
        {"qzwriting", {1001, 1002}},        {"qzmusic", {1003, 1004}},    {"qzbgm", {1005, 1006}},
        {"qzlanguage", {1007, 1008, 1009}}, {"qzskipword", {1010, 1011}}, {"qzskipcounting", {1012, 1013}}};
    Player child(sceneMenu, {.platform = GetParam()});
    child.tapImage("btnsetting960.png");
    for (const auto& [key, tags] : groups) {
        // A box stores its place in the group, counted from 1: tags 1007, 1008 and 1009 write 1, 2
        // and 3 under qzlanguage.
        for (int value = 1; const int tag : tags) {
            tapTag(child, tag);
            // A new Store reads the file itself while the panel is still open. The fallback 0 is
            // no box's value, so a missing key fails too.
            EXPECT_EQ(Store(writablePath() / "settings.xml").integer(key, 0), value++) << key;
            for (const int other : tags)
                EXPECT_EQ(child.tagged(other)->image, other == tag ? "checked.png" : "nochesk.png") << other;
        }
    }

    child.tapImage("btngame960.png");
    // The panel swallowed the tap on the game button beneath it; the same tap counts once the
    // panel is closed.
    EXPECT_EQ(status().gameSelectCount, 0);
    child.tapImage(sizedImage("btncancel"));
    EXPECT_FALSE(child.tagged(1001));
    child.tapImage("btngame960.png");
    EXPECT_EQ(status().gameSelectCount, 1);
}

/// Where each node is and how it looks, in drawing order. The panel's nodes, drawn over all others, come last.
std::vector<std::string> looks(const Player& child) {
    // Parent, z and text are left out, and rounding to two decimals keeps tiny differences in
    // position from counting.
    std::vector<std::string> nodes;
    for (const auto& [tag, parent, z, image, text, box, shown, opacity] : child.tree())
        nodes.push_back(fmt::format("{} {} at {:.2f} {:.2f}, {:.2f} by {:.2f}{}, opacity {}", tag, image, box.x, box.y,
                                    box.width, box.height, shown ? "" : ", hidden", opacity));
    return nodes;
}

TEST_P(Settings, UnderThePanelTheMenuStandsStillAndGoesOnWhereItStoodOnceItCloses) {
    Player child(sceneMenu, {.platform = GetParam()});
    child.wait(2.2); // The bubbles rise, the drawing button swings, and a character is about to change.
    const auto tapAtOnce = [&](Vec2 point) { // With no frame between, so that no time passes.
        child.down(point);
        child.up(point);
    };
    const auto menu = looks(child);
    tapAtOnce(child.imageNode("btnsetting960.png").box.centre());
    const Image panel = child.shot();

    tapAtOnce(child.tagged(trainTag)->box.centre());
    EXPECT_THAT(child.heard(), Contains("train01.mp3")) << "the train answers under the panel";
    int drawn = 0;
    for (int frame = 0; frame < 3 * Player::framesPerSecond; ++frame) {
        child.frame();
        drawn += engine::Engine::current().draw();
    }
    // Not one frame in three seconds had anything to draw, even though the train was tapped.
    EXPECT_EQ(drawn, 0);
    auto underPanel = looks(child);
    // The panel's nodes come last, so cutting the list to the menu's length leaves just the menu's
    // nodes to compare.
    underPanel.resize(menu.size());
    EXPECT_EQ(underPanel, menu);
    // Clearing the flag lets the menu's nodes be drawn again beneath the panel. The picture must
    // stay the same, or something was left out that could be seen.
    for (const auto& node : engine::stage().scene()->children()[0]->children()) node->covered = false;
    EXPECT_EQ(child.shot(), panel) << "the panel hides all of the menu";

    tapAtOnce(child.imageNode(sizedImage("btncancel")).box.centre());
    EXPECT_EQ(looks(child), menu);
    child.frame();
    EXPECT_NE(looks(child), menu);
    EXPECT_TRUE(engine::Engine::current().draw()) << "the menu moves again";
}

TEST(Music, TheSwitchesActAtOnce) {
    Player child(sceneMenu);
    child.tapImage("btnsetting960.png");
    child.takeEvents();
    tapTag(child, 1004);
    // The tap that turns the sound off is itself silent, and the one that turns it on is heard, so
    // the setting changes before the click is played.
    EXPECT_THAT(child.heard(), IsEmpty());
    tapTag(child, 1003);
    EXPECT_THAT(child.heard(), ElementsAre("btnchoose.mp3"));

    tapTag(child, 1006);
    // Ten seconds are longer than the pause between two tracks, so a next track would have begun
    // by now.
    child.wait(10);
    EXPECT_FALSE(audio().isMusicPlaying());
    tapTag(child, 1005);
    // Index 1 is the second track of the order: the music moves on instead of repeating the first.
    EXPECT_THAT(child.take("music"), ElementsAre(fmt::format("bgm{:02}.mp3", status().bgmOrder[1])));
}

TEST(Music, TheMenuOpensWithTrackOneAndPlaysAllTenWholeBeforeItWraps) {
    Player child(sceneMenu);
    std::vector<std::string> tracks = child.take("music");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.8F);
    while (tracks.size() < 11) {
        ASSERT_TRUE(child.waitUntil([] { return !audio().isMusicPlaying(); }, 95));
        ASSERT_TRUE(child.waitUntil([] { return audio().isMusicPlaying(); }, 2.51));
        const auto started = child.take("music");
        ASSERT_EQ(started.size(), 1U);
        tracks.push_back(started[0]);
    }
    EXPECT_EQ(tracks.front(), "bgm01.mp3");
    EXPECT_EQ(tracks.back(), "bgm01.mp3");
    EXPECT_EQ(std::set(tracks.begin(), tracks.end()).size(), 10U);
    // The end is cut by one because the repeated bgm01.mp3 would by itself make the list unsorted.
    EXPECT_FALSE(std::is_sorted(tracks.begin(), tracks.end() - 1));

    child.goTo(sceneTrace);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4F);
}

} // namespace
} // namespace app
