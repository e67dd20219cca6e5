/*
 * Builds a label's picture from two renderings of the same text, a stroked rim and a filled face.
 * Both are centred on an image large enough for either and blended there in premultiplied form,
 * and the result becomes the sprite's texture.
 */
#include "engine/Label.h"

#include "engine/Engine.h"

namespace engine {
namespace {

/// Lays a colour, as far as the shape's alpha says, over the middle of a premultiplied image.
void layOver(Image& image, const Image& shape, Color color) {
    const int left = (image.width() - shape.width()) / 2, top = (image.height() - shape.height()) / 2;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            // The shape's alpha and the colour's multiply: 128 under a colour of alpha 128 covers
            // 64 of 255.
            const int cover = shape.at(x, y).a * color.a / 255;
            if (cover == 0 || !image.contains(left + x, top + y)) continue;
            const auto mix = [&](int under, int over) {
                return static_cast<std::uint8_t>((under * (255 - cover) + over * cover + 127) / 255);
            };
            Color& pixel = image.at(left + x, top + y);
            // Alpha mixes towards 255, which keeps the pixel premultiplied: cover 128 of a channel
            // of 200 over transparent gives 100 with alpha 128.
            pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), mix(pixel.a, 255)};
        }
    }
}

Ref<Texture> letter(const std::string& text, const TextStyle& style) {
    const Image face = assets().font(style.font, style.size, 0).shape(text);
    const Image rim =
        style.outlineWidth > 0 ? assets().font(style.font, style.size, style.outlineWidth).shape(text) : Image();
    if (face.pixels().empty()) return nullptr;
    Image image(std::max(face.width(), rim.width()), std::max(face.height(), rim.height()));
    layOver(image, rim, style.outline);
    // The face goes on last, since the stroke also runs inwards and would otherwise eat into the
    // letters.
    layOver(image, face, style.color);
    return Texture::createRaw(image);
}

} // namespace

Ref<Label> Label::create(std::string text, const TextStyle& style, Vec2 position) {
    auto label = std::make_shared<Label>();
    // The text is drawn before the next line moves it away.
    label->show(letter(text, style));
    label->text_ = std::move(text);
    label->position = position;
    return label;
}

} // namespace engine
