#include "shell/AppShell.h"

#include "shell/IntroS.h"
#include "shell/UnsavedWork.h"
#include "shell/VoiceLine.h"

void Java_com_tealsprout_Scribblemoor_Scribblemoor_sendScreenSize(void* /*environment*/, void* /*caller*/, float width,
                                                                  float height, int kind, float bannerHeight) {
    app::swidth = width;
    app::sheight = height;
    app::phoneType = kind;
    app::adPixel = bannerHeight;
}

namespace app {
namespace {

/// Behind the fading splash and the flip, where black would look like a fault.
constexpr Color paleSky{230, 248, 255};

/// Whether going to the background pauses the music, and coming back resumes it: not with the music switched off, and
/// not in the chooser, whose buttons have stopped it already.
bool mayPauseMusic() {
    return status().currentScene != sceneGameSelect && status().bgmSetting == switchedOn;
}

void keepWork() {
    if (const Node* scene = stage().scene())
        for (const auto& layer : scene->children())
            if (auto* activity = dynamic_cast<CommonS*>(layer.get())) activity->keepWork();
    unsavedWork().retry();
}

} // namespace

float swidth = 0, sheight = 0;
int phoneType = 0;
float adPixel = 0;

std::unique_ptr<Application> makeApplication() {
    return std::make_unique<AppShell>();
}

ContextAttributes AppShell::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppShell::onLaunch() {
    if (!Engine::current().window) Engine::current().openWindow({.title = "My Game"}, contextAttributes());

    unsavedWork().forget();
    voices().forget();
    status().platformType = choosePlatform(swidth, sheight, phoneType == 0);
    const Vec2 design = designSize();
    stage().designSize = design;
    stage().backdrop = paleSky;
    status().designWidth = static_cast<int>(design.x);
    status().designHeight = static_cast<int>(design.y);

    stage().replaceScene(scene<IntroS>());
    return true;
}

void AppShell::onEnterBackground() {
    // The touches end first, so that a crayon stroke is whole when it is saved.
    stage().stop();
    keepWork();
    if (mayPauseMusic()) audio().pauseMusic();
    audio().pauseEffects();
}

void AppShell::onEnterForeground() {
    stage().start();
    if (mayPauseMusic()) audio().resumeMusic();
    audio().resumeEffects();
}

} // namespace app
