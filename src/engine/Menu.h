// Buttons made of images, and the node that follows a touch over a set of them.
#pragma once

#include "engine/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Handler = std::function<void()>;

    /// The item has the size of its normal image.
    static Ref<MenuItem> create(const std::string& normalImage, const std::string& pressedImage, Vec2 position,
                                Handler handler);

    bool enabled = true;

protected:
    friend class Menu;
    friend class ToggleItem;

    virtual void showPressed(bool pressed);
    virtual void activate();

    Handler handler_;
};

/// An item that shows one of several others, and steps to the next each time it fires, before its handler runs.
class ToggleItem : public MenuItem {
public:
    static Ref<ToggleItem> create(const std::vector<Ref<MenuItem>>& faces, Vec2 position, Handler handler);

    int selected() const { return selected_; }
    void select(int index);

private:
    void showPressed(bool pressed) override;
    void activate() override;

    int selected_ = 0;
};

/// Follows one touch at a time. An item that is hidden or disabled takes no touch, and does not fire if it became so
/// while it was held.
class Menu : public Node {
public:
    /// Where items overlap, the earlier one takes the touch.
    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items);

    bool enabled = true;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool takes(const MenuItem& item, const Touch& touch) const;

    Ref<MenuItem> held_;
};

} // namespace engine
