/*
 * Takes the app from one scene to the next in two steps. `goTo` leaves the target in the shared
 * status and brings up the loading picture; that layer then reads the target back and replaces
 * itself with the scene that the maker builds.
 */
#include "shell/LoadS.h"

#include "shell/MenuS.h"

#include <malloc.h>

#include <utility>

namespace app {

// The range test relies on the order of the ids in `SceneId`. From the menu to the chooser, a
// count of 2 flips, while a count of 1 gives tiles to the top right.
TransitionKind chooseTransition(SceneId previous, SceneId next, int gameSelectCount) {
    const bool aroundGames =
        (next >= sceneGameSelect && next <= sceneGameTwo) || (next == sceneMenu && previous == sceneGameSelect);
    if (aroundGames && gameSelectCount % 2 == 0) return TransitionKind::verticalFlip;
    const bool back =
        next == sceneMenu || (next == sceneGameSelect && (previous == sceneGameOne || previous == sceneGameTwo));
    return back ? TransitionKind::tilesToBottomLeft : TransitionKind::tilesToTopRight;
}

void LoadS::goTo(SceneId target) {
    status().nextScene = target;
    stage().replaceScene(scene<LoadS>());
}

bool LoadS::init() {
    if (!CommonS::init()) return false;
    add(Sprite::create(screenImage("loading")), 1)->anchor = Vec2(0);
    // Put off as an action because `init` runs before `goTo` has handed this scene to the stage; a
    // direct call would be overtaken by that replacement.
    run(call(moveToNextScene));
    adstatus(0);
    return true;
}

void LoadS::moveToNextScene() {
    constexpr float transitionTime = 0.4F;
    const SceneId next = status().nextScene;
    // The old id must be taken before the maker runs, since the new scene's constructor overwrites
    // `currentScene`.
    const SceneId previous = std::exchange(status().currentScene, next);
    if (const auto maker = makers.find(next); maker != makers.end())
        stage().replaceScene(maker->second(), chooseTransition(previous, next, status().gameSelectCount),
                             transitionTime);
    else
        stage().replaceScene(scene<MenuS>(), TransitionKind::tilesToTopRight, transitionTime);
    malloc_trim(0); // What the new scene has not taken of the old one's memory goes back to the system.
}

} // namespace app
