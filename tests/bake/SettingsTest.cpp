/*
 * Checks that the settings background is one flat tint to the left and right of each check box, on
 * each platform. The tint is read from the picture at the box's own centre, and the pixels beside
 * the box must equal it exactly.
 */
#include "engine/Files.h"
#include "engine/Image.h"
#include "shell/SettingsPanel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace app {
namespace {

// A parent reads a box with the words or the sample beside it, and they must not run into it.
TEST(SettingsBackground, EveryCheckBoxHasItsRowsPlainTintOnBothSides) {
    constexpr int halfBox = 24, clearing = 12;
    for (const auto platform : allPlatforms) {
        const auto name = screenImage("setting", platform);
        const auto image = engine::Image::decode(engine::readFile(BINARY_DIR "/assets/" + name).value()).value();
        for (int number = 1; const auto& box : checkBoxes) {
            const engine::Vec2 centre = box.place[platform];
            // Places count upwards from the bottom, image rows downwards from the top.
            const int x = static_cast<int>(centre.x), y = image.height() - static_cast<int>(centre.y);
            const engine::Color tint = image.at(x, y);
            int marked = 0;
            // On each side this covers columns 25 to 36 from the centre and rows 12 above to 12
            // below: 2 * 12 * 25 = 600 pixels a box.
            for (const int side : {-1, 1})
                for (int across = halfBox + 1; across <= halfBox + clearing; ++across)
                    for (int down = -halfBox / 2; down <= halfBox / 2; ++down)
                        marked += image.at(x + side * across, y + down) == tint ? 0 : 1;
            EXPECT_EQ(marked, 0) << name << ", box " << number;
            ++number;
        }
    }
}

} // namespace
} // namespace app
