// The ten tracing pages: where their line pictures, dots and balloons stand on each screen class.
#pragma once

#include "shell/PlatformType.h"

#include <vector>

namespace app {

struct TracePage {
    static constexpr int count = 10;

    /// One line to trace. Its back and front images are centred on the place.
    struct Picture {
        int number;
        Place place;
    };

    /// `number` is from 1 to `count`.
    static const TracePage& numbered(int number);

    /// In the order in which their lines are traced.
    std::vector<Picture> pictures;
    ByPlatform<float> pictureScale{.others = 1};
    std::vector<Place> balloons;
    ByPlatform<float> balloonScale{.others = 1};
    /// This many balloons in a row share a colour.
    int balloonsPerLine = 2;
    /// Base-space points by which everything on the page is raised.
    float pageOffsetY = 0;

    /// Where a place of this page is shown, in design points.
    engine::Vec2 shownAt(Place place, PlatformType platform = currentPlatform()) const;
    /// Where a position of the dot list is shown, and the reverse.
    engine::Vec2 dotShownAt(engine::Vec2 listed, PlatformType platform = currentPlatform()) const;
    engine::Vec2 listedPosition(engine::Vec2 shown, PlatformType platform) const;
};

/// "trace03b.png" lies under the child's ink, and "trace03f.png" over it.
std::string backPicture(int number);
std::string frontPicture(int number);
std::string thumbnailImage(int page);

} // namespace app
