// A change of scene that takes time, played with a still picture of the scene that is left.
#pragma once

#include "engine/RenderTexture.h"

namespace engine {

enum class TransitionKind {
    /// A wave of shrinking tiles that runs towards that corner.
    tilesToTopRight,
    tilesToBottomLeft,
    /// The old scene turns over about the horizontal axis, with the new one on its back.
    verticalFlip,
};

class Transition {
public:
    Transition(TransitionKind kind, float seconds, const Node& outgoing, Vec2 designSize, Color backdrop);

    TransitionKind kind() const { return kind_; }
    void advance(double seconds) { elapsed_ += seconds; }
    bool isOver() const;

    /// Does the drawing into textures, which must come before the window is painted.
    void prepare(const Node& incoming);
    void draw(Renderer& renderer, const Node& incoming) const;

private:
    float progress() const { return static_cast<float>(elapsed_ / duration_); }
    void takePicture(const Node& scene);
    void drawTiles(Renderer& renderer) const;
    void drawFlip(Renderer& renderer) const;

    TransitionKind kind_;
    double duration_, elapsed_ = 0;
    Color backdrop_;
    Ref<RenderTexture> picture_;
};

} // namespace engine
