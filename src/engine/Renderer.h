// Draws textured quads with OpenGL ES 2. Neighbours that share a texture and a blend go out in one call.
#pragma once

#include "engine/Texture.h"
#include "engine/Transform.h"

#include <functional>
#include <vector>

namespace engine {

enum class Blend {
    /// Source one, destination one minus source alpha.
    premultiplied,
    /// Source min(source alpha, 1 - destination alpha), destination one: ink fills up what is still clear.
    alphaSaturate,
    /// The source takes the destination's place.
    replace,
};

struct Quad {
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    /// The part of the texture to show, in pixels with y down.
    Rect source;
    /// Premultiplied; it scales the texture's channels.
    Color tint = white;
    /// How far from the eye each corner is, for a quad that is seen in perspective.
    std::array<float, 4> depths{1, 1, 1, 1};
};

class Renderer {
public:
    /// Needs a current GL context.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the window, and lets `paint` draw an area of `designSize` points into the viewport, in pixels.
    void paintWindow(glm::ivec2 windowSize, const Rect& viewport, Vec2 designSize, Color backdrop,
                     const std::function<void()>& paint);
    /// Lets `paint` draw into a texture, one point to a pixel.
    void paintTexture(Texture& target, const std::function<void()>& paint);
    /// Only while painting. The texture must outlive the painting.
    void draw(const Texture& texture, const Quad& quad, Blend blend = Blend::premultiplied);

    void clear(Texture& target, Color color);
    /// The bytes of a part of a texture, whose y runs down.
    Image read(Texture& source, const Rect& part);
    Image readWindow(glm::ivec2 windowSize);
    /// Waits until everything is drawn.
    void finish();
    /// How many calls have gone to the graphics card.
    long drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        glm::vec3 place;
        Vec2 source;
        Color tint;
    };

    void bind(Texture* target);
    void project(Vec2 size, bool topRowFirst);
    void flush();

    unsigned program_ = 0;
    int projection_ = 0;
    Texture* target_ = nullptr;
    Rect area_;
    std::vector<Vertex> vertices_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::premultiplied;
    long drawCalls_ = 0;
};

} // namespace engine
