/*
 * Works out where an animal stands: the count picks a grid, the index a cell in it, and steps from
 * the top left give the point.
 */
#include "numberwriting/CountingGrid.h"

#include "numberwriting/ByCount.h"

namespace app {
namespace {

struct Row {
    int upTo;
    ByPlatform<CountingGrid> grid;
};

// Rows must rise by upTo. One to three animals stand in a single row, so their row step is 0.
constexpr auto rows = std::to_array<Row>({
    {1, {.others = {240, 0, 175, 0}}},
    {2, {.others = {140, 200, 175, 0}}},
    {3, {.others = {90, 150, 175, 0}}},
    {4, {.p2048 = {{150, 180, 265, -130}}, .others = {160, 160, 245, -110}}},
    {6, {.p2048 = {{115, 125, 265, -68}}, .p1136 = {{120, 120, 245, -55}}, .others = {130, 110, 245, -55}}},
    {8, {.p2048 = {{105, 100, 255, -125}}, .p1136 = {{85, 105, 245, -110}}, .others = {105, 100, 245, -110}}},
    {10, {.p2048 = {{85, 85, 255, -115}}, .p1136 = {{70, 90, 245, -105}}, .others = {100, 80, 245, -105}}},
    {15, {.p2048 = {{85, 87, 290, -90}}, .p1136 = {{70, 90, 260, -70}}, .others = {100, 80, 260, -70}}},
    {20, {.p2048 = {{85, 87, 290, -65}}, .p1136 = {{70, 90, 275, -55}}, .others = {100, 80, 275, -55}}},
});

struct Cell {
    int column, row;
};

Cell cellOf(int index, int count) {
    // Five and six stand like the pips of a die: the corners first, then what is between them.
    constexpr auto five = std::to_array<Cell>({{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}});
    // The last two fill the middle of the top and bottom rows, making two rows of three with an
    // empty row between.
    constexpr auto six = std::to_array<Cell>({{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {1, 2}});
    if (count == 5) return five.at(index);
    if (count == 6) return six.at(index);

    // Up to three animals fit in the first row of four. Index 7 of 10 falls in column 2 of row 1.
    const int columns = count == 4 ? 2 : count <= 8 ? 4 : 5;
    return {index % columns, index / columns};
}

} // namespace

CountingGrid CountingGrid::of(int count, PlatformType platform) {
    return rowForCount(rows, count).grid[platform];
}

engine::Vec2 CountingGrid::position(int index, int count, PlatformType platform) const {
    const auto [column, row] = cellOf(index, count);
    // With the values for other platforms, that cell lies at 100 + 2 * 80 = 260 and 245 - 105 =
    // 140.
    const engine::Vec2 base(left + column * columnStep, top + row * rowStep);
    return Place::centred(base.x, base.y)[platform];
}

} // namespace app
