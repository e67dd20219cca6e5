// The case of eight crayons that slides in from the right. The chosen crayon sticks out of it, and is stored.
#pragma once

#include "letterwriting/CrayonColorTable.h"
#include "shell/Basics.h"

namespace app {

class CrayonPicker : public Node {
public:
    /// Closed. Its nodes' z and tags derive from `base`; `onChange` runs when another crayon has been taken.
    CrayonPicker(int base, std::function<void()> onChange);

    /// True from the start of the slide in to the start of the slide out.
    bool isOpen() const { return open_; }
    /// Opens or closes the case, with a click.
    void moveCrayonLayer();
    /// Takes the crayon at a point of the scene, if there is a new one, and closes the case a little later.
    void tap(Vec2 location);

private:
    Node& crayon(int number) const;
    void changeCrayon(int number);
    void moveCrayonLayer2() { moveCrayonLayer(); }

    /// In the order of the CrayonColorTable.
    std::array<Ref<Node>, CrayonColorTable::count> crayons_;
    std::function<void()> onChange_;
    bool open_ = false;
};

} // namespace app
