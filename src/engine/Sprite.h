// A node that shows a texture, or a rectangle of one.
#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

#include <filesystem>

namespace engine {

class Sprite : public Node {
public:
    /// Of a stock image. If that is missing it is reported, and the sprite is empty.
    static Ref<Sprite> create(const std::string& image, Vec2 position = Vec2(0));
    /// Of a rectangle of a stock image, whose y runs down. The sprite has that size even if the image is smaller.
    static Ref<Sprite> cut(const std::string& image, const Rect& rect);
    /// Of a frame of a sheet that `Assets::loadSheet` has read.
    static Ref<Sprite> ofFrame(const std::string& frame, Vec2 position = Vec2(0));
    static Ref<Sprite> ofTexture(Ref<Texture> texture, Vec2 position = Vec2(0));
    /// Of pixels that are at hand, with straight alpha. The name is that of the file which they came from.
    static Ref<Sprite> ofImage(Image image, std::string name = {});
    /// Of a file that the app has written, read afresh. Null if it cannot be read, so that the caller can fall back.
    static Ref<Sprite> load(const std::filesystem::path& file);

    Blend blend = Blend::premultiplied;

    /// Null for an empty sprite.
    const Ref<Texture>& texture() const { return texture_; }
    /// Shows the whole of another stock image.
    void setImage(const std::string& image);
    std::string imageName() const override { return name_; }

protected:
    void show(Ref<Texture> texture, std::string name = {}, std::optional<Rect> part = {});
    void draw(Renderer& renderer, const Transform& toTarget) const override;

private:
    Ref<Texture> texture_;
    std::string name_;
    Rect part_;
};

} // namespace engine
