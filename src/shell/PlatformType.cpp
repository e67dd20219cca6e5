/*
 * Decides which screen class a display belongs to and derives positions, design size and image
 * names from that class.
 */
#include "shell/PlatformType.h"

#include "shell/GameStatus.h"

#include <fmt/core.h>

namespace app {

using engine::Vec2;

// `platform960` adds nothing. `Place::centred(240, 160)` on platform2048 gives (480 + 32, 320 +
// 64) = (512, 384), the middle of its 1024 x 768 design area.
Vec2 Place::offset(PlatformType platform) const {
    return ByPlatform<Vec2>{Vec2(dx2048, dy2048), Vec2(dx1136, dy1136), Vec2(dx1024640, dy1024640), Vec2(0)}[platform];
}

PlatformType choosePlatform(float width, float height, bool phone) {
    // With no report the ratio is not a number, and no comparison holds.
    const double ratio = width / height;
    // The width must be the longer side. A phone of 1920 x 1080 has 1.78 and gets platform1136; a
    // ratio that is not a number ends in platform960 on a phone and platform2048 otherwise.
    if (phone) return ratio >= 1.7 ? platform1136 : platform960;
    return ratio >= 1.6 ? platform1024640 : platform2048;
}

Vec2 designSize(PlatformType platform) {
    return ByPlatform<Vec2>{Vec2(1024, 768), Vec2(1136, 640), Vec2(1024, 640), Vec2(960, 640)}[platform];
}

std::string screenImage(std::string_view stem, PlatformType platform) {
    return fmt::format("{}{}.png", stem, ByPlatform<int>{2048, 1136, 1024640, 960}[platform]);
}

std::string sizedImage(std::string_view stem) {
    return fmt::format("{}{}.png", stem, ByPlatform<int>{.p2048 = 2048, .others = 960}());
}

std::string tabletVariant(std::string_view stem, std::string_view extension) {
    return fmt::format("{}{}{}", stem, currentPlatform() == platform2048 ? "2048" : "", extension);
}

PlatformType currentPlatform() {
    return GameStatus::sharedInstance().getPlatformType();
}

} // namespace app
