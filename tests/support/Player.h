// Plays the real app in a test. One exists at a time; when it goes, it fails the test if any asset was missing.
#pragma once

#include "drive/Driver.h"
#include "shell/Basics.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace support {

struct Launch {
    app::PlatformType platform = app::platform2048;
    /// Written to the store before launch.
    std::map<std::string, int> settings;
    std::uint32_t seed = 1;
    /// Empty for a fresh folder.
    std::filesystem::path data;
    /// Empty for the baked assets. With any others, missing assets are the test's own business.
    std::filesystem::path assets;
    /// In a window on the display, as the app has it, in place of one that nobody sees.
    bool visible = false;
};

class Player : private Scratch, public drive::Driver {
public:
    /// At the first frame of the intro.
    explicit Player(const Launch& launch = {});
    /// In a scene, just after the transition into it.
    explicit Player(app::SceneId scene, const Launch& launch = {});
    ~Player();

    /// Through the loading scene, as a button would.
    void goTo(app::SceneId scene);
    /// Runs frames until the scene that a button asked for takes touches.
    void waitForScene();
    /// Runs frames until a condition holds. False if it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, double longest = 30);

    /// Down, one frame, up.
    void tap(engine::Vec2 point);
    /// The middle of the topmost node that shows that image. Throws if there is none.
    void tapImage(std::string_view image);

    bool shows(std::string_view image) const;
    /// The topmost node that shows the image. Throws if there is none.
    drive::NodeView imageNode(std::string_view image) const;
    /// The first node with that tag, shown or not.
    std::optional<drive::NodeView> tagged(int tag) const;
    /// The nodes whose parent has that tag.
    std::vector<drive::NodeView> childrenOf(int tag) const;

    /// The names of the events of one kind since events were last taken. All of those events are used up.
    std::vector<std::string> take(std::string_view kind);
    /// The effects and voices.
    std::vector<std::string> heard() { return take("effect"); }

private:
    std::set<std::string> missing_;
    bool expectsWholeAssets_;
};

/// Fills a folder with links to the baked assets, but for the given files: those get the given bytes, or are left out.
std::filesystem::path assetsWith(const Scratch& folder,
                                 const std::map<std::string, std::optional<std::string>>& changes);

/// A fixture for a test that runs on each screen class: `ON_EVERY_SCREEN(Suite);` and then `TEST_P(Suite, ...)`.
#define ON_EVERY_SCREEN(Suite)                                                                                         \
    class Suite : public testing::TestWithParam<app::PlatformType> {};                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(app::allPlatforms), support::screenName)

std::string screenName(const testing::TestParamInfo<app::PlatformType>& info);

MATCHER_P2(IsNear, point, tolerance, "") {
    return glm::distance(engine::Vec2(arg), engine::Vec2(point)) <= static_cast<float>(tolerance);
}
inline auto IsAt(engine::Vec2 point) {
    return IsNear(point, 0.01F);
}

} // namespace support

// So that a failure shows the values.
namespace glm {
inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
} // namespace glm

namespace engine {
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
} // namespace engine
