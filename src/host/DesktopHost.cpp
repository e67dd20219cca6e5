/*
 * Brings up the engine and the app on a desktop and answers the calls that the app makes to its
 * host. The constructor finds the folders, takes the lock on the data folder and makes the
 * application; only then does it clear leftovers, open the window and offer the host methods.
 * After that come launch and, at the end, quit. The offered methods keep a pointer to this object,
 * so it must stay where it is for as long as they can be called.
 */
#include "host/DesktopHost.h"

#include "engine/Files.h"
#include "host/Folders.h"
#include "host/SceneMakers.h"
#include "shell/AppShell.h"
#include "shell/HostCalls.h"

#include <SDL_messagebox.h>
#include <SDL_misc.h>

#include <iostream>

namespace app {
namespace {

/// The app's own folder among the user's pictures.
constexpr auto exportFolder = "Kitoma";

/// A braced list is evaluated in order, so a missing assets folder is found before a data folder is made.
Engine makeEngine(const HostOptions& options) {
    return Engine{findAssets(options), makeDataFolder(options)};
}

} // namespace

void showNotice(const std::string& text) {
    // The box has no parent window, so it also works after the host has failed to start, which is
    // when main calls this.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Scribblemoor", text.c_str(), nullptr);
}

// Members are initialised in the order of their declaration, which this depends on: the engine
// needs the options, and the lock needs the engine's path.
DesktopHost::DesktopHost(HostOptions options)
    : options_(std::move(options)), engine_(makeEngine(options_)), lock_(engine_.writablePath),
      application_(makeApplication()) {
    // Unfinished files may be writes that a running copy is still busy with, so they are removed
    // only once the lock is held.
    if (!lock_.isHeld())
        throw AlreadyOpen("Scribblemoor is open already, with the paintings in " + engine_.writablePath.string() +
                          ". Only one copy at a time can keep them safe.");
    engine::removeUnfinishedWrites(engine_.writablePath);
    engine::removeUnfinishedWrites(picturesFolder(options_) / exportFolder);
    // The attributes come from the application, which therefore has to exist before the window.
    engine_.openWindow({"Scribblemoor", options_.screen, options_.fullscreen, options_.headless},
                       application_->contextAttributes());
    if (!options_.headless) engine_.audio.openSpeakerAside();
    offerMethods();
    // The table is static, and is filled here so that it is ready before launch starts the app.
    LoadS::makers = sceneMakers();
}

void DesktopHost::launch() {
    // With fullscreen the display decides the size, so it is read from the open window and the
    // size in the options is passed over.
    const Vec2 screen = options_.fullscreen ? engine_.window->size() : options_.screen;
    // Called as a plain function, with no Java environment. The object passed is this host, the
    // same one that returnActivityObj gives out.
    Java_com_tealsprout_Scribblemoor_Scribblemoor_sendScreenSize(nullptr, this, screen.x, screen.y,
                                                                 options_.phone ? 0 : 1, 0);
    GameStatus::instance.reset(); // The tests launch many times in one process.
    application_->onLaunch();
}

void DesktopHost::quit() {
    application_->onEnterBackground();
}

void DesktopHost::offerMethods() {
    auto& bridge = engine_.hostBridge;
    // Wraps a function without a result in one that answers with an empty value. The deed is moved
    // into the wrapper, which outlives this method.
    const auto offerDeed = [&](const HostMethodId& id, std::function<void(const HostValue&)> deed) {
        bridge.offer(id, [deed = std::move(deed)](HostObject, const HostValue& argument) {
            deed(argument);
            return HostValue();
        });
    };
    bridge.offer(host::returnActivityObj, [this](auto, auto&) { return HostValue(static_cast<HostObject>(this)); });
    // The answer is the pictures folder itself, although the app's own folder inside it is made at
    // the same time.
    bridge.offer(host::getPath, [this](auto, auto&) {
        const auto root = picturesFolder(options_);
        std::error_code ignored; // The export fails by itself if the folder is not there.
        std::filesystem::create_directories(root / exportFolder, ignored);
        return HostValue(root.string());
    });
    offerDeed(host::adstatus, [](auto&) {}); // There is no advertising.
    offerDeed(host::moreApps, [this](auto&) { openAddress("SCRIBBLEMOOR_MORE_APPS_URL", "more apps"); });
    offerDeed(host::sendReview, [this](auto&) { openAddress("SCRIBBLEMOOR_REVIEW_URL", "reviews"); });
    offerDeed(host::showZoopalette, [this](auto&) { openAddress("SCRIBBLEMOOR_ZOOPALETTE_URL", "Zoopalette"); });
    offerDeed(host::getFilePath, [this](const HostValue& path) {
        // The argument must hold a string, as std::get throws for anything else.
        if (!options_.headless) std::cerr << "Saved the picture " << std::get<std::string>(path) << '\n';
    });
}

// A missing address or a browser that does not open costs only a line on the error stream. With
// SCRIBBLEMOOR_REVIEW_URL unset or empty, the line says that there is no page for reviews and
// names the variable.
void DesktopHost::openAddress(const char* variable, const char* what) const {
    if (options_.headless) return;
    const char* address = std::getenv(variable);
    if (!address || !*address)
        std::cerr << "There is no page for " << what << " (" << variable << " can name one)\n";
    else if (SDL_OpenURL(address) != 0)
        std::cerr << "Cannot open the page for " << what << '\n';
}

} // namespace app
