// The scenes that a button can ask for.
#pragma once

namespace app {

enum SceneId : int {
    sceneMenu = 0,
    sceneTrace = 1,
    sceneWriteABC = 2,
    sceneWriteSABC = 3,
    sceneWriteABCF = 4,
    sceneWrite123 = 5,
    sceneDrawingBook = 6,
    sceneGameSelect = 7,
    sceneGameOne = 8,
    sceneGameOneS = 9,
    sceneGameOneF = 10,
    sceneGameTwo = 11,
};

} // namespace app
