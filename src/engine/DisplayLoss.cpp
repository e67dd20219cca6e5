#include "engine/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <atomic>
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

constexpr auto windowGone = "the window has gone away";

/// The app's window, once it is open.
std::atomic<::Window> ownWindow = None;
/// Once the program has begun to end, while the work is being kept.
std::atomic<bool> ending = false;

/// Keeps the work where a watch lives, and ends the program before anything else is drawn or asked of the display.
[[noreturn]] void endAtOnce(std::string_view why) {
    ending = true;
    if (auto keepWork = std::exchange(keeper(), nullptr)) keepWork();
    std::cerr << "scribblemoor: " << why << std::endl;
    std::_Exit(1);
}

/// The display is gone, and with it everything that the window had; what is drawn off screen and what waits to be
/// saved are still in the process. The X library ends the program as soon as this returns, so it does not.
int onLostDisplay(Display* /*display*/) {
    endAtOnce("the display has gone away");
}

/// A window destroyed by another program, or by a window manager that leaves, takes its drawables with it.
bool isAboutOwnWindow(const XErrorEvent& error) {
    return (error.error_code == BadWindow || error.error_code == BadDrawable) && error.resourceid != None &&
           error.resourceid == ownWindow.load();
}

/// The X library calls this on whichever thread reads the error from the display, and forbids it any request of its
/// own; looking up the error's text is none, and neither is what the work's keeping draws off screen. Only the frame
/// loop's thread talks to the display here, through the windowing library and the graphics driver, so it is that one.
int onRefusal(Display* display, XErrorEvent* error) {
    if (isAboutOwnWindow(*error)) {
        // The graphics driver may have asked for the window's size, and would go on drawing with one never received.
        // While the work is being kept nothing more is drawn on the window, so a refusal then is no news.
        if (!ending) endAtOnce(windowGone);
        return 0;
    }
    static std::atomic<bool> told = false;
    if (told.exchange(true)) return 0;
    std::array<char, 160> text{};
    XGetErrorText(display, error->error_code, text.data(), text.size());
    std::cerr << "scribblemoor: the display refused a request about 0x" << std::hex << error->resourceid << std::dec
              << ", which is not the app's window (" << text.data() << "); play goes on" << std::endl;
    return 0;
}

} // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> keepWork) {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return;
    keeper() = std::move(keepWork);
    XSetIOErrorHandler(onLostDisplay);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

DisplayLossWatch::~DisplayLossWatch() {
    // The handler stays: the window is still to be closed, and on a display that has gone that ends the program too.
    keeper() = nullptr;
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

void DisplayLossWatch::notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& told = event.syswm.msg->msg.x11.event;
    if (told.type == DestroyNotify && told.xdestroywindow.window == ownWindow.load()) endAtOnce(windowGone);
}

void catchRefusals() {
    XSetErrorHandler(onRefusal);
}

void watchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) ownWindow = info.info.x11.window;
}

} // namespace engine
