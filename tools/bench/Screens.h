// Screens left alone in a real window, on the display's clock, and what each costs the app's process.
#pragma once

#include "bench/Tour.h"

#include <sys/types.h>

namespace bench {

/// A display that nobody sees, drawn into by the software renderer as a desktop's would be, for as long as this lives.
/// The programs that this process starts meanwhile open their windows there.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t server_ = 0;
};

struct ScreenCost {
    std::string screen;
    bool still = false;
    /// Shares of one core, as the frame loop runs and with the window drawn in every frame as it once was.
    double now = 0, drawnEveryFrame = 0;
};

/// Starts an X server of its own with no screen, and shows each screen there in a process of its own.
std::vector<ScreenCost> measureScreensInAWindow();

} // namespace bench
