// What happens when the display that the window is on goes away, which ends the program at once.
#pragma once

#include <functional>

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

} // namespace engine
