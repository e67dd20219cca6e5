/*
 * Opens a window with an OpenGL ES 2 context through SDL, and shows what is drawn in it. The
 * constructor starts video, asks for the context's attributes, then makes the window and the
 * context, each step needing the one before. The shared pointers carry the matching SDL clean-up,
 * and members go in reverse order: context, window, video. A constructor that throws halfway
 * therefore gives back what it had already made.
 */
#include "engine/Window.h"

#include "engine/DisplayLoss.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded. Once it is unloaded, all that its globals still point to is reported as leaked.
extern "C" int dlclose(void* /*library*/) {
    // Zero tells the caller that the unloading worked.
    return 0;
}
#endif

namespace engine {
namespace {

// SDL keeps only its latest error, so this has to be called straight after the call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// The result points at nothing. It exists for its deleter, which a shared_ptr runs even for a null
// pointer, and which shuts video down with the last copy.
std::shared_ptr<void> startVideo(bool offscreen) {
    // The frame loop answers signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    // A finger and the mouse each count once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    // Made only once video has started, and before the check below, so that a throw there shuts
    // video down again.
    std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });

    // When no display answers, SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint sees the environment variable as well, so a hidden driver that was asked for by
    // name is accepted, and only one that SDL chose itself is refused.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display to open a window on");
    return video;
}

void askFor(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

} // namespace

Window::Window(const WindowOptions& options, const ContextAttributes& attributes)
    : video_(startVideo(options.offscreen)) {
    // SDL reads these when it creates the window, so setting them later would have no effect on
    // it.
    askFor(attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = {SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                options.size.y, flags),
               SDL_DestroyWindow};
    if (!window_) fail("cannot open a window");
    watchWindow(window_.get());
    context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
    if (!context_) fail("cannot draw with OpenGL ES 2");
    // Makes present wait for the display. The result is not looked at, so a driver that refuses
    // still gets a window.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    // On a display scaled by two, a window of 960x640 can have 1920x1280 pixels here while
    // pointerRange still gives 960x640.
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pointerRange() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

double Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // The rate is 0 if SDL does not know it, and stays 0 if the query fails, as the mode starts
    // zeroed. The interval is then 1/60 of a second.
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace engine
