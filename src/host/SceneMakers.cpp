#include "host/SceneMakers.h"

#include "shell/GameSelectS.h"
#include "shell/MenuS.h"

namespace app {

SceneMakers sceneMakers() {
    return {
        {sceneMenu, scene<MenuS>},
        {sceneGameSelect, scene<GameSelectS>},
    };
}

} // namespace app
