// The scene between any two others. It lets the old one go before it builds the new one and brings it in.
#pragma once

#include "shell/CommonS.h"

namespace app {

using SceneMakers = std::map<SceneId, Ref<Node> (*)()>;

class LoadS : public CommonS {
public:
    /// The host fills this in, so that the shell knows no activity. A scene with no maker leads to the menu.
    static inline SceneMakers makers;

    /// What a navigation button does.
    static void goTo(SceneId target);

    bool init() override;

private:
    static void moveToNextScene();
};

/// Home to the menu, and back to the chooser from the English letter game or the number game, run towards the bottom
/// left; every other move runs towards the top right, back from the Spanish and French letter games too. On the way
/// to, within and from the games, every second visit to the chooser flips the scenes instead.
TransitionKind chooseTransition(SceneId previous, SceneId next, int gameSelectCount);

} // namespace app
