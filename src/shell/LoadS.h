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

/// Forward moves run towards the top right and moves back towards the bottom left, but on every second visit to the
/// games the scenes flip.
TransitionKind chooseTransition(SceneId previous, SceneId next, int gameSelectCount);

} // namespace app
