// What happens when the display that the window is on goes away, which ends the program at once, and when the display
// refuses a request, as it does once another program has destroyed the window.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// While one lives, a lost display runs its `keepWork` once, and then ends the program with a line on stderr and exit
/// code 1. Once it has gone, a lost display (as when the window is closed on a display that has gone) ends the program
/// with the same line and nothing more, so what `keepWork` reaches need only outlive the watch. Only the X window
/// system tells; elsewhere the program ends as that system ends it. One at a time.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<void()> keepWork);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
};

/// From now on a request that the X display refuses no longer ends the program: the first refusal is kept for
/// `refusal`, and the program goes on, to keep the work and end in its own time. Call it before the window is opened:
/// the windowing library hands on what it is told to whatever was there before it, and puts that back as it closes.
/// Refusals that it or the graphics driver ask to be told of, while they try something that may fail, are theirs.
void catchRefusals();

/// What the first refused request says of the app, such as "the window has gone away"; empty while there was none.
std::string refusal();

} // namespace engine
