#include "engine/DisplayLoss.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <mutex>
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

struct Refusal {
    std::mutex mutex;
    std::string said;
};

Refusal& firstRefusal() {
    static Refusal refusal;
    return refusal;
}

/// The X library calls this on the thread whose request was refused, and forbids it any request of its own; looking
/// up the error's text is none.
int onRefusal(Display* display, XErrorEvent* error) {
    auto& [mutex, said] = firstRefusal();
    const std::scoped_lock lock(mutex);
    if (!said.empty()) return 0;
    // A window destroyed by another program, or by a window manager that leaves, takes its drawable with it.
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        said = "the window has gone away";
    } else {
        std::array<char, 160> text{};
        XGetErrorText(display, error->error_code, text.data(), text.size());
        said = "the display refused a request (" + std::string(text.data()) + ")";
    }
    return 0;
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

void catchRefusals() {
    // In place of the X library's own, which ends the program unsaved.
    XSetErrorHandler(onRefusal);
}

std::string refusal() {
    auto& [mutex, said] = firstRefusal();
    const std::scoped_lock lock(mutex);
    return said;
}

} // namespace engine
