/*
 * Checks how actions and timers use up time, and what happens when a callback stops, starts or
 * removes something while they run. A test gives work to a node, advances by frames of a sixtieth
 * of a second, and compares positions or the count of calls with values worked out by hand. Time
 * passes only through frames(), so the results do not depend on the real clock.
 */
#include "Rig.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;

struct Time : Rig {
    Ref<Node> node = scene->add(Node::create());
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Time, RelativeMovesAddUp) {
    node->run(moveBy(0.5F, {-350, 0}));
    frames(10);
    node->run(moveBy(0.5F, {350, 0}));
    frames(20);
    // The first move is complete and the second has run 20 of its 30 frames: -350 + 233.3 is
    // -116.7.
    EXPECT_THAT(node->position, IsAt({-350 + 350 * 20 / 30.0F, 0}));
    frames(10);
    EXPECT_THAT(node->position, IsAt({0, 0}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, ToActionsStartFromTheValueAtTheirOwnStart) {
    node->run(sequence(delay(0.5F), together(moveTo(1, {100, 0}), scaleTo(0.5F, {3, 5}), fadeOut(1), rotateTo(1, 0))));
    // Set during the delay, so the actions after it must start from these values and not from
    // those at run().
    node->position = {50, 20};
    node->opacity = 100;
    node->rotation = 40;
    frames(60);
    // Half a second past the delay, the actions of one second are halfway: 50,20 to 100,0 gives
    // 75,10.
    EXPECT_THAT(node->position, IsAt({75, 10}));
    EXPECT_THAT(node->scale, IsAt({3, 5}));
    EXPECT_EQ(node->opacity, 50);
    EXPECT_NEAR(node->rotation, 20, 0.01);
}

TEST_F(Time, ABezierPathBendsTowardsItsControlPoints) {
    node->run(bezierTo(1, {0, 80}, {80, 80}, {80, 0}));
    frames(30);
    // At the middle the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 30 + 10 and y is 30 + 30.
    EXPECT_THAT(node->position, IsAt({40, 60}));
}

TEST_F(Time, LeftOverTimeCarriesSoThatLongLoopsDoNotDrift) {
    node->run(repeatForever(sequence(together(delay(0.013F), delay(0.005F)), delay(0.012F), call(count))));
    // A round takes 0.013 + 0.012 = 0.025 seconds, so 100 seconds hold 4000. The frame beyond 6000
    // keeps the last round clear of rounding.
    frames(6001);
    EXPECT_EQ(calls, 4000);
}

TEST_F(Time, ActionsOfNoDurationHappenAtTheirStepAndCannotSpinForEver) {
    node->run(sequence(moveBy(0, {-40, 0}), call(count)));
    // A loop that takes no time goes round once a frame; with the call above that makes 2.
    node->run(repeatForever(call(count)));
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_THAT(node->position, IsAt({-40, 0}));
    EXPECT_EQ(calls, 2);
}

TEST_F(Time, TimersKeepTheirRhythmAndSchedulingAgainOnlyChangesTheInterval) {
    node->schedule("tick", 0.02F, count);
    frames(60);
    // One second holds 50 intervals of 0.02. Counting each interval afresh from the frame it fired
    // in would give only 30.
    EXPECT_EQ(calls, 50);

    node->schedule("tick", 1, count);
    frames(30);
    // Halfway through the interval; were the timer to start over here, it would not fire within
    // the next 30 frames.
    node->schedule("tick", 1, count);
    frames(30);
    EXPECT_EQ(calls, 51);

    node->unschedule("tick");
    node->scheduleAfter("late", 3, 0.5F, count);
    frames(179);
    EXPECT_EQ(calls, 51);
    // 210 frames are 3.5 seconds: one call at 3 and one at 3.5.
    frames(31);
    EXPECT_EQ(calls, 53);
}

TEST_F(Time, WhatACallbackStartsWaitsForTheNextFrameAndWhatItStopsDoesNotRun) {
    node->scheduleOnce("first", 0, [&] {
        node->unschedule("second");
        // Takes the name of the timer that is just running, whose own end must not remove the new
        // one.
        node->scheduleOnce("first", 0, count);
    });
    node->scheduleOnce("second", 0, count);
    frames(1);
    EXPECT_EQ(calls, 0);
    frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, TasksWaitForTheStageAndDieWithTheirNode) {
    const auto layer = Node::create();
    const auto inner = layer->add(Node::create());
    inner->run(repeatForever(sequence(delay(0.1F), call(count))));
    inner->schedule("tick", 0.1F, count);
    frames(60);
    scene->add(layer);
    frames(6);
    // One call from the action and one from the timer; the 60 frames off the stage counted for
    // neither.
    EXPECT_EQ(calls, 2);
    layer->remove();
    scene->add(layer);
    frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(Time, APausedNodeHoldsWhatRunsInItAndLetsItGoOnWhereItStood) {
    const auto inner = node->add(Node::create());
    inner->run(moveBy(1, {60, 0}));
    inner->schedule("tick", 0.25F, count);
    const auto beside = scene->add(Node::create());
    beside->run(moveBy(1, {60, 0}));
    frames(30);
    node->paused = true;
    frames(120);
    EXPECT_THAT(inner->position, IsAt({30, 0}));
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(beside->position, IsAt({60, 0})) << "only what lies in the paused node waits";
    node->paused = false;
    frames(30);
    EXPECT_THAT(inner->position, IsAt({60, 0}));
    EXPECT_EQ(calls, 4);
}

TEST_F(Time, NothingIsFreedUnderARunningHandler) {
    const std::weak_ptr<Node> watched = node;
    node->add(Node::create())
        ->run(sequence(call([&] {
                           scene->removeChildren();
                           EXPECT_FALSE(watched.expired());
                       }),
                       call(count)));
    // From here the scene keeps the node, so removing it in the handler would free it at once if
    // nothing held it during the step.
    node.reset();
    frames(1);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(calls, 0);
}

TEST_F(Time, TheOldSceneIsGoneBeforeTheNewOnesFirstStep) {
    const std::weak_ptr<Node> old = scene;
    std::vector<bool> oldIsGone;
    const auto look = call([&] { oldIsGone.push_back(old.expired()); });
    auto next = Node::create();
    next->run(look);
    // The action holds its own scene, which must not keep it alive.
    scene->run(sequence(call([next, held = scene] { stage().replaceScene(next); }), look, delay(9)));
    scene.reset();
    frames(2);
    // The old scene's own sequence looks first, while it still runs; the new scene looks in the
    // next frame.
    EXPECT_THAT(oldIsGone, ElementsAre(false, true));
    EXPECT_EQ(stage().scene(), next.get());
}

} // namespace
} // namespace engine
