/*
 * Places each listed point at the index its sequence number names, whatever order the list has.
 */
#include "letterwriting/StrokeOrderList.h"

#include <fmt/core.h>

namespace app::StrokeOrderList {

std::vector<engine::Vec2> positions(const engine::PropertyList& list, int keyNumber) {
    const auto& elements = list[fmt::format("character - {}", keyNumber)].items();
    std::vector<engine::Vec2> positions(elements.size());
    std::vector<bool> taken(elements.size());
    for (const auto& element : elements) {
        const int number = element["sequence"].integer();
        const auto point = element["position"].numbers();
        // As many distinct numbers as elements, all from 1 to that count, leave no gap; 1, 1, 3 is
        // refused at the second 1.
        if (number < 1 || number > std::ssize(elements) || taken[number - 1] || point.size() != 2) return {};
        taken[number - 1] = true;
        positions[number - 1] = {point[0], point[1]};
    }
    return positions;
}

} // namespace app::StrokeOrderList
