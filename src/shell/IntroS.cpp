/*
 * Holds the splash for 2.5 seconds, fades it for one more and then goes straight to the menu,
 * without passing through `LoadS`.
 */
#include "shell/IntroS.h"

#include "shell/MenuS.h"

namespace app {

bool IntroS::init() {
    if (!CommonS::init()) return false;
    const auto splash =
        add(Sprite::create(currentPlatform() == platform2048 ? "Default1024.png" : screenImage("Default")));
    splash->anchor = Vec2(0);
    splash->run(sequence(delay(2.5F), fadeOut(1.0F), call(moveToMenuScene)));
    adstatus(0);
    return true;
}

IntroS::~IntroS() {
    assets().purge();
}

void IntroS::moveToMenuScene() {
    stage().replaceScene(scene<MenuS>());
}

} // namespace app
