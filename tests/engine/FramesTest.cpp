/*
 * Checks which frames lead to a drawing: none while the picture stands still, one after a visible
 * change, each one while particles or a scene transition last, and one after certain window
 * events. A test makes its change and calls frame(), which advances the engine by one step and
 * tells whether that step was drawn. The changes in one test share the same scene, so each must be
 * settled before the next is judged.
 */
#include "Rig.h"

#include "engine/FrameLoop.h"
#include "support/Limits.h"

#include <SDL.h>

namespace engine {
namespace {

/// Frames as the frame loop runs them: the window is drawn only when its picture has changed.
struct Frames : Rig {
    Ref<Sprite> square = scene->add(block(red, {20, 20, 20, 20}));

    // Uses up the drawing that a new scene calls for; without it the first frame() of the still
    // scene would count as drawn.
    Frames() { engine.draw(); }

    /// Runs a frame and draws it as the frame loop does.
    bool frame() {
        frames(1);
        return support::drawAsTheFrameLoopDoes();
    }
    Image window() { return renderer().readWindow(engine.window->size()); }
};

TEST_F(Frames, AStillSceneIsNotDrawnAgainThoughItsTimersAndActionsRun) {
    int ticks = 0;
    square->schedule("tick", 0, [&] { ++ticks; });
    // A move by nothing keeps an action running without changing the position.
    square->run(repeatForever(moveBy(0.5F, {0, 0})));
    // The block spans x from -60 to -20 and moves only upwards, so it never reaches the window's
    // left edge at 0.
    scene->add(block(green, {-60, 0, 40, 40}))->run(repeatForever(moveBy(1, {0, 30}))); // Beside the window.
    int drawn = 0;
    for (int i = 0; i < 30; ++i) drawn += frame();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(ticks, 30);
}

TEST_F(Frames, EveryChangeThatCanBeSeenIsDrawnInItsFrame) {
    putBaked("fonts/kgb.ttf", "font.ttf");
    put("blue.png", Image(20, 20, blue).encode());
    const TextStyle style{"font.ttf", 30, white, black, 2};
    const auto label = [&](const std::string& text) {
        // Each label is added under the number 1, so a call replaces the label before it; the
        // first call finds none.
        scene->removeChild(1);
        scene->add(Label::create(text, style, {150, 50}), 0, 1);
    };
    const auto canvas = scene->add(RenderTexture::create(20, 20));
    canvas->position = {100, 80};
    // Overlaps the square, so that putting it behind changes which of the two shows there.
    const auto cover = scene->add(block(green, {30, 30, 20, 20}));
    const Rect spot{5, 5, 10, 10};

    // The order matters, as the changes build on each other: "shown" needs "hidden" before it, and
    // the second paint differs from the first only in colour.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"moved by a pixel", [&] { square->position.x += 1; }},
        {"turned", [&] { square->rotation = 10; }},
        {"scaled", [&] { square->scale.y = 1.2F; }},
        {"anchored elsewhere", [&] { square->anchor = Vec2(0); }},
        {"faded", [&] { square->opacity = 200; }},
        {"hidden", [&] { square->visible = false; }},
        {"shown", [&] { square->visible = true; }},
        {"covered", [&] { square->covered = true; }},
        {"uncovered", [&] { square->covered = false; }},
        {"put behind", [&] { cover->setZ(-1); }},
        {"another picture", [&] { square->setImage("blue.png"); }},
        {"a label added", [&] { label("n"); }},
        {"its text changed to one of that size", [&] { label("u"); }},
        {"a render texture drawn into", [&] { canvas->paint(*block(red, spot)); }},
        {"drawn into again in the same place", [&] { canvas->paint(*block(blue, spot)); }},
        {"a render texture cleared", [&] { canvas->clear(white); }},
        {"a node removed", [&] { cover->remove(); }},
        {"another backdrop", [&] { stage().backdrop = Color(0, 0, 80); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(frame()) << change;
        // Nothing has changed since the last drawing. A drawing left over here would let the next
        // change pass without being noticed.
        EXPECT_FALSE(frame()) << "after " << change;
    }
}

TEST_F(Frames, ParticlesAndTransitionsAreDrawnInEveryFrameWhileTheyLast) {
    put("dot.png", Image(4, 4, white).encode());
    put("burst.plist", "<plist><dict><key>image</key><string>dot.png</string><key>count</key><integer>5</integer>"
                       "<key>duration</key><real>0.1</real><key>life</key><real>0.3</real>"
                       "<key>speed</key><real>100</real></dict></plist>");
    const auto burst = scene->add(Particles::create("burst.plist", {100, 50}));
    int drawn = 0, frames = 0;
    // The burst leaves the scene by itself, which ends the loop; the reference held here keeps it
    // valid to ask for its parent.
    for (; burst->parent(); ++frames) drawn += frame();
    EXPECT_EQ(drawn, frames);

    stage().replaceScene(Node::create(), TransitionKind::verticalFlip, 0.3F);
    for (drawn = 0, frames = 0; frames == 0 || stage().transition(); ++frames) drawn += frame();
    // 0.3 seconds at 60 frames a second are 18 frames.
    EXPECT_GE(frames, 18);
    EXPECT_EQ(drawn, frames);
}

class NoApplication : public Application {
    bool onLaunch() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    ContextAttributes contextAttributes() const override { return {}; }
};

TEST_F(Frames, AWindowThatWasExposedResizedOrRestoredIsDrawnAgain) {
    NoApplication application;
    FrameLoop loop(engine, application);
    for (const auto change : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        // The scene stays as it is, so only the event can cause the drawing.
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
        loop.handle(event);
        EXPECT_TRUE(frame()) << change;
        EXPECT_FALSE(frame()) << change;
    }
}

} // namespace
} // namespace engine
