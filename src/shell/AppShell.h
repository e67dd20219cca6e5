// The application object: it chooses the screen class, starts the intro, and follows the app in and out of view.
#pragma once

#include "engine/Engine.h"

/// The host's report of the screen, which must come before launch. `kind` is 0 for a phone, anything else for a tablet.
extern "C" void Java_com_tealsprout_Scribblemoor_Scribblemoor_sendScreenSize(void* environment, void* caller,
                                                                             float width, float height, int kind,
                                                                             float bannerHeight);

namespace app {

// The last screen report; all zero until there is one.
extern float swidth, sheight;
extern int phoneType;
extern float adPixel;

class AppShell : public engine::Application {
public:
    bool onLaunch() override;
    /// Also the last thing before the app quits, since an app may be ended from the background with no warning.
    void onEnterBackground() override;
    void onEnterForeground() override;
    engine::ContextAttributes contextAttributes() const override;
};

/// The start-up hook.
std::unique_ptr<engine::Application> makeApplication();

} // namespace app
