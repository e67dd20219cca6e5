/*
 * Builds a number's writing guide from constants alone, with every size and place read for the
 * `platform` passed in, so the result depends on nothing but the two arguments.
 */
#include "numberwriting/NumberGuide.h"

#include "letterwriting/LetterGuide.h"

#include <fmt/core.h>

namespace app {
namespace {

constexpr int widestNumber = 20;
constexpr ByPlatform<float> numberScale{.p2048 = 1.15F, .others = 1.0F};
constexpr ByPlatform<float> widestNumberScale{.p2048 = 1.1F, .others = 1.0F};

constexpr ByPlatform<std::string_view> strokeOrderFile{.p2048 = "numberpad.plist", .others = "numberphone.plist"};
constexpr ByPlatform<float> checkpointScale{.p2048 = 1.8F, .others = 1.6F};

} // namespace

WritingGuide numberGuide(int number, PlatformType platform) {
    // The image is named by the number itself, but `keyNumber` starts at 1: zero uses "00.png"
    // with key 1, and 20 uses "20.png" with key 21.
    return {.outlineImage = fmt::format("{:02}.png", number),
            .outlinePosition = Place::centred(240, 160)[platform],
            .outlineScale = (number == widestNumber ? widestNumberScale : numberScale)[platform],
            .strokeOrderFile = std::string(strokeOrderFile[platform]),
            .keyNumber = number + 1,
            .checkpointOrigin = centredCheckpointOrigin[platform],
            .checkpointScale = checkpointScale[platform]};
}

} // namespace app
