// One dot of a line: a base sprite, and a highlight over it that glows while it is the dot to reach.
#pragma once

#include "shell/Basics.h"

namespace app {

class TraceDot {
public:
    /// Adds a hidden dot to the layer. `slot` decides its tags; the first dot of a line is the larger.
    TraceDot(Node& layer, int slot, int imageNumber, Vec2 position, bool first);

    Vec2 position() const { return base->position; }
    bool isAt(Vec2 point) const { return base->isAt(point) || highlight->isAt(point); }

    /// Shows the dot at rest, as it is before and after its turn.
    void setWaiting();
    /// Makes it the current dot, which pulses and glows.
    void setAni();
    /// Makes it flash, bounce and fade away.
    void setAni2();

private:
    Ref<Sprite> base, highlight;
    float restScale;
};

} // namespace app
