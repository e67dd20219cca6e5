// The way home from a scene: to the main menu or, on a few presses, to a panel that asks for a review instead.
#pragma once

#include "shell/CommonS.h"

namespace app {

class ReviewPopup {
public:
    /// A member of its scene. The z and tags of the popup's nodes derive from `base`.
    ReviewPopup(CommonS& scene, int base) : scene_(scene), base_(base) {}

    /// The home button's handler, click included.
    void moveToHome();
    /// While it is open the scene's buttons are disabled, and the scene must ignore its own touches.
    bool isOpen() const { return panel_ != nullptr; }

private:
    void showReviewPopup();
    void reviewnow();
    void reviewlater() { close(); }
    void close();

    CommonS& scene_;
    int base_;
    // Held, and not found by tag, since a scene's other nodes may carry the same tags.
    Ref<Node> background_, panel_;
};

} // namespace app
