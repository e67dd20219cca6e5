// Plays the tracing scene, and reads its page off the screen.
#pragma once

#include "support/Hand.h"
#include "support/Player.h"

namespace app {

class Tracer : public support::Player {
public:
    static constexpr int backLayer = 700, dotLayer = 1000, balloonLayer = 1100, thumbnailLayer = 1200;

    explicit Tracer(const support::Launch& launch = {}) : Player(sceneTrace, launch) { takeEvents(); }

    Rect boxOf(int tag) const { return tagged(tag).value().box; }
    void openPage(int page) { tap(boxOf(thumbnailLayer + page).centre()); }
    /// The page whose thumbnail is the largest.
    int page() const {
        const auto thumbnails = childrenOf(thumbnailLayer);
        return std::ranges::max(thumbnails, {}, [](const auto& node) { return node.box.width; }).tag - thumbnailLayer;
    }

    /// The base sprites, in the order in which they are to be reached.
    std::vector<drive::NodeView> dots() const {
        auto nodes = childrenOf(dotLayer);
        std::erase_if(nodes, [](const auto& node) { return node.z != dotLayer; });
        return nodes;
    }
    /// Touches every dot in turn. No time passes after the last.
    void tapAllDots() {
        for (const auto& dot : dots()) {
            frame();
            down(dot.box.centre());
            up(Vec2(0));
        }
    }

    /// The bursts and sparkles in the air.
    static int showers() {
        int count = 0;
        stage().scene()->forEach([&](Node& node) { count += dynamic_cast<Particles*>(&node) ? 1 : 0; });
        return count;
    }
    Color colourAt(Vec2 point) {
        const auto screen = shot();
        return screen.at(static_cast<int>(point.x), screen.height() - static_cast<int>(point.y));
    }
};

inline std::string note(std::size_t index) {
    return fmt::format("doremi{:02}.mp3", index % 23 + 1);
}

} // namespace app
