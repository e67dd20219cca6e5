/*
 * Draws with simulated fingers on a writing page and reads back the ink, the sparkles and the
 * sounds. Scribbler opens the page of a narrow letter, which leaves room to draw beside it. The
 * last test needs no canvas and adds star bursts straight to the scene.
 */
#include "Pupil.h"
#include "letterwriting/StarBurst.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

constexpr Color yellow{255, 255, 36};
/// Clear of the letter I, its checkpoints, the column and the buttons.
constexpr Vec2 spot{760, 100};

/// On the writing page of a narrow letter.
struct Scribbler : Pupil {
    explicit Scribbler(const Launch& launch = {}) : Pupil(launch) { open(capitalTag + 8); }

    void dragTo(Vec2 point, int finger = 0) {
        // calcSmoothPoints ends halfway to the newest point, so one long move would be inked for
        // half its length. The second move, 2 further on, brings the curve up to the point itself.
        for (const float beyond : {0, 2}) move(point + beyond, finger);
        wait(0.1);
    }
    static std::size_t sparkles() { return nodesOfType<Particles>().size(); }
};

ON_EVERY_SCREEN(StrokeCanvases);

TEST_P(StrokeCanvases, AQuickStrokeIsUnbrokenAndLiesUnderTheFinger) {
    Scribbler child({.platform = GetParam()});
    child.down(spot);
    EXPECT_EQ(child.inkAt(spot + Vec2(-27, 0)), yellow);
    // The corner is about 38 from the centre, while the inked point above is 27 from it, so the
    // dot is round rather than square.
    EXPECT_EQ(child.inkAt(spot + Vec2(27, 27)), transparent);
    child.dragTo(spot + Vec2(0, 400));
    for (float y = 0; y <= 400; y += 5) {
        EXPECT_EQ(child.inkAt(spot + Vec2(22, y)), yellow) << y;
        EXPECT_EQ(child.inkAt(spot + Vec2(40, y)), transparent) << y;
    }
}

TEST(StrokeCanvas, AFingerBeyondTheTopEdgeLeavesNoInkBelowIt) {
    Scribbler child;
    child.down({760, 700});
    for (const Vec2 point : {Vec2(760, 868), Vec2(300, 868)}) child.dragTo(point);
    EXPECT_EQ(child.inkAt({760, 767}), yellow);
    // The finger travels at y 868, which is 100 above the top edge at 768. This point is 100 below
    // the edge, where a path mirrored at the edge would leave its ink.
    EXPECT_EQ(child.inkAt({500, 668}), transparent);
}

TEST(StrokeCanvas, ASecondFingerNeitherDrawsNorEndsTheStroke) {
    Scribbler child;
    child.down(spot);
    child.down({300, 100}, 1);
    child.dragTo({300, 200}, 1);
    child.up({300, 200}, 1);
    child.dragTo(spot + Vec2(0, 200));
    EXPECT_EQ(child.inkAt({300, 100}), transparent);
    EXPECT_EQ(child.inkAt(spot + Vec2(0, 150)), yellow);
}

TEST(StrokeCanvas, SparklesFollowTheFingerUntilItsStrokeEndsInAnyWay) {
    const std::function<void(Scribbler&)> endings[]{
        [](auto& child) { child.up(spot); },
        [](auto& child) { child.cancel(child.box(803).centre()); },
        [](auto& child) { child.background(), child.foreground(); },
    };
    // One player goes through all the endings, so sparkles left over from one would also spoil the
    // count of 10 in the next round.
    Scribbler child;
    for (const auto& end : endings) {
        child.down(spot);
        child.wait(0.2);
        EXPECT_EQ(child.sparkles(), 10);
        end(child);
        child.expectCues(1, {});
        EXPECT_EQ(child.sparkles(), 0);
    }
}

TEST(StrokeCanvas, AFingerHeldWhileThePageClosesLeavesNothingOnTheNext) {
    Scribbler child;
    const Vec2 back = child.imageNode("btnback2048.png").box.centre();
    child.down(spot);
    child.move(spot + 50.0F);
    // Finger 0 stays down throughout, so the stroke gets no lift of its own and has to end with
    // the page.
    child.down(back, 1);
    child.up(back, 1);
    child.wait(1);
    EXPECT_TRUE(child.isClean());
    EXPECT_EQ(child.sparkles(), 0);
}

TEST(StarBurst, TakesItsSizeFromItsKindAndRemovesItself) {
    Pupil child;
    for (const auto& [kind, size, variance] :
         {std::tuple{1, 20, 700}, {4, 0, 250}, {0, 30, 800}, {5, 30, 800}, {-1, 30, 800}}) {
        StarBurst::ofKind(kind).addTo(*stage().scene(), spot, 1);
        child.wait(0.2);
        // The reference is good only until the wait(2) below, during which the node leaves the
        // scene.
        const Particles& stars = *child.nodesOfType<Particles>().at(0);
        EXPECT_THAT(std::pair(stars.settings.startSize, stars.settings.speedVariance), Pair(size, variance));
        EXPECT_GT(stars.aliveCount(), 0);
        child.wait(2);
        EXPECT_THAT(child.nodesOfType<Particles>(), IsEmpty());
    }
}

} // namespace
} // namespace app
