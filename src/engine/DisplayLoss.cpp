#include "engine/DisplayLoss.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <utility>

namespace engine {
namespace {

std::function<void()>& keeper() {
    static std::function<void()> keepWork;
    return keepWork;
}

/// The display is gone, and with it everything that the window had; what is drawn off screen and what waits to be
/// saved are still in the process. The X library ends the program as soon as this returns, so it does not.
int onLostDisplay(Display* /*display*/) {
    if (auto keepWork = std::exchange(keeper(), nullptr)) keepWork();
    std::cerr << "scribblemoor: the display has gone away" << std::endl;
    std::_Exit(1);
}

} // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> keepWork) {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return;
    keeper() = std::move(keepWork);
    XSetIOErrorHandler(onLostDisplay);
}

DisplayLossWatch::~DisplayLossWatch() {
    // The handler stays: the window is still to be closed, and on a display that has gone that ends the program too.
    keeper() = nullptr;
}

} // namespace engine
