// Stands where a phone's or tablet's host would: it starts the engine and the app, and answers the app's calls.
#pragma once

#include "engine/Engine.h"
#include "engine/Files.h"
#include "host/Options.h"

namespace app {

/// Another copy of the program has the data folder: a second one would write its settings over the first one's.
struct AlreadyOpen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Shows a line in a small window for whoever sits at the display, if there is one.
void showNotice(const std::string& text);

class DesktopHost {
public:
    /// Throws std::runtime_error, with a line for the user, if there are no assets or no display, and AlreadyOpen if
    /// another copy uses the data folder. Nothing in the folder is touched before that is known.
    explicit DesktopHost(HostOptions options);

    /// Reports the screen and starts the intro.
    void launch();
    /// After the window was closed or the program was asked to end. As a phone would, it sends the app to the
    /// background, where it keeps its work, even if it is there already.
    void quit();

    engine::Engine& engine() { return engine_; }
    engine::Application& application() { return *application_; }

private:
    void offerMethods();
    void openAddress(const char* variable, const char* what) const;

    HostOptions options_;
    engine::Engine engine_;
    engine::FolderLock lock_;
    std::unique_ptr<engine::Application> application_;
};

} // namespace app
