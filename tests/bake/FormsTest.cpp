/*
 * Checks the path from written stroke sources to checkpoints: Forms reads the source and sets
 * characters side by side, placeCheckpoints puts centres along the resampled strokes, and
 * checkCheckpoints refuses a layout outside the tolerances. Faults are expected as exceptions
 * whose text names the cause.
 */
#include "bake/glyphs/Checkpoints.h"
#include "bake/glyphs/Marks.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using engine::Vec2;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each character is moved so that its leftmost point meets the pen. In style 1, Ñ spans x from 10
// to 30, so it is set from 0 to 20; after the gap of 3, the 7 starts at 23 and its 9 lands on 27.
// In style 2 Ñ has no width, so the 7 starts at 3. The 7 is written without a style and serves
// both.
TEST(Forms, SetsCharactersSideBySideInTheirStyle) {
    const Forms forms("# two ways\nÑ/1  10 0  30 100 | 20 -20\nÑ/2  10 0  10 100\n7  5 0  9 0");
    EXPECT_EQ(forms.set("Ñ7", 1, 3), (Form{{{0, 0}, {20, 100}}, {{10, -20}}, {{23, 0}, {27, 0}}}));
    EXPECT_EQ(forms.set("Ñ7", 2, 3), (Form{{{0, 0}, {0, 100}}, {{3, 0}, {7, 0}}}));
}

TEST(Forms, NamesWhatIsWrongWithASource) {
    for (const auto& fault : {std::pair{"B 0 0  5", "line 2: a number is missing"},
                              {"B 0 0 |", "line 2: a stroke is empty"},
                              {"B curve 1 1 2 2 3 3", "line 2: a curve needs a point"},
                              {"B 0 0  bend 1", "line 2"},
                              {"A 1 1", "line 2: A is given twice"},
                              {"C 1 1", "no form for 'B'"}})
        EXPECT_THAT([&] { Forms(std::string("A 0 0\n") + fault.first).set("B", 1, 0); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
}

// The second bar lies exactly on the first, whose checkpoints already take up its length.
TEST(Checkpoints, RefuseAStrokeThatOnlyRetracesAnEarlierOne) {
    const auto bar = resampled({{0, 0}, {400, 0}}, pointSpacing);
    EXPECT_THAT(
        [&] {
            placeCheckpoints({bar, bar}, {0, 0}, {42, 90}, tolerances);
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("no room")));
}

TEST(Checkpoints, AFormThatBreaksAToleranceDoesNotBake) {
    constexpr Vec2 box{42, 90};
    const auto bar = resampled({{0, 0}, {400, 0}}, pointSpacing);
    const auto below = resampled({{0, 100}, {400, 100}}, pointSpacing);
    for (const auto& [form, centres, fault] : {
             std::tuple{Form{bar}, std::vector<Vec2>{{30, 0}, {370, 0}}, ""},
             {Form{bar}, {{30, 0}, {420, 0}}, "stops 20 short"},
             {Form{bar, below}, {{30, 0}, {370, 0}, {30, 60}, {370, 100}}, "earlier part"},
             {Form{bar, {{200, 150}}}, {{30, 0}, {370, 0}, {200, 150}}, ""},
             {Form{bar, {{200, 150}}}, {{30, 0}, {370, 0}, {205, 150}}, "its dot"},
             {Form{bar, below}, {{30, 0}, {370, 0}}, "no checkpoint"},
         }) {
        const auto check = [&] { checkCheckpoints(form, centres, box, dotReach); };
        // An empty fault text marks a layout that must pass.
        if (*fault)
            EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr(fault))) << fault;
        else
            EXPECT_NO_THROW(check());
    }
}

TEST(Checkpoints, KeepTheTolerancesAndTellTheDirectionOfEachLeg) {
    constexpr Vec2 box{42, 90};
    // A V, which the other style writes as two strokes that meet at the foot.
    const auto vee = resampled({{0, 0}, {140, 300}, {280, 0}}, pointSpacing);
    const Form otherStyle{resampled({{0, 0}, {140, 300}}, pointSpacing),
                          resampled({{280, 0}, {140, 300}}, pointSpacing)};
    const auto centres = placeCheckpoints({vee}, {0}, box, tolerances, otherStyle);
    EXPECT_NO_THROW(checkCheckpoints({vee}, centres, box, dotReach));
    // The legs meet at x = 140, so a centre beyond 140 + 42 = 182 is a full box width into the
    // second leg and cannot be the one at the foot.
    EXPECT_GE(std::ranges::count_if(centres, [](Vec2 centre) { return centre.x > 140 + box.x; }), 2)
        << "two on the second leg";
}

} // namespace
} // namespace bake
