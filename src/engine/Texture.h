// A picture on the graphics card, with premultiplied alpha and its top row first.
#pragma once

#include "engine/Image.h"

#include <cstdint>
#include <memory>

namespace engine {

class Texture {
public:
    /// From straight alpha, as in a file.
    static std::shared_ptr<Texture> create(Image image);
    /// With the bytes as they are: already premultiplied, or meant for the alpha-saturate blend.
    static std::shared_ptr<Texture> createRaw(const Image& image);

    /// With no pixels, the content is undefined.
    Texture(int width, int height, const Color* pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2 size() const { return size_; }
    /// Changes whenever what the texture shows changes: its pixels or its filtering. No two textures share one.
    std::uint64_t version() const { return version_; }
    /// Smooth (the default) or pixel-exact filtering.
    void setSmooth(bool smooth);
    /// Keeps fine lines from breaking up where a smooth texture is drawn at less than half its size.
    void prepareToShrink();
    /// Whether that is worth the time and memory that the smaller copies take.
    bool mayShrink = false;

    // Filling pixels is most of a frame's cost, so a texture knows where there is nothing to draw or to blend.
    /// Every pixel outside this rectangle, whose y runs down, is transparent.
    Rect inked;
    bool opaque = false;

private:
    friend class Renderer;

    void changed();
    /// As they are on the card, in the order they were given; whatever is being drawn into stays so.
    Image pixels();
    /// For drawing into the texture or reading it back, made at first need; the binding stays as it was.
    unsigned framebuffer();

    Vec2 size_;
    std::uint64_t version_ = 0;
    unsigned name_ = 0, framebuffer_ = 0;
    bool smooth_ = true, shrinks_ = false;
};

/// The next smaller copy of a picture's premultiplied pixels: each side halved and rounded down, but never below 1.
/// Each pixel is the mean of the two by two pixels from twice its column and row, channel by channel, a half rounded
/// up. So an odd side's last column or row is left out, and a side of 1 counts its only column or row twice.
Image halved(const Image& image);

} // namespace engine
