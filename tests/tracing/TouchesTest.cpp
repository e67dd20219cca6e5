/*
 * Plays the tracing page with a simulated finger and checks what a player would see and hear:
 * dots, strokes, sparkles, balloons and the celebration. Each test drives one Tracer, whose waits
 * and frames move time on, then reads boxes, colours and sounds back. Many expected values hold at
 * one moment only, so a wait that is added or moved shifts the checks after it. Some tests call
 * takeEvents first, to drop the sounds made before the part they check.
 */
#include "Tracer.h"

#include "tracing/TraceDotList.h"

namespace app {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red{255, 36, 36}, orange{255, 130, 36}, pink{236, 0, 140};
/// On the tablet, below everything that the first two pages show.
constexpr Vec2 freeSpot{512, 20};

// The tags keep the order of the layer's children, not their own, which is why 1003 stands before
// 1002 in the lists expected below.
std::vector<int> shownDotTags(const Tracer& tracer) {
    std::vector<int> tags;
    for (const auto& node : tracer.childrenOf(Tracer::dotLayer))
        if (node.shown) tags.push_back(node.tag);
    return tags;
}

TEST(TracingTouches, DotsAreReachedInOrderAndALineAppearsWhenItsTurnComes) {
    const Scratch folder;
    // One line of two dots and one of three: dots[0] and dots[1] finish the first line, and
    // dots[2] begins the second.
    const auto list = TraceDotList::write({{{{100, 200}, {200, 200}}, {{100, 100}, {200, 100}, {300, 100}}}});
    Tracer tracer({.assets = assetsWith(folder, {{"trace2048.plist", list}})});
    const auto dots = tracer.dots();
    EXPECT_THAT(dots[0].box.centre(), IsAt({232, 464}));

    for (const int outOfTurn : {1, 2}) tracer.tap(dots[outOfTurn].box.centre());
    // This touch lands on the awaited dot but passes 1 as its second argument, and it must be
    // ignored like the two out of turn.
    tracer.down(dots[0].box.centre(), 1);
    EXPECT_THAT(tracer.heard(), IsEmpty());
    EXPECT_THAT(shownDotTags(tracer), ElementsAre(1001, 1003, 1002));

    tracer.tap(dots[0].box.centre());
    // Odd tags are base sprites. The single even tag goes with the awaited dot: 1002 gives way to
    // 1004, then to 1008 on the second line.
    EXPECT_THAT(shownDotTags(tracer), ElementsAre(1001, 1003, 1004));
    tracer.tap(dots[1].box.centre());
    EXPECT_THAT(shownDotTags(tracer), ElementsAre(1001, 1003, 1007, 1009, 1011, 1008));
    EXPECT_THAT(tracer.heard(), ElementsAre(note(0), note(1)));

    tracer.wait(0.5);
    EXPECT_NEAR(tracer.boxOf(1001).width, 160 * 0.635, 0.1) << "a reached dot rests";
    EXPECT_NEAR(tracer.boxOf(1007).width, 160 * 0.685, 0.5) << "the current dot pulses";
    EXPECT_NEAR(tracer.boxOf(1009).width, 160 * 0.475, 0.1);
}

TEST(TracingTouches, EveryStrokeTakesTheNextColourAndANewPageIsClean) {
    Tracer tracer;
    const auto nextInk = [&] {
        tracer.tap(freeSpot);
        tracer.wait(2);
        return tracer.colourAt(freeSpot);
    };
    EXPECT_EQ(nextInk(), red);
    tracer.openPage(2);
    EXPECT_NE(tracer.colourAt(freeSpot), red);
    EXPECT_EQ(nextInk(), orange);
    // The colours repeat after eight strokes: red, orange, five from this loop, pink, then red
    // again. The tap that opened page 2 used none up.
    for (int stroke = 3; stroke < 8; ++stroke) tracer.tap(freeSpot);
    EXPECT_EQ(nextInk(), pink);
    EXPECT_EQ(nextInk(), red);

    // No time passes after the last dot, so the next tap falls on the finished page before it
    // turns.
    tracer.tapAllDots();
    tracer.tap(freeSpot);
    EXPECT_EQ(tracer.colourAt(freeSpot), red) << "no stroke starts on a finished page";
}

TEST(TracingTouches, TheSparklesThickenOnlyAfterDrawingThroughADot) {
    Tracer tracer;
    const auto dots = tracer.dots();
    // Three seconds without moving let the number in the air level off before it is counted.
    const auto settledSparkles = [&] {
        tracer.wait(3);
        return Tracer::showers();
    };
    tracer.down(dots[0].box.centre());
    const int plain = settledSparkles();
    for (const float past : {0.0F, 10.0F}) tracer.move(dots[1].box.centre() + Vec2(past, 0));
    // A timer runs at most once a frame, so fifty a second become sixty.
    EXPECT_GT(settledSparkles(), plain + 3);
    // A new stroke must start at the plain rate, even though the one before it had thickened.
    tracer.up(freeSpot);
    tracer.down(freeSpot);
    EXPECT_NEAR(settledSparkles(), plain, 3);
}

TEST(TracingTouches, ACancelledTouchEndsTheStrokeAndPopsNothing) {
    Tracer tracer;
    const Vec2 balloon = tracer.boxOf(1101).centre();
    tracer.down(balloon);
    tracer.wait(3);
    EXPECT_GT(Tracer::showers(), 0);
    // Lifting the finger over a balloon pops it, as the next test shows; a cancel at the same
    // point must only end the stroke.
    tracer.cancel(balloon);
    tracer.wait(3);
    EXPECT_EQ(Tracer::showers(), 0);
    EXPECT_THAT(tracer.heard(), IsEmpty());
}

TEST(TracingTouches, ABalloonWobblesFliesOffAndComesBack) {
    Tracer tracer;
    tracer.openPage(10);
    tracer.takeEvents();
    const Rect home = tracer.boxOf(1104);
    tracer.down(home.centre());
    tracer.wait(0.05);
    EXPECT_NEAR(tracer.boxOf(1104).width, home.width * 1.16, 0.1);
    tracer.up(home.centre());
    tracer.wait(0.75);
    EXPECT_THAT(tracer.boxOf(1104).centre(), IsAt(home.centre() + Vec2(0, 800)));

    // This is 0.75 + 0.35 = 1.1 s after the release. The one sound heard below is the pop from
    // that release, so the tap at half size adds none.
    tracer.wait(0.35);
    EXPECT_NEAR(tracer.boxOf(1104).width, home.width / 2, 0.1);
    tracer.tap(home.centre());
    EXPECT_THAT(tracer.heard(), ElementsAre("effect05.mp3")) << "it cannot be popped while it grows";
    tracer.wait(0.1);
    tracer.tap(home.centre());
    EXPECT_THAT(tracer.heard(), ElementsAre("effect05.mp3"));
}

TEST(TracingCelebration, AFingerDownWhenThePageTurnsActsOnNothingOfTheNext) {
    Tracer tracer;
    auto dots = tracer.dots();
    const Vec2 last = dots.back().box.centre();
    dots.pop_back();
    for (const auto& dot : dots) tracer.tap(dot.box.centre());
    // The finger lands 60 above the last dot and slides onto it, so the page is finished while the
    // finger is still held down.
    tracer.down(last + Vec2(0, 60));
    tracer.move(last);
    ASSERT_TRUE(tracer.waitUntil([&] { return tracer.page() == 2; }, 8));

    const Vec2 firstDot = tracer.dots().front().box.centre();
    const Color before = tracer.colourAt(freeSpot);
    const Rect balloon = tracer.boxOf(1101);
    tracer.takeEvents();
    // The held finger crosses a dot, blank paper and a balloon of page 2, with a frame at each
    // point so that the scene can react.
    for (const Vec2 point : Hand(Hand::slow, 0, 1).follow({last, firstDot, freeSpot, balloon.centre()})) {
        tracer.move(point);
        tracer.frame();
    }
    tracer.up(balloon.centre());
    tracer.wait(1);
    EXPECT_THAT(tracer.heard(), IsEmpty()) << "no dot is reached and no balloon pops";
    EXPECT_EQ(tracer.colourAt(freeSpot), before);
    EXPECT_EQ(tracer.boxOf(1101), balloon);
}

TEST(TracingCelebration, SweepsBackOverLinesOfAnyLengthThenBurstsAndTurnsThePage) {
    const Scratch folder;
    const auto list = TraceDotList::write({{{{100, 200}}, {{100, 100}, {200, 100}}}});
    Tracer tracer({.assets = assetsWith(folder, {{"trace2048.plist", list}})});
    const Rect balloon = tracer.boxOf(1104);
    tracer.tapAllDots();
    tracer.takeEvents();
    const double finished = tracer.time();

    tracer.wait(0.5);
    EXPECT_NEAR(tracer.boxOf(1104).width, balloon.width * 1.12, 0.1);
    tracer.tap(balloon.centre());
    tracer.wait(0.3);
    const auto dots = tracer.dots();
    EXPECT_EQ(dots[2].opacity, 0);
    EXPECT_LT(dots[1].opacity, dots[0].opacity);
    tracer.wait(0.8);
    EXPECT_EQ(Tracer::showers(), 3);
    tracer.wait(3);

    // FieldsAre matches by position, so the event type must keep exactly three fields: time, kind
    // and name.
    const auto sound = [&](const std::string& name, double time) {
        return testing::FieldsAre(testing::DoubleNear(finished + time, 0.02), "effect", name);
    };
    auto events = tracer.takeEvents();
    std::erase_if(events, [](const auto& event) { return event.kind == "music"; });
    // The notes run back from the last dot, 0.15 s apart, and the burst sounds one second after
    // the final note. The three showers were counted at 0.5 + 0.3 + 0.8 = 1.6 s, just after it.
    // The balloon tapped at 0.5 s adds no effect to this list.
    EXPECT_THAT(events, ElementsAre(sound(note(2), 0.25), sound(note(1), 0.4), sound(note(0), 0.55),
                                    sound("btnok.mp3", 1.55), sound("btnchoose.mp3", 4.15)));
}

TEST(TracingCelebration, AThumbnailAtAnyMomentLeavesNothingOfIt) {
    Tracer tracer;
    // When the sweep plays its final note: 0.1 + 0.15 * 3 = 0.55 s for the three dots above. The
    // moments below fall before the first note, amid the sweep, in the pause after it and just
    // after the burst.
    const double sweep = 0.1 + 0.15 * static_cast<double>(tracer.dots().size());
    for (const double moment : {0.05, sweep / 2, sweep + 0.5, sweep + 1.1}) {
        SCOPED_TRACE(moment);
        tracer.openPage(1);
        tracer.tapAllDots();
        tracer.wait(moment);
        tracer.openPage(5);
        EXPECT_EQ(Tracer::showers(), 0);

        tracer.takeEvents();
        const Rect balloon = tracer.boxOf(1101);
        tracer.wait(8);
        EXPECT_EQ(tracer.page(), 5);
        EXPECT_EQ(tracer.boxOf(1101), balloon);
        EXPECT_THAT(tracer.dots(), testing::Each(testing::Field(&drive::NodeView::opacity, 255)));
        tracer.tap(tracer.dots().front().box.centre());
        EXPECT_THAT(tracer.heard(), ElementsAre(note(0)));
    }
}

} // namespace
} // namespace app
