/*
 * Turns the dots of the pages into property list text and reads one page back. Both directions
 * make their keys with the same functions, which count lines and dots from 1 while the loops count
 * from 0. read gives a page whole or not at all; write does not consult faultOf.
 */
#include "tracing/TraceDotList.h"

#include <fmt/core.h>

#include <algorithm>

namespace app {
namespace {

constexpr auto pagesKey = "trace - 1", lineCountKey = "totalline";

std::string dotCountKey(int line) {
    return fmt::format("line{}", line + 1);
}

std::string positionKey(int line, int dot) {
    return fmt::format("position{} - {}", line + 1, dot + 1);
}

template <class Value>
std::string entry(const std::string& key, const Value& value) {
    // Nothing is escaped here, so keys and values must be free of characters that XML reserves.
    return fmt::format("      <key>{}</key><string>{}</string>\n", key, value);
}

std::string entriesOf(const DotLines& lines) {
    auto text = entry(lineCountKey, lines.size());
    for (int line = 0; line < std::ssize(lines); ++line) {
        text += entry(dotCountKey(line), lines[line].size());
        // Positions keep two decimals: 90.126 is written as 90.13.
        for (int dot = 0; const auto position : lines[line])
            text += entry(positionKey(line, dot++), fmt::format("{{{:.2f}, {:.2f}}}", position.x, position.y));
    }
    return text;
}

} // namespace

std::optional<std::string> TraceDotList::faultOf(const DotLines& lines) {
    if (lines.empty() || std::ssize(lines) > mostLines) return fmt::format("a page has 1 to {} lines", mostLines);
    // Together with the order check below, this rules out every empty line: sizes 5, 5, 7 pass,
    // while 5, 0 fails there.
    if (lines.front().empty()) return "a line has no dots";
    // Two dots would then share a tag.
    if (!std::ranges::is_sorted(lines, {}, std::ranges::size)) return "a line has fewer dots than the one before it";
    return std::nullopt;
}

DotLines TraceDotList::read(const engine::PropertyList& list, int page) {
    const auto& pages = list[pagesKey].items();
    if (page < 1 || page > std::ssize(pages)) return {};
    const auto& entries = pages[page - 1];

    // The limit is one above mostLines so that a count of 9 becomes 5 and is refused, rather than
    // being cut to an acceptable 4.
    DotLines lines(std::clamp(entries[lineCountKey].integer(), 0, mostLines + 1));
    for (int line = 0; line < std::ssize(lines); ++line) {
        const int dotCount = entries[dotCountKey(line)].integer();
        for (int dot = 0; dot < dotCount; ++dot) {
            const auto& position = entries[positionKey(line, dot)];
            // One position that is not a pair drops the whole page, including the lines already
            // read.
            if (position.numbers().size() != 2) return {};
            lines[line].push_back(position.point());
        }
    }
    return faultOf(lines) ? DotLines() : lines;
}

std::string TraceDotList::write(const std::vector<DotLines>& pages) {
    std::string dictionaries;
    for (const auto& page : pages) dictionaries += "    <dict>\n" + entriesOf(page) + "    </dict>\n";
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "  <key>{}</key>\n  <array>\n{}  </array>\n</dict>\n</plist>\n",
                       pagesKey, dictionaries);
}

} // namespace app
