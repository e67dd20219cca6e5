#include "bake/glyphs/Checkpoints.h"
#include "bake/glyphs/Marks.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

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

TEST(Checkpoints, RefuseAStrokeThatOnlyRetracesAnEarlierOne) {
    const auto bar = resampled({{0, 0}, {400, 0}}, pointSpacing);
    EXPECT_THAT(
        [&] {
            placeCheckpoints({bar, bar}, {0, 0}, {42, 90}, tolerances);
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("no room")));
}

} // namespace
} // namespace bake
