// What happens when the display that the window is on goes away, which ends the program at once.
#pragma once

#include <functional>

namespace engine {

/// Runs `keepWork` once the display is gone, and then ends the program with a line on stderr. Only the X window system
/// tells; elsewhere the program ends as that system ends it.
void whenDisplayIsLost(std::function<void()> keepWork);

} // namespace engine
