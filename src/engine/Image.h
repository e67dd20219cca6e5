// A picture in memory, for reading and setting single pixels and for going to and from PNG.
#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Rows run from the top down. Alpha is straight, as in a PNG file; a file without alpha reads as opaque.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = transparent);

    /// Nothing if the bytes are not a whole PNG of a sane size.
    static std::optional<Image> decode(std::string_view png);
    /// The bytes of a PNG file.
    std::string encode() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    bool isOpaque() const;

    Color& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

    bool operator==(const Image&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
};

Color premultiplied(Color straight);
Color unpremultiplied(Color color);

} // namespace engine
