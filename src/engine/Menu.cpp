/*
 * Menu turns touches into presses of its child items. A touch that begins on an item makes it
 * held_; moves only switch its pressed look, and a lift that is still on it fires it. ToggleItem
 * forwards the pressed look to the face it shows, and Menu treats it like any other item.
 */
#include "engine/Menu.h"

#include "engine/Sprite.h"

#include <utility>

namespace engine {

Ref<MenuItem> MenuItem::create(const std::string& normalImage, const std::string& pressedImage, Vec2 position,
                               Handler handler) {
    auto item = std::make_shared<MenuItem>();
    // The order matters: showPressed() takes child 0 as the normal image and child 1 as the
    // pressed one. Anchored at zero, both start at the item's bottom-left corner.
    for (const auto& image : {normalImage, pressedImage}) item->add(Sprite::create(image))->anchor = Vec2(0);
    item->size = item->children().front()->size;
    item->position = position;
    item->handler_ = std::move(handler);
    item->showPressed(false);
    return item;
}

void MenuItem::showPressed(bool pressed) {
    children()[0]->visible = !pressed;
    children()[1]->visible = pressed;
}

void MenuItem::activate() {
    if (handler_) handler_();
}

// There must be at least one face, as the first gives the size. The faces' own handlers are not
// called from here, only the toggle's.
Ref<ToggleItem> ToggleItem::create(const std::vector<Ref<MenuItem>>& faces, Vec2 position, Handler handler) {
    auto toggle = std::make_shared<ToggleItem>();
    toggle->size = faces.front()->size;
    for (const auto& face : faces) toggle->add(face)->position = toggle->size / 2.0F;
    toggle->position = position;
    toggle->handler_ = std::move(handler);
    toggle->select(0);
    return toggle;
}

void ToggleItem::select(int index) {
    // The old face is released while selected_ still points to it, or it would come back looking
    // pressed.
    showPressed(false);
    // Stepping past the end wraps round: with 3 faces, select(3) shows face 0.
    selected_ = index % static_cast<int>(children().size());
    for (const auto& face : children()) face->visible = face == children()[selected_];
}

void ToggleItem::showPressed(bool pressed) {
    static_cast<MenuItem&>(*children()[selected_]).showPressed(pressed);
}

void ToggleItem::activate() {
    select(selected_ + 1);
    MenuItem::activate();
}

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
    auto menu = std::make_shared<Menu>();
    for (const auto& item : items) menu->add(item);
    return menu;
}

bool Menu::takes(const MenuItem& item, const Touch& touch) const {
    // The parent is checked because a held item may have been taken out of the menu before the
    // finger lifts.
    return enabled && item.enabled && item.parent() == this && item.isShown() && item.isAt(touch.location);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (held_) return false;
    for (const auto& child : children()) {
        if (auto item = std::dynamic_pointer_cast<MenuItem>(child); item && takes(*item, touch)) {
            held_ = std::move(item);
            held_->showPressed(true);
            return true;
        }
    }
    return false;
}

void Menu::onTouchMoved(const Touch& touch) {
    held_->showPressed(takes(*held_, touch));
}

void Menu::onTouchEnded(const Touch& touch) {
    // Cancelling clears held_, and the handler may remove the item, so this reference keeps it
    // alive until activate() returns.
    const auto item = held_;
    onTouchCancelled(touch);
    if (takes(*item, touch)) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    // Clearing held_ is what lets the menu accept its next touch.
    std::exchange(held_, nullptr)->showPressed(false);
}

} // namespace engine
