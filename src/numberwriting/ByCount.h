// Tables whose rows each serve a range of counts.
#pragma once

#include <algorithm>

namespace app {

/// The first row whose `upTo` is at least `count`, or else the last.
template <class Table>
constexpr const auto& rowForCount(const Table& table, int count) {
    return *std::find_if(table.begin(), table.end() - 1, [count](const auto& row) { return count <= row.upTo; });
}

} // namespace app
