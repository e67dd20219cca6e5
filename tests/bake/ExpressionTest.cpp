/*
 * Checks how expressions in braces are evaluated and put into the text around them, and what
 * message each kind of mistake gives.
 */
#include "bake/core/Expression.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

const Variables variables{{"w", "960"}, {"state", ""}, {"red", "#ff0000"}, {"order", "2"}};

// Sums that floating point leaves slightly off still compare equal, and cos takes degrees. pick
// counts from zero and wraps, so 4 of three choices is 4 % 3 = 1, 'b'. In the mix, red is 255 *
// 0.75 = 191, bf, and blue 255 * 0.25 = 64, 40.
TEST(Expression, FillsInTheBraces) {
    const std::pair<const char*, const char*> cases[]{
        {"M{w / 2 - 40} {-(1 + 2) * 3}z", "M440 -9z"},
        {"{10 - 3 - 2} {1 + 7 % 4 * 2}", "5 7"},
        {"{0.1 + 0.2 == 0.3} {cos(270)}", "1 0"},
        {"{w >= 960 and !state} {w > 960 or state != ''}", "1 0"},
        {"{state ? 'a' : order == 2 ? 'b c' : 'd'}", "b c"},
        {"pic{pad(7)} {pick(4, 'a', 'b', 'c')} {floor(-0.5)}", "pic07 b -1"},
        {"{mix(red, '#0000ff', 0.25)} {light(red, 1)}", "#bf0040 #ffffff"},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(interpolate(text, variables), result) << text;
}

TEST(Expression, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[]{
        {"{h / 2}", "in {h / 2}: 'h' is not set"},
        {"{w", "a brace is left open"},
        {"{w +}", "a value is missing"},
        {"{(w}", "a ) is missing"},
        {"{w 2}", "unexpected '2'"},
        {"{red * 2}", "'#ff0000' is not a number"},
        {"{light(w, 1)}", "'960' is not a colour"},
        {"{min(1)}", "min needs more arguments"},
        {"{tan(1)}", "there is no function 'tan'"},
    };
    // The text is copied into the lambda under a new name, since it is a structured binding.
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([wrong = text] { interpolate(wrong, variables); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
}

} // namespace
} // namespace bake
