/*
 * Moves pictures between PNG bytes and packed 4-byte pixels, and converts colours between straight
 * and premultiplied alpha. Decoding goes through libpng's simplified interface, which reads the
 * header first, so that the size is checked before any pixel memory is asked for.
 */
#include "engine/Image.h"

#include <png.h>

#include <algorithm>
#include <memory>

namespace engine {

// A damaged header must not make us ask for gigabytes.
constexpr unsigned longestSide = 4096;

Image::Image(int width, int height, Color fill) : width_(width), height_(height), pixels_(width * height, fill) {}

std::optional<Image> Image::decode(std::string_view png) {
    png_image reader{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&reader, png.data(), png.size())) return std::nullopt;
    if (reader.width > longestSide || reader.height > longestSide) {
        // The header read has already allocated libpng's state, which finishing the read would
        // otherwise free.
        png_image_free(&reader);
        return std::nullopt;
    }
    reader.format = PNG_FORMAT_RGBA;
    Image image(reader.width, reader.height);
    if (!png_image_finish_read(&reader, nullptr, image.pixels_.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::string Image::encode() const {
    png_image writer{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width_),
                     .height = static_cast<png_uint_32>(height_),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer; the write then sets size to the bytes really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(writer);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&writer, buffer.get(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    return {buffer.get(), size};
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

Color premultiplied(Color straight) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
    return {scale(straight.r), scale(straight.g), scale(straight.b), straight.a};
}

Color unpremultiplied(Color color) {
    // At alpha 0 there is no colour to recover and the division would fail; at 255 both forms are
    // equal.
    if (color.a == 0 || color.a == 255) return color;
    const auto scale = [&](int channel) {
        // The way back may be off by one: 100 at alpha 128 gives 25564 / 128 = 199. The limit
        // catches a channel that is larger than its alpha.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

} // namespace engine
