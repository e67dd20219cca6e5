#include "host/SceneMakers.h"

#include "letterwriting/WriteABC.h"
#include "numberwriting/Write123.h"
#include "shell/GameSelectS.h"
#include "shell/MenuS.h"

namespace app {

SceneMakers sceneMakers() {
    return {
        {sceneMenu, scene<MenuS>},          {sceneWriteABC, scene<WriteABC>}, {sceneWriteSABC, scene<WriteSABC>},
        {sceneWriteABCF, scene<WriteABCF>}, {sceneWrite123, scene<Write123>}, {sceneGameSelect, scene<GameSelectS>},
    };
}

} // namespace app
