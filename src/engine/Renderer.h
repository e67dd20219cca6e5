// Draws textured quads with OpenGL ES 2. Neighbours that share a texture and a blend go out in one call. The window is
// painted only when its picture differs from the one that it shows already, so that a still screen costs nothing.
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

    bool operator==(const Quad&) const = default;
};

class Renderer {
public:
    /// Needs a current GL context.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the window, and lets `paint` draw an area of `designSize` points into the viewport, in pixels. What
    /// `paint` draws is gathered first: if that is the picture which the window holds already, the window is left
    /// alone and this gives false. Otherwise the window is painted, and must be presented.
    bool paintWindow(glm::ivec2 windowSize, const Rect& viewport, Vec2 designSize, Color backdrop,
                     const std::function<void()>& paint);
    /// The next painting of the window paints it even if its picture has not changed: the window has lost what it
    /// held, or something else has drawn into it.
    void forgetWindow() { shown_.reset(); }
    /// The window has gone: what was to be drawn on it is dropped, and nothing is drawn on it or read from it again.
    void forsakeWindow();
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
    /// One quad of the window's picture. The texture is followed only while the picture is painted; later on the
    /// version alone tells whether the same picture comes again.
    struct Drawn {
        const Texture* texture;
        std::uint64_t version;
        Blend blend;
        Quad quad;

        bool operator==(const Drawn& other) const {
            return version == other.version && blend == other.blend && quad == other.quad;
        }
    };
    struct Picture {
        glm::ivec2 windowSize;
        Rect viewport;
        Vec2 designSize;
        Color backdrop;
        std::vector<Drawn> quads;

        bool operator==(const Picture&) const = default;
    };

    struct Vertex {
        glm::vec3 place;
        Vec2 source;
        Color tint;
    };

    void bind(Texture* target);
    void project(Vec2 size, bool topRowFirst);
    void paint(const Picture& picture);
    void drawNow(const Texture& texture, const Quad& quad, Blend blend);
    void flush();

    unsigned program_ = 0;
    int projection_ = 0;
    Texture* target_ = nullptr;
    Rect area_;
    /// While the window's picture is being gathered.
    std::optional<Picture> gathering_;
    /// What the window holds, unless it has been forgotten.
    std::optional<Picture> shown_;
    std::vector<Vertex> vertices_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::premultiplied;
    long drawCalls_ = 0;
    bool windowGone_ = false;
};

} // namespace engine
