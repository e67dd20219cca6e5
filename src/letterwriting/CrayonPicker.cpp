/*
 * Runs the sliding crayon case and keeps the chosen colour in the shared status. The whole node
 * slides, while the chosen crayon alone is shifted within it. A choice swaps the two crayons,
 * stores the number, tells the owner and sets a timer that closes the case.
 */
#include "letterwriting/CrayonPicker.h"

namespace app {
namespace {

constexpr int caseTag = 1, crayonTags = 10;
constexpr Vec2 slideIn{-350, 0}, pullOut{-40, 0};
constexpr float slideTime = 0.5F, pullTime = 0.2F, closeDelay = 1.0F;

/// Measured from the top right corner, which the closed case lies beyond.
Vec2 place(int x, int y) {
    return Place{static_cast<float>(x), static_cast<float>(y), 64, 128, 176, 0, 64, 0}();
}

} // namespace

CrayonPicker::CrayonPicker(int base, std::function<void()> onChange) : onChange_(std::move(onChange)) {
    add(Sprite::create("case.png", place(568, 187)), base, base + caseTag);
    for (int row = 0; row < CrayonColorTable::count; ++row) {
        const std::string image(CrayonColorTable::crayons[row].image);
        // Rows go down in steps of 32, from y 300 for crayon 1 to 76 for crayon 8.
        crayons_[row] = add(Sprite::create(image, place(575, 300 - 32 * row)), base, base + crayonTags + row + 1);
    }
    crayon(status().crayonColor).position += pullOut;
}

Node& CrayonPicker::crayon(int number) const {
    return *crayons_.at(number - 1);
}

void CrayonPicker::moveCrayonLayer() {
    playButtonSound();
    // This method toggles, so a pending timed close must be dropped: after a close by hand it
    // would open the case again.
    unschedule(&CrayonPicker::moveCrayonLayer2);
    open_ = !open_;
    run(moveBy(slideTime, open_ ? slideIn : -slideIn));
}

void CrayonPicker::tap(Vec2 location) {
    for (int number = 1; number <= CrayonColorTable::count; ++number)
        if (number != status().crayonColor && crayon(number).isAt(location)) return changeCrayon(number);
}

void CrayonPicker::changeCrayon(int number) {
    playSound("selectcolor.mp3");
    // Moves the old crayon back while the status still names it; the new number is stored only
    // afterwards.
    crayon(status().crayonColor).run(moveBy(pullTime, -pullOut));
    crayon(number).run(moveBy(pullTime, pullOut));
    status().crayonColor = number;
    // Runs once the new colour is stored, so the owner can read it from the status.
    onChange_();
    // Restarts the wait, so the case closes 1 second after the last change, not the first.
    unschedule(&CrayonPicker::moveCrayonLayer2);
    scheduleOnce(&CrayonPicker::moveCrayonLayer2, closeDelay);
}

} // namespace app
