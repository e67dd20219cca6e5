// What happens when the display that the window is on goes away, or the window itself, destroyed by another program:
// either ends the program at once, with the work kept. And what happens when the display refuses a request about
// anything else, which is no concern of the app's.
#pragma once

#include <functional>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// While one lives, a lost display, or the app's window gone (`watchWindow`), runs its `keepWork` once, and then ends
/// the program with a line on stderr and exit code 1. Outside its life they end the program with the same line and
/// nothing more, so what `keepWork` reaches need only outlive the watch. Nothing on the way out asks the windowing
/// library to hide or close the window, which would wait for ever for a window that has gone. Only the X window system
/// tells; elsewhere the program ends as that system ends it. One at a time.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<void()> keepWork);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    /// Every event that the window gets must pass here: the display tells of the window's destruction with one, which
    /// comes even while the window is hidden and nothing is drawn.
    void notice(const SDL_Event& event);
};

/// From now on a request that the X display refuses no longer ends the program as the X library would, unsaved. One
/// about the app's window, or a drawable of it, means that the window has gone: see DisplayLossWatch. Any other is
/// about something that is not the app's, such as the window of a program that sent it an event and left, and is named
/// once on stderr while play goes on. Call it before the window is opened: the windowing library hands on what it is
/// told to whatever was there before it, and puts that back as it closes. Refusals that it or the graphics driver ask
/// to be told of, while they try something that may fail, are theirs.
void catchRefusals();

/// The window whose destruction ends the program.
void watchWindow(SDL_Window* window);

} // namespace engine
