/*
 * Builds sprites from stock images, sheet frames, ready pixels or files, and draws them. The
 * factories start from the empty sprite that `ofTexture` makes, and `show` then sets texture,
 * name, part and size in one go. `draw` trims the part to the inked area of the texture where it
 * can, and hands the renderer one quad.
 */
#include "engine/Sprite.h"

#include "engine/Engine.h"
#include "engine/Files.h"

#include <algorithm>

namespace engine {

Ref<Sprite> Sprite::create(const std::string& image, Vec2 position) {
    auto sprite = ofTexture(nullptr, position);
    sprite->setImage(image);
    return sprite;
}

Ref<Sprite> Sprite::cut(const std::string& image, const Rect& rect) {
    auto sprite = ofTexture(nullptr);
    sprite->show(assets().texture(image), image, rect);
    return sprite;
}

Ref<Sprite> Sprite::ofFrame(const std::string& frame, Vec2 position) {
    auto sprite = ofTexture(nullptr, position);
    auto [texture, rect] = assets().frame(frame);
    sprite->show(std::move(texture), frame, rect);
    return sprite;
}

Ref<Sprite> Sprite::ofTexture(Ref<Texture> texture, Vec2 position) {
    auto sprite = std::make_shared<Sprite>();
    sprite->show(std::move(texture));
    sprite->position = position;
    return sprite;
}

Ref<Sprite> Sprite::ofImage(Image image, std::string name) {
    auto sprite = ofTexture(nullptr);
    // An image without pixels makes an empty sprite, not a texture of no size.
    sprite->show(image.pixels().empty() ? nullptr : Texture::create(std::move(image)), std::move(name));
    return sprite;
}

Ref<Sprite> Sprite::load(const std::filesystem::path& file) {
    auto image = Image::decode(readFile(file).value_or(""));
    return image ? ofImage(std::move(*image), file.filename()) : nullptr;
}

void Sprite::setImage(const std::string& image) {
    show(assets().texture(image), image);
}

void Sprite::show(Ref<Texture> texture, std::string name, std::optional<Rect> part) {
    texture_ = std::move(texture);
    name_ = std::move(name);
    // Without a part the whole texture is shown; an empty sprite gets a rectangle of no size.
    part_ = part.value_or(Rect::between(Vec2(0), texture_ ? texture_->size() : Vec2(0)));
    size = part_.size();
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) const {
    if (!texture_ || opacity <= 0 || texture_->inked.isEmpty()) return;
    // Beyond the image its edge goes on; within it, the clear margin is left out but for a pixel to filter with.
    const bool withinImage = part_.right() <= texture_->size().x && part_.top() <= texture_->size().y;
    const Rect source = withinImage ? part_.overlap(texture_->inked.grown(1)) : part_;
    if (source.isEmpty()) return;
    // The determinant is the factor by which area changes, so this asks for a scale below 0.45: at
    // 0.4 the factor is 0.16, under 0.2025, but at 0.5 it is 0.25.
    if (std::abs(glm::determinant(toTarget.linear)) < 0.45F * 0.45F) texture_->prepareToShrink();
    // The part's y runs down and the sprite's runs up. With a part from 0 to 100 and a source from
    // 10 to 70, the place starts at 100 - 70 = 30 and ends at 90.
    const Rect place{source.x - part_.x, part_.top() - source.top(), source.width, source.height};
    const auto level = static_cast<std::uint8_t>(std::min(opacity, 255));
    renderer.draw(*texture_, {toTarget.corners(place), source, {level, level, level, level}}, blend);
}

} // namespace engine
