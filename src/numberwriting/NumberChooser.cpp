/*
 * Lays out one balloon for each number from 0 to `lastNumber` and leaves the hit test to
 * `ChooserBalloon`. The chooser keeps no choice of its own; the caller acts on the number
 * returned.
 */
#include "numberwriting/NumberChooser.h"

#include "letterwriting/ChooserBalloon.h"
#include "numberwriting/NumberWordTable.h"

namespace app {
namespace {

constexpr int tagFirstBalloon = NumberChooser::level + 1;

/// In base-space points.
struct Rows {
    int left, topStep, rowStep, top, rowGap;
};

constexpr ByPlatform<Rows> rows{
    .p2048 = {{85, 62, 78, 290, 84}}, .p1136 = {{64, 72, 90, 272, 70}}, .others = {85, 62, 78, 272, 70}};

/// Five to a row, but for the top row, which makes room for zero.
Vec2 balloonPosition(int number) {
    // In the last set of `rows`, 0 to 5 stand 62 apart from x 85 to 395. 13 has row 2 and column
    // 2, so it stands at (85 + 2 * 78, 272 - 2 * 70) = (241, 132). Zero's column would be -1, but
    // the top row does not use it.
    const auto [left, topStep, rowStep, top, rowGap] = rows();
    const int row = (number - 1) / 5, column = (number - 1) % 5;
    const Vec2 base =
        number <= 5 ? Vec2(left + number * topStep, top) : Vec2(left + column * rowStep, top - row * rowGap);
    return Place::centred(base.x, base.y)();
}

} // namespace

NumberChooser::NumberChooser() {
    for (int number = 0; number <= NumberWordTable::lastNumber; ++number) {
        const auto balloon = ChooserBalloon::create(fmt::format("baln{:02}.png", number), balloonPosition(number));
        add(balloon, level, tagFirstBalloon + number);
    }
}

std::optional<int> NumberChooser::tap(Vec2 location) {
    return ChooserBalloon::tap(*this, location);
}

} // namespace app
