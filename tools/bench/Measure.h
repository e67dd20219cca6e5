// Clocks and gauges. Times are in seconds, and memory is in megabytes.
#pragma once

#include "support/Player.h"

namespace bench {

using Samples = std::vector<double>;

/// The sample that `share` of them do not exceed.
double percentile(Samples samples, double share);
inline double median(Samples samples) {
    return percentile(std::move(samples), 0.5);
}

using Timer = double (*)(const std::function<void()>& work);
/// On the clock.
double secondsFor(const std::function<void()>& work);
/// Of the processors' time, in all the threads of this process: what a busy machine disturbs far less.
double processorSecondsFor(const std::function<void()>& work);
/// Draws every frame that `play` runs, and gives the time of each, the touches before it included.
Samples film(support::Player& player, const std::function<void()>& play);

double residentMemory();
double peakMemory();

/// The unit F: clearing the window, blending three full-screen textured layers into it, and finishing.
class Floor {
public:
    Floor();
    double sample(Timer timer = secondsFor);
    /// The median of many samples.
    double measure();

private:
    std::vector<engine::Ref<engine::Sprite>> layers_;
};

} // namespace bench
