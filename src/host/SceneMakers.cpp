#include "host/SceneMakers.h"

#include "numberwriting/Write123.h"
#include "shell/GameSelectS.h"
#include "shell/MenuS.h"

namespace app {

SceneMakers sceneMakers() {
    return {
        {sceneMenu, scene<MenuS>},
        {sceneWrite123, scene<Write123>},
        {sceneGameSelect, scene<GameSelectS>},
    };
}

} // namespace app
