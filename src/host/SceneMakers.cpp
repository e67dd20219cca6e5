/*
 * Builds the table that leads from a scene's id to the function that makes the scene, so that the
 * code that uses the table needs no scene's header.
 */
#include "host/SceneMakers.h"

#include "drawingbook/DrawingBook.h"
#include "lettertrain/GameOne.h"
#include "letterwriting/WriteABC.h"
#include "numbertrain/GameTwo.h"
#include "numberwriting/Write123.h"
#include "shell/GameSelectS.h"
#include "shell/MenuS.h"
#include "tracing/TRACE.h"

namespace app {

// DesktopHost stores the result in LoadS::makers. A scene without a line here has no maker in that
// table.
SceneMakers sceneMakers() {
    return {
        {sceneMenu, scene<MenuS>},
        {sceneTrace, scene<TRACE>},
        {sceneWriteABC, scene<WriteABC>},
        {sceneWriteSABC, scene<WriteSABC>},
        {sceneWriteABCF, scene<WriteABCF>},
        {sceneWrite123, scene<Write123>},
        {sceneDrawingBook, scene<DrawingBook>},
        {sceneGameSelect, scene<GameSelectS>},
        {sceneGameOne, scene<GameOne>},
        {sceneGameOneS, scene<GameOneS>},
        {sceneGameOneF, scene<GameOneF>},
        {sceneGameTwo, scene<GameTwo>},
    };
}

} // namespace app
