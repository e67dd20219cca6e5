// Runs the engine against the real clock, with the window's events as its input.
#pragma once

#include "engine/DisplayLoss.h"
#include "engine/Engine.h"

#include <cstdint>

union SDL_Event;

namespace engine {

class FrameLoop {
public:
    /// From here on SIGHUP, SIGTERM and SIGINT end the loop, and no longer the program. While the loop lives, a lost
    /// display or a window destroyed by another program sends the application to the background, where it keeps its
    /// work, before the program ends: keep the loop until the work is kept, and let it go before the application goes.
    FrameLoop(Engine& engine, Application& application);

    /// Until the window is closed or one of those signals comes.
    void run();
    void handle(const SDL_Event& event);

private:
    /// A touch device and one of its fingers.
    using Finger = std::pair<std::int64_t, std::int64_t>;

    void handleWindow(int change);
    void handleFinger(TouchPhase phase, Finger finger, Vec2 share);
    void handleMouse(TouchPhase phase, unsigned device, glm::ivec2 place);
    void setBackground(bool inBackground);

    Engine& engine_;
    Application& application_;
    DisplayLossWatch displayLoss_;
    /// The fingers that are down, by touch id.
    std::map<int, Finger> fingers_;
    bool inBackground_ = false, closed_ = false;
};

} // namespace engine
