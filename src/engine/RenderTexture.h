// A sprite whose texture can be drawn into. Drawing happens at once.
#pragma once

#include "engine/Sprite.h"

namespace engine {

class RenderTexture : public Sprite {
public:
    /// Cleared to transparent.
    static Ref<RenderTexture> create(int width, int height);

    void clear(Color color = transparent);
    /// Draws a node and everything in it, with the origin at the texture's bottom-left corner and a pixel to a point.
    void paint(const Node& node);

    /// The texture's own bytes, which are premultiplied, top row first.
    Image read() const { return read({0, 0, size.x, size.y}); }
    /// The same for a rectangle whose y runs down.
    Image read(const Rect& part) const;
    /// A PNG with straight alpha, or nothing if it could not be made.
    std::string png() const;
    /// Writes the PNG. On failure an older file of that name stays whole.
    [[nodiscard]] bool save(const std::filesystem::path& file) const;
};

} // namespace engine
