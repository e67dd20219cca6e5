/*
 * Checks which node gets a touch, when a touch is cancelled, and when a menu fires. Input enters
 * in two ways: touch() hands a point straight to the stage, while finger(), window() and
 * loop.handle() go through the frame loop, which turns SDL events into touches or into calls on
 * the application, here the fixture itself. Listeners log what reaches them, and the shown
 * pictures and the count of fired callbacks tell what the menus did.
 */
#include "Rig.h"
#include "engine/FrameLoop.h"

#include <SDL.h>

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

struct Touching : Rig, Application {
    Touching() {
        for (const auto* name : {"up.png", "down.png", "other.png"}) put(name, Image(20, 20, red).encode());
    }

    bool onLaunch() override { return true; }
    void onEnterBackground() override { stage().stop(); }
    void onEnterForeground() override { stage().start(); }
    ContextAttributes contextAttributes() const override { return {}; }

    std::vector<std::string> shownImages() {
        std::vector<std::string> names;
        scene->forEach([&](Node& node) {
            if (node.isShown() && !node.imageName().empty()) names.push_back(node.imageName());
        });
        return names;
    }
    void finger(Uint32 type, SDL_FingerID id) {
        // SDL gives a finger's place as fractions of the window from the top left: 0.25 of 200 by
        // 100 is 50,25, which is 50,75 with y upwards.
        loop.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.25F, .y = 0.25F}});
    }
    void window(Uint8 change) { loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    FrameLoop loop{engine, *this};
    // Fills the design area at the bottom of the scene, so a touch that nothing above claims shows
    // up in its log.
    Ref<Listener> ground = scene->add(listenerOver({0, 0, 200, 100}));
    int fired = 0;
};

TEST_F(Touching, TheTopmostListenerClaimsATouchAndKeepsItUntilItLeavesTheScene) {
    const auto top = scene->add(listenerOver({0, 0, 50, 50}), 5);
    touch(began, {10, 10});
    touch(began, {90, 90}, 1);
    touch(moved, {80, 80});
    top->remove();
    touch(ended, {70, 70});
    // The move to 80,80 is outside the box but still goes to the node that claimed the touch.
    // After the removal, the end arrives as a cancel.
    EXPECT_THAT(top->log, ElementsAre("began 0 at 10,10", "moved 0 at 80,80", "cancelled 0 at 70,70"));
    EXPECT_THAT(ground->log, ElementsAre("began 1 at 90,90"));
}

TEST_F(Touching, NoTouchIsDeliveredWhileTheSceneChanges) {
    const auto next = listenerOver({-100, -100, 200, 200});
    touch(began, {1, 1});
    stage().replaceScene(next, TransitionKind::verticalFlip, 0.4F);
    touch(ended, {1, 1});
    // 0.4 seconds are 24 frames, and the touch at 2,2 still finds the transition running. One more
    // frame ends it, but the end of that refused touch reaches nobody either.
    frames(24);
    touch(began, {2, 2});
    frames(1);
    touch(ended, {2, 2});
    touch(began, {3, 3});
    EXPECT_THAT(ground->log, ElementsAre("began 0 at 1,1", "cancelled 0 at 1,1"));
    EXPECT_THAT(next->log, ElementsAre("began 0 at 3,3"));
}

TEST_F(Touching, AFingerGetsTheLowestFreeIdAndIsNotRepeatedAsAClick) {
    finger(SDL_FINGERDOWN, 40);
    // SDL can report a finger a second time as a mouse click under this id; the loop must drop it,
    // or the log would hold another "began".
    loop.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    finger(SDL_FINGERDOWN, 41);
    finger(SDL_FINGERUP, 40);
    // Motion with no button held adds nothing to the log.
    loop.handle({.motion = {.type = SDL_MOUSEMOTION}});
    // Finger 40 has lifted and freed id 0, while finger 41 still holds 1, so the click gets 0.
    loop.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 9, .y = 9}});
    EXPECT_THAT(ground->log, ElementsAre("began 0 at 50,75", "began 1 at 50,75", "ended 0 at 50,75",
                                         testing::MatchesRegex("began 0 at (9|10),9[01]")));
}

