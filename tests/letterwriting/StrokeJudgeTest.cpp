/*
 * Sends strokes along one line through StrokeJudge and compares its verdict and state with a
 * table. A stroke goes through strokeStart, strokePoint and touchEnd in that order. The judge
 * keeps its progress between strokes, so a case may spread the checkpoints over several of them.
 */
#include "letterwriting/StrokeJudge.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Verdict = StrokeJudge::Verdict;

/// Along the x axis; the last two overlap from 45 to 50.
const std::vector<engine::Rect> boxes{{0, 0, 10, 10}, {40, 0, 10, 10}, {45, 0, 20, 10}};
// 47 lies in the second and the third box at once, while 42 and 60 lie in one box each.
constexpr float first = 5, second = 42, both = 47, third = 60, nowhere = 25;

/// Comes down at the first x, passes those between, and lifts at the last.
Verdict stroke(StrokeJudge& judge, const std::vector<float>& xs) {
    // The list must not be empty. A single x is a tap: the loop is skipped, and the stroke starts
    // and ends at the same place.
    judge.strokeStart({xs.front(), 5});
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) judge.strokePoint({xs[i], 5});
    // Gives the verdict of the lift alone, so a wrong order found at a point on the way shows up
    // as none here, with wrongOrder() set.
    return judge.touchEnd({xs.back(), 5});
}

TEST(StrokeJudge, FollowsTheOrderOfTheCheckpoints) {
    const struct {
        const char* what;
        std::vector<std::vector<float>> strokes;
        Verdict lastVerdict;
        int next;
        bool wrongOrder;
    } cases[]{
        {"one stroke", {{first, second, third, nowhere}}, Verdict::success, 4, false},
        {"completed by the lifting point", {{first, second, third}}, Verdict::success, 4, false},
        {"taps", {{first}, {second}, {third}}, Verdict::success, 4, false},
        {"on the edges", {{10, 40, 65}}, Verdict::success, 4, false},
        {"back over a passed one", {{first, second, first, both}}, Verdict::success, 4, false},
        {"more strokes after the last", {{first, second, third}, {both, first}}, Verdict::success, 4, false},
        {"unfinished", {{first, second, nowhere}}, Verdict::none, 3, false},
        {"only coming down on a later one", {{third, nowhere}}, Verdict::none, 1, false},
        {"lifted on a later one", {{first, third}}, Verdict::failure, 2, true},
        {"in the expected and a later one at once", {{first, both}}, Verdict::failure, 2, true},
        {"a wrong order on the way is final, and reported once",
         {{first, third, second, third}},
         Verdict::none,
         2,
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        StrokeJudge judge(boxes);
        auto verdict = Verdict::none;
        for (const auto& xs : each.strokes) verdict = stroke(judge, xs);
        EXPECT_EQ(verdict, each.lastVerdict);
        // Counts from 1, so 4 means that all three have been passed. After a wrong order it stays
        // where it was: first then third leaves it at 2.
        EXPECT_EQ(judge.nextCheckpoint(), each.next);
        EXPECT_EQ(judge.wrongOrder(), each.wrongOrder);
        EXPECT_EQ(judge.complete(), verdict == Verdict::success);
    }
}

TEST(StrokeJudge, NeverSucceedsWithoutCheckpoints) {
    // With no boxes there is nothing left to pass from the very start, and that must not count as
    // complete.
    StrokeJudge judge;
    EXPECT_EQ(stroke(judge, {first, second, third}), Verdict::none);
    EXPECT_FALSE(judge.complete());
}

} // namespace
} // namespace app
