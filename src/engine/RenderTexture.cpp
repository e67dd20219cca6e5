/*
 * Passes clearing, painting and reading on to the renderer, with the sprite's own texture as the
 * target.
 */
#include "engine/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/Files.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(int width, int height) {
    auto target = std::make_shared<RenderTexture>();
    target->show(std::make_shared<Texture>(width, height, nullptr));
    // Must follow `show`, since it clears whatever `texture()` gives.
    target->clear();
    return target;
}

void RenderTexture::clear(Color color) {
    renderer().clear(*texture(), color);
}

void RenderTexture::paint(const Node& node) {
    renderer().paintTexture(*texture(), [&] { node.render(renderer(), {}); });
}

Image RenderTexture::read(const Rect& part) const {
    return renderer().read(*texture(), part);
}

std::string RenderTexture::png() const {
    Image image = read();
    // Changes the copy that was read; the texture keeps its premultiplied bytes.
    for (Color& pixel : image.pixels()) pixel = unpremultiplied(pixel);
    return image.encode();
}

bool RenderTexture::save(const std::filesystem::path& file) const {
    const std::string bytes = png();
    // An empty encoding stops here, before the file is touched.
    return !bytes.empty() && writeFile(file, bytes);
}

} // namespace engine