TEST_F(Touching, AFingerOnAnEmptyBandReachesNothingBeyondTheDesignAreaAndTakesNoId) {
    const auto everywhere = scene->add(listenerOver({-100, -100, 400, 400}));
    // An area 80 wide in the middle of the window leaves bands of 60 on both sides, and the finger
    // at 50 falls in the left one. The listener reaches that far, so only the loop or the stage
    // can hold the touch back.
    stage().designSize = {80, 100};
    finger(SDL_FINGERDOWN, 40);
    stage().designSize = {200, 100};
    // Gets id 0, which shows that the finger in the band took none.
    finger(SDL_FINGERDOWN, 41);
    finger(SDL_FINGERUP, 40);
    EXPECT_THAT(everywhere->log, ElementsAre("began 0 at 50,75"));
}

TEST_F(Touching, LosingTheFocusOrTheForegroundCancelsTouches) {
    // Minimizing comes last because it stops the stage, which the check after the loop looks for.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        ground->log.clear();
        finger(SDL_FINGERDOWN, 1);
        window(change);
        finger(SDL_FINGERUP, 1);
        EXPECT_THAT(ground->log, ElementsAre("began 0 at 50,75", "cancelled 0 at 50,75"));
    }
    EXPECT_TRUE(stage().isStopped());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(stage().isStopped());
}

TEST_F(Touching, AMenuFollowsOneTouchAndFiresOnReleaseInside) {
    scene->add(Menu::create({MenuItem::create("up.png", "down.png", {50, 50}, [&] { ++fired; })}), 1);
    touch(began, {50, 50});
    EXPECT_THAT(shownImages(), ElementsAre("down.png"));
    touch(began, {50, 50}, 1);
    touch(ended, {50, 50}, 1);
    // Off the item, the picture goes back to the normal one, and the release there fires nothing.
    touch(moved, {90, 50});
    EXPECT_THAT(shownImages(), ElementsAre("up.png"));
    touch(ended, {90, 50});
    EXPECT_EQ(fired, 0);
    touch(began, {50, 50});
    // The picture of 20 by 20 around 50,50 ends at 60,60, so its very corner still counts as
    // inside.
    touch(ended, {60, 60});
    EXPECT_EQ(fired, 1);
}

TEST_F(Touching, AnItemThatIsHiddenOrDisabledNeitherTakesATouchNorFires) {
    const auto item = MenuItem::create("up.png", "down.png", {50, 50}, [&] { ++fired; });
    const auto menu = scene->add(Menu::create({item}), 1);
    // Each flag is turned off in the middle of a touch, which must then not fire, and a new touch
    // must pass through to the ground as "began" and "ended". The flag is set again for the next
    // round.
    for (bool* flag : {&item->visible, &item->enabled, &menu->visible, &menu->enabled}) {
        ground->log.clear();
        touch(began, {50, 50});
        *flag = false;
        touch(ended, {50, 50});
        EXPECT_THAT(ground->log, IsEmpty());
        touch(began, {50, 50});
        touch(ended, {50, 50});
        EXPECT_EQ(ground->log.size(), 2U);
        *flag = true;
    }
    EXPECT_EQ(fired, 0);
    EXPECT_THAT(shownImages(), ElementsAre("up.png"));
}

TEST_F(Touching, AToggleStepsThroughItsFaces) {
    // The faces have no place or callback of their own; the toggle supplies both.
    const auto face = [](const char* image) { return MenuItem::create(image, image, {}, {}); };
    scene->add(Menu::create({ToggleItem::create({face("up.png"), face("other.png")}, {50, 50}, [&] { ++fired; })}), 1);
    // The first tap steps to the second face, and the next one wraps round to the first.
    for (const auto* image : {"other.png", "up.png"}) {
        touch(began, {58, 42});
        touch(ended, {58, 42});
        EXPECT_THAT(shownImages(), ElementsAre(image));
    }
    EXPECT_EQ(fired, 2);
}

} // namespace
} // namespace engine
