// The window and its GL context.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// Bits for each.
struct ContextAttributes {
    int red, green, blue, alpha, depth, stencil;
};

struct WindowOptions {
    std::string title;
    glm::ivec2 size{960, 640};
    bool fullscreen = false;
    /// Draws for real, but needs no display and shows nothing.
    bool offscreen = false;
};

class Window {
public:
    /// Throws std::runtime_error, with a line for the user, if there is no display or no OpenGL ES.
    Window(const WindowOptions& options, const ContextAttributes& attributes);

    /// In pixels.
    glm::ivec2 size() const;
    /// In the units in which the mouse is reported.
    glm::ivec2 pointerRange() const;
    /// The time between two pictures of the display that the window is on.
    double refreshInterval() const;
    /// Shows what has been drawn.
    void present();

private:
    std::shared_ptr<void> video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<void> context_;
};

} // namespace engine
