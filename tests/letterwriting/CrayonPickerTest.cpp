/*
 * Plays through the crayon picker on a writing page: open it, tap a crayon, then look at the
 * sounds, the places of the nodes and the ink of later taps. Cues are timed from the latest
 * action, so takeEvents has to drop the earlier sounds first.
 */
#include "Pupil.h"

namespace app {
namespace {

using namespace support;
using namespace testing;

constexpr Color yellow{255, 255, 36}, blue{18, 102, 255};
constexpr Vec2 spot{800, 100};
constexpr int caseTag = 1101, yellowTag = 1113, blueTag = 1115, violetTag = 1117;

void tapCrayon(Pupil& child, int tag) {
    child.tap(child.box(tag).centre() - Vec2(60, 0));
}

TEST(CrayonPicker, ANewCrayonSticksOutColoursLaterStrokesAndIsKept) {
    const Scratch data;
    const Launch launch{.platform = platform960, .data = data.path()};
    {
        // The inner block ends this player before the next one launches on the same data
        // directory, so the blue ink at the end must come from what was kept.
        Pupil child(launch);
        child.open(capitalTag);
        child.tap(spot);
        child.press("btncrayon");
        child.wait(0.6);
        EXPECT_THAT(child.box(caseTag).centre(), IsAt({786, 374}));
        EXPECT_THAT(child.box(yellowTag).centre(), IsAt({760, 472}));
        tapCrayon(child, yellowTag);
        child.tap({480, 60});
        // With the picker still open the tap leaves no ink; the same tap inks blue below, once the
        // picker has gone.
        EXPECT_EQ(child.inkAt({480, 60}), transparent);
        child.takeEvents();
        tapCrayon(child, blueTag);
        child.expectCues(1.6, {{"selectcolor.mp3", 0}, {"button.mp3", 1}});
        EXPECT_NEAR(child.box(blueTag).x, child.box(yellowTag).x - 40, 0.01);
        const auto picker = child.childrenOf(1100);
        // Finding the case among the children keeps the loop below from passing on an empty list.
        EXPECT_THAT(picker, Contains(Field(&drive::NodeView::tag, caseTag)));
        for (const auto& node : picker) EXPECT_GE(node.box.x, 960) << node.image;
        child.tap({480, 60});
        EXPECT_EQ(child.inkAt({480, 60}), blue);
        EXPECT_EQ(child.inkAt(spot), yellow);
    }
    Pupil child(launch);
    child.open(capitalTag);
    child.tap(spot);
    EXPECT_EQ(child.inkAt(spot), blue);
}

TEST(CrayonPicker, ClosesOnceASecondAfterTheLastChoiceUnlessItHasBeenClosed) {
    const struct {
        std::function<void(Pupil&)> next;
        std::vector<Cue> cues;
    } cases[]{{[](Pupil& child) { tapCrayon(child, violetTag); }, {{"selectcolor.mp3", 0}, {"button.mp3", 1}}},
              {[](Pupil& child) { child.press("btncrayon"); }, {{"button.mp3", 0}}},
              {[](Pupil& child) { child.press("btnback"); }, {{"button.mp3", 0}}}};
    for (const auto& [next, cues] : cases) {
        Pupil child;
        child.open(capitalTag);
        child.press("btncrayon");
        child.wait(0.6);
        tapCrayon(child, blueTag);
        // Half of the one-second countdown has gone. A countdown left over from the blue crayon
        // would add a button.mp3 at about 0.5 s, which none of the cue lists has.
        child.wait(0.5);
        child.takeEvents();
        next(child);
        child.expectCues(3, cues);
        EXPECT_TRUE(!child.tagged(caseTag) || child.box(caseTag).x >= 1024);
    }
}

} // namespace
} // namespace app
