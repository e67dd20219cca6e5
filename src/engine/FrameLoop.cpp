#include "engine/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The kernel may run the handler on any thread, the sound card's and the graphics driver's among them.
std::atomic<bool> endAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void askToEnd(int /*signal*/) {
    endAsked.store(true, std::memory_order_relaxed);
}

} // namespace

FrameLoop::FrameLoop(Engine& engine, Application& application)
    : engine_(engine), application_(application), displayLoss_([&engine, &application] {
          engine.renderer->forsakeWindow();
          application.onEnterBackground();
      }) {
    // A terminal that closes (SIGHUP), a desktop that logs out (SIGTERM, often followed by SIGHUP) and Ctrl-C (SIGINT)
    // end the loop as the window's close does, so that the work is kept before the program ends. One that comes again
    // while the work is being kept changes nothing.
    struct sigaction action {};
    action.sa_handler = askToEnd;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

void FrameLoop::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // After a stall the game goes on from where it stood, and does not rush through what it missed.
    constexpr double longestStep = 0.1;

    // A signal does not wake the wait for an event, so the background looks at it ten times a second.
    constexpr int backgroundWait = 100;

    const auto going = [this] { return !closed_ && !endAsked.load(std::memory_order_relaxed); };
    auto last = Clock::now();
    while (going()) {
        SDL_Event event;
        if (inBackground_) {
            if (SDL_WaitEventTimeout(&event, backgroundWait)) handle(event);
            last = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);
        if (!going() || inBackground_) continue; // A hidden window is not drawn on.

        const auto now = Clock::now();
        engine_.advance(std::min(Seconds(now - std::exchange(last, now)).count(), longestStep));
        if (engine_.draw()) engine_.window->present();
        // With vsync a picture that was presented has used up the time already. Otherwise, and when nothing changed,
        // the loop waits here for the next frame. The margin keeps the wait from ever costing a picture.
        std::this_thread::sleep_until(now + Seconds(0.95 * engine_.window->refreshInterval()));
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    displayLoss_.notice(event);
    const auto finger = [&](TouchPhase phase) {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        handleFinger(phase, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        handleMouse(phase, event.button.which, {event.button.x, event.button.y});
    };
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
    case SDL_FINGERDOWN: finger(TouchPhase::began); break;
    case SDL_FINGERMOTION: finger(TouchPhase::moved); break;
    case SDL_FINGERUP: finger(TouchPhase::ended); break;
    case SDL_MOUSEBUTTONDOWN: button(TouchPhase::began); break;
    case SDL_MOUSEBUTTONUP: button(TouchPhase::ended); break;
    case SDL_MOUSEMOTION: handleMouse(TouchPhase::moved, event.motion.which, {event.motion.x, event.motion.y}); break;
    default: break;
    }
}

void FrameLoop::handleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setBackground(false);
        engine_.renderer->forgetWindow();
        break;
    // The window may have lost what it held, or what it held no longer fits.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: engine_.renderer->forgetWindow(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        fingers_.clear();
        engine_.stage.cancelTouches();
        break;
    default: break;
    }
}

void FrameLoop::setBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    fingers_.clear();
    inBackground ? application_.onEnterBackground() : application_.onEnterForeground();
}

void FrameLoop::handleMouse(TouchPhase phase, unsigned device, glm::ivec2 place) {
    if (device == SDL_TOUCH_MOUSEID) return;
    const Vec2 share = (Vec2(place) + 0.5F) / Vec2(engine_.window->pointerRange());
    handleFinger(phase, {SDL_MOUSE_TOUCHID, 0}, share);
}

void FrameLoop::handleFinger(TouchPhase phase, Finger finger, Vec2 share) {
    const Vec2 location = engine_.stage.toDesign(share, engine_.window->size());
    auto down = std::ranges::find(fingers_, finger, &decltype(fingers_)::value_type::second);
    if (down == fingers_.end()) {
        // Buttons wait out of sight beyond the design area, where a touch on an empty band must not find them.
        if (phase != TouchPhase::began || !Rect::between(Vec2(0), engine_.stage.designSize).contains(location)) return;
        int lowestFree = 0;
        while (fingers_.contains(lowestFree)) ++lowestFree;
        down = fingers_.emplace(lowestFree, finger).first;
    }
    const Touch touch{down->first, location};
    if (phase == TouchPhase::ended) fingers_.erase(down);
    engine_.stage.touch(phase, touch);
}

} // namespace engine
