// Screens left alone in a real window, on the display's clock, and what each costs the app's process.
#pragma once

#include "bench/Tour.h"

namespace bench {

struct ScreenCost {
    std::string screen;
    bool still = false;
    /// Shares of one core, as the frame loop runs and with the window drawn in every frame as it once was.
    double now = 0, drawnEveryFrame = 0;
};

/// Starts an X server of its own with no screen, and shows each screen there in a process of its own.
std::vector<ScreenCost> measureScreensInAWindow();

} // namespace bench
