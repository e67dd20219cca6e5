/*
 * Builds small property lists as text, parses them and checks which checkpoint positions
 * StrokeOrderList reads from them, in sequence order or not at all.
 */
#include "letterwriting/StrokeOrderList.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using Positions = std::vector<engine::Vec2>;

std::string element(const char* sequence, const char* position) {
    return fmt::format("<dict><key>position</key><string>{}</string><key>sequence</key><string>{}</string></dict>",
                       position, sequence);
}

Positions entry(const std::string& elements, int keyNumber = 7) {
    const auto xml = "<plist><dict><key>character - 7</key><array>" + elements + "</array></dict></plist>";
    return StrokeOrderList::positions(engine::PropertyList::parse(xml), keyNumber);
}

TEST(StrokeOrderList, PutsTheCheckpointsInTheOrderOfTheirNumbers) {
    // The text \" 1st\" counts as 1, so a leading space and trailing letters do no harm, nor do
    // spaces inside a position.
    EXPECT_EQ(entry(element("3", "{5,6}") + element(" 1st", "{1.5,  -2}") + element("2", "{3, 4}")),
              (Positions{{1.5, -2}, {3, 4}, {5, 6}}));
}

TEST(StrokeOrderList, AMissingOrDamagedEntryHasNoCheckpoints) {
    const auto sound = element("1", "{1, 2}");
    // The entry's key ends in 7, so asking for 70 must not match on the first digit.
    EXPECT_TRUE(entry(sound, 70).empty());
    for (const auto& damaged :
         {element("3", "{3, 4}"), element("1", "{3, 4}"), element("", "{3, 4}"), element("-2", "{3, 4}"),
          element("99999999999", "{3, 4}"), element("2", "3, 4"), element("2", "{3}"), element("2", "{nan, 4}"),
          std::string("<dict/>"), std::string("<string>2</string>"), std::string("<dict><key>seq")})
        EXPECT_TRUE(entry(sound + damaged).empty()) << damaged;
}

} // namespace
} // namespace app
