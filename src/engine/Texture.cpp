#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace engine {
namespace {

Rect inkedPart(const Image& image) {
    Rect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.pixels().subspan(static_cast<std::size_t>(y) * image.width(), image.width());
        const auto first = std::ranges::find_if(row, &Color::a);
        if (first == row.end()) continue;
        const auto end = std::ranges::find_if(row | std::views::reverse, &Color::a).base();
        inked = inked.joined(Rect::between(Vec2(first - row.begin(), y), Vec2(end - row.begin(), y + 1)));
    }
    return inked;
}

} // namespace

std::shared_ptr<Texture> Texture::create(Image image) {
    for (Color& pixel : image.pixels())
        if (pixel.a != 255) pixel = premultiplied(pixel);
    return createRaw(image);
}

std::shared_ptr<Texture> Texture::createRaw(const Image& image) {
    auto texture = std::make_shared<Texture>(image.width(), image.height(), image.pixels().data());
    texture->inked = inkedPart(image);
    texture->opaque = image.isOpaque();
    return texture;
}

Texture::Texture(int width, int height, const Color* pixels) : size_(width, height) {
    changed();
    glGenTextures(1, &name_);
    setSmooth(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
}

void Texture::prepareToShrink() {
    static const bool anySizeShrinks =
        std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
    if (shrinks_ || !smooth_ || !mayShrink || !anySizeShrinks) return;
    shrinks_ = true;
    changed();
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::changed() {
    static std::uint64_t versions = 0;
    version_ = ++versions;
}

void Texture::setSmooth(bool smooth) {
    changed();
    smooth_ = smooth;
    shrinks_ = false;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace engine
