/*
 * Brackets an activity's life: `build` runs only after the base `init` succeeds, and the
 * destructor unloads every listed effect, whatever the sound setting is by then.
 */
#include "shell/Activity.h"

namespace app {

bool Activity::init() {
    if (!CommonS::init()) return false;
    playlist_.start();
    if (status().soundSetting == switchedOn)
        for (const auto& effect : preloadedEffects_) audio().preloadEffect(effect);
    build();
    adstatus(1);
    return true;
}

Activity::~Activity() {
    for (const auto& effect : preloadedEffects_) audio().unloadEffect(effect);
    if (status().bgmSetting == switchedOn) audio().stopMusic();
    assets().purge();
}

} // namespace app
