// The plain colour behind a round, which changes with every round.
#pragma once

#include "engine/RenderTexture.h"
#include "shell/Basics.h"

namespace app {

inline constexpr std::array<Color, 5> BackdropColorTable{
    {{195, 215, 226}, {235, 196, 186}, {236, 208, 120}, {255, 196, 140}, {177, 201, 149}}};

class BackdropCanvas {
public:
    /// The way through the table of colours.
    enum Order { forwards, backwards };

    explicit BackdropCanvas(Order order) : order_(order) {}

    /// Puts the canvas below everything else in the scene.
    void setCanvas(Node& scene);
    /// Clears it with the next colour.
    void resetCanvasColor();

private:
    Order order_;
    Ref<RenderTexture> canvas_;
    std::size_t backdropColorIndex_ = 0;
};

} // namespace app
