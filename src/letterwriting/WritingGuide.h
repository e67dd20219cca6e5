// Where the outline of a letter or a number and its hidden checkpoints stand on one screen class, and in which files
// they are. The writing scenes and the bake both go by it, so that the checkpoints lie on the outline.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>

namespace app {

struct WritingGuide {
    static constexpr std::string_view checkpointImage = "game_info_num.png";
    static constexpr float cellWidth = 28, cellHeight = 60;

    std::string outlineImage;
    engine::Vec2 outlinePosition;
    float outlineScale;

    std::string strokeOrderFile;
    int keyNumber;
    /// Where the position {0, 0} of the stroke-order list lies in the design space.
    engine::Vec2 checkpointOrigin;
    float checkpointScale;

    /// The part of `checkpointImage` that checkpoint `number` is cut from.
    static engine::Rect checkpointCell(int number) {
        return {0, static_cast<float>(number) * cellHeight, cellWidth, cellHeight};
    }

    /// From a position of the stroke-order list to the design space, and back.
    engine::Vec2 checkpointPosition(engine::Vec2 listed) const { return checkpointOrigin + 2.f * listed; }
    engine::Vec2 listedPosition(engine::Vec2 position) const { return (position - checkpointOrigin) / 2.f; }

    engine::Vec2 checkpointSize() const { return engine::Vec2(cellWidth, cellHeight) * checkpointScale; }
    engine::Rect checkpointBox(engine::Vec2 listed) const {
        const engine::Vec2 size = checkpointSize(), corner = checkpointPosition(listed) - size / 2.f;
        return {corner.x, corner.y, size.x, size.y};
    }

    /// Where a pixel of the outline image, with y downwards, is shown in the design space.
    engine::Vec2 shownAt(engine::Vec2 pixel, engine::Vec2 imageSize) const {
        return outlinePosition + (pixel - imageSize / 2.f) * engine::Vec2(outlineScale, -outlineScale);
    }
};

} // namespace app
