/*
 * Checks how a written line becomes dots, arrows and a path, and which sources are refused when
 * the dot list is made. The refusals use a complete set of eleven pictures in which the eighth
 * alone varies, so a failure comes from that one.
 */
#include "bake/tracing/TracingRecipe.h"

#include "support/Player.h"

namespace {

using engine::Vec2;
using support::IsNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Eleven plain lines, but for picture 8, which follows picture 7 on its page.
std::string sourceWith(const std::string& eighth) {
    std::string source = eighth + "\n";
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}) source += fmt::format("{}  0 0  300 0\n", number);
    return source;
}

TEST(TraceLine, HasDotsOnItsEndsAndCornersAndEvenlyBetween) {
    // The point at 100 lies on a straight run and gets no dot; the leg of 300 is halved at 150,
    // while the leg of 90 gets none between its ends. The repeated point adds no dot either.
    const bake::TraceLine line({{0, 0}, {100, 0}, {300, 0}, {300, 0}, {300, 90}});
    const auto at = [](float x, float y) { return IsNear(Vec2(x, y), 0.5F); };
    EXPECT_THAT(line.dots, testing::ElementsAre(at(0, 0), at(150, 0), at(300, 0), at(300, 90)));
    ASSERT_EQ(line.arrows.size(), 3U);
    EXPECT_THAT(line.arrows.back()[1], at(300, 50)) << "the tip points along the line";
    EXPECT_THAT(line.path.back(), at(300, 136));
}

// The lines of a page need equally many dots, because displaySequence numbers its slots by
// multiplying.
TEST(TracingRecipe, RefusesLinesThatTheSceneCouldNotUse) {
    const auto bakeList = [](const std::string& eighth) {
        return bake::dotList(bake::readTraceLines(sourceWith(eighth)), app::platform960);
    };
    EXPECT_NO_THROW(bakeList("8  0 0  400 0"));
    for (const auto& [eighth, reason] : std::map<std::string, std::string>{
             {"8  0 0  100 0", "page 7: a line has fewer dots"},
             {"8  0 0", "picture 8: there is no room"},
             {"8  0 0  300 0 | 0 50  300 50", "picture 8: it must be one stroke"},
             {"", "picture 8: there is no form"},
         })
        EXPECT_THAT([&] { bakeList(eighth); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

} // namespace
