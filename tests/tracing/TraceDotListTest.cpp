/*
 * Checks that TraceDotList::read returns a page's dots grouped by line, and no lines at all once
 * anything about the page is wrong.
 */
#include "tracing/TraceDotList.h"

#include "support/Player.h"

namespace app {
namespace {

using Entries = std::map<std::string, std::string>;

// The first array element is an empty page and the given entries form the second. Pages count from
// 1, so tests read them as page 2.
PropertyList listOf(const Entries& entries) {
    std::string page;
    for (const auto& [key, value] : entries) page += fmt::format("<key>{}</key><string>{}</string>", key, value);
    return PropertyList::parse("<plist><dict><key>trace - 1</key><array><dict/><dict>" + page +
                               "</dict></array></dict></plist>");
}

const Entries soundPage{{"totalline", "2"},
                        {"line1", "1"},
                        {"line2", "2"},
                        {"position1 - 1", "{1, 2}"},
                        {"position2 - 1", "{3.5,4}"},
                        {"position2 - 2", "{5, -6}"},
                        {"position1 - 2", "{7, 8}"},
                        {"position1 - 3", "{9, 10}"}};

TEST(TraceDotList, ReadsTheCountedDotsOfAPageInOrder) {
    EXPECT_EQ(TraceDotList::read(listOf(soundPage), 2), (DotLines{{{1, 2}}, {{3.5F, 4}, {5, -6}}}));
}

TEST(TraceDotList, GivesNoLinesForAPageThatIsMissingOrAtFault) {
    for (const int page : {0, 1, 3}) EXPECT_EQ(TraceDotList::read(listOf(soundPage), page), DotLines()) << page;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"totalline", "-1"},
             {"totalline", "3"},
             {"totalline", "2000000000"},
             {"line1", "0"},
             {"line1", "3"},
             {"line2", "2000000000"},
             {"position2 - 2", "5"},
         }) {
        // A fresh copy each time, so that one fault alone is at work.
        auto entries = soundPage;
        entries[key] = value;
        EXPECT_EQ(TraceDotList::read(listOf(entries), 2), DotLines()) << key << " = " << value;
    }

    // Lines of one dot each. Four can be read back, but a fifth empties the whole page instead of
    // being cut off.
    const DotLines four(4, {Vec2(1, 2)}), five(5, {Vec2(1, 2)});
    const auto list = PropertyList::parse(TraceDotList::write({four, five}));
    EXPECT_EQ(TraceDotList::read(list, 1), four);
    EXPECT_EQ(TraceDotList::read(list, 2), DotLines());
}

} // namespace
} // namespace app
