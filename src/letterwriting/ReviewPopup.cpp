/*
 * Decides on each press of the home button whether to leave for the menu or to open a panel over
 * the scene. While the panel is open the scene's button menu is disabled, and closing it by either
 * button enables the menu again. The player then stays in the scene, and the next press is judged
 * afresh.
 */
#include "letterwriting/ReviewPopup.h"

#include "shell/HostCalls.h"
#include "shell/LoadS.h"

#include <algorithm>

namespace app {
namespace {

/// The presses since launch, over all scenes, that ask for a review.
constexpr std::array askingPresses{2, 9, 19};
constexpr float panelScale = 0.5F;
constexpr Vec2 nowPlace{240, 130}, laterPlace{600, 130};

} // namespace

void ReviewPopup::moveToHome() {
    playButtonSound();
    // The press is counted only while no review is done, as the && stops before the increment
    // otherwise. The count must equal a listed number: press 2 asks, press 3 goes to the menu.
    if (!status().reviewDone && std::ranges::count(askingPresses, ++status().homeReturnCount) > 0)
        showReviewPopup();
    else
        LoadS::goTo(sceneMenu);
}

void ReviewPopup::showReviewPopup() {
    scene_.buttonMenu->enabled = false;
    // The backdrop takes the lower z and the panel the one above it.
    background_ = scene_.add(Sprite::cut("bgtransblack.png", Rect::between(Vec2(0), designSize())), base_, base_ + 1);
    background_->anchor = Vec2(0);
    panel_ = scene_.add(Sprite::create("review.png", CommonS::uccp(240, 160)), base_ + 1, base_ + 2);
    panel_->setScale(panelScale);
    panel_->add(
        Menu::create({MenuItem::create("btnnow.png", "btnnowdown.png", nowPlace, [this] { reviewnow(); }),
                      MenuItem::create("btnlater.png", "btnlaterdown.png", laterPlace, [this] { reviewlater(); })}),
        base_ + 1, base_ + 3);
}

void ReviewPopup::reviewnow() {
    close();
    status().markReviewDone();
    host::callActivity(host::sendReview);
}

void ReviewPopup::close() {
    discard(background_);
    discard(panel_);
    assets().purge();
    scene_.buttonMenu->enabled = true;
}

} // namespace app
