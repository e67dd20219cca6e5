/*
 * Puts pictures on the graphics card, notes where they have ink, and makes smaller copies of them
 * for drawing at reduced size. `create` premultiplies and passes on to `createRaw`, which uploads
 * the pixels and measures them. Later changes go through `changed`, which gives the texture a new
 * version. The code calls OpenGL directly, so a context must be current, from construction to
 * destruction.
 */
#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ranges>

namespace engine {
namespace {

// Joins the span of each row between its first and last pixel with any alpha. Such pixels in
// columns 2 to 5 of row 3 add the rectangle from (2, 3) to (6, 4), as the ends are exclusive.
Rect inkedPart(const Image& image) {
    Rect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.pixels().subspan(static_cast<std::size_t>(y) * image.width(), image.width());
        const auto first = std::ranges::find_if(row, &Color::a);
        if (first == row.end()) continue;
        // The base of a reverse iterator is one past the pixel it found, which is the exclusive
        // end.
        const auto end = std::ranges::find_if(row | std::views::reverse, &Color::a).base();
        inked = inked.joined(Rect::between(Vec2(first - row.begin(), y), Vec2(end - row.begin(), y + 1)));
    }
    return inked;
}

} // namespace

Image halved(const Image& image) {
    Image half(std::max(1, image.width() / 2), std::max(1, image.height() / 2));
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            // The bounds matter for a side of 1, where twice the column plus one would lie outside
            // the image.
            const int left = std::min(2 * x, image.width() - 1), right = std::min(2 * x + 1, image.width() - 1);
            const int top = std::min(2 * y, image.height() - 1), bottom = std::min(2 * y + 1, image.height() - 1);
            const std::array four{image.at(left, top), image.at(right, top), image.at(left, bottom),
                                  image.at(right, bottom)};
            const auto mean = [&](auto channel) {
                // Starting at 2, half the divisor, rounds to nearest: 10, 10, 11 and 11 give 44 /
                // 4 = 11. Four times 255 gives 1022 / 4 = 255, so the byte cannot overflow.
                int sum = 2;
                for (const Color& pixel : four) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    return half;
}

std::shared_ptr<Texture> Texture::create(Image image) {
    // Full alpha leaves a colour as it is, so those pixels are skipped.
    for (Color& pixel : image.pixels())
        if (pixel.a != 255) pixel = premultiplied(pixel);
    return createRaw(image);
}

std::shared_ptr<Texture> Texture::createRaw(const Image& image) {
    auto texture = std::make_shared<Texture>(image.width(), image.height(), image.pixels().data());
    // The constructor does not set these two. `Sprite::draw` shows nothing of a texture whose
    // inked area is empty.
    texture->inked = inkedPart(image);
    texture->opaque = image.isOpaque();
    return texture;
}

Texture::Texture(int width, int height, const Color* pixels) : size_(width, height) {
    changed();
    glGenTextures(1, &name_);
    // This also binds the texture, which the calls below rely on. It replaces OpenGL's default
    // filter too, which would need smaller copies that do not exist yet.
    setSmooth(true);
    // Without an extension, OpenGL ES 2 samples a texture whose sides are not powers of two only
    // if it is clamped and has no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    // OpenGL ignores the name 0, so a framebuffer that was never made needs no check.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
}

void Texture::prepareToShrink() {
    // Looked up once, at the first call, and then used for all textures.
    static const bool anySizeShrinks =
        std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
    if (shrinks_ || !smooth_ || !mayShrink || !anySizeShrinks) return;
    shrinks_ = true;
    changed();
    // The smaller copies are made here rather than by the driver: the software one, once it has made them itself,
    // takes an extra pass over the whole window in every frame that draws the texture.
    Image level = pixels();
    glBindTexture(GL_TEXTURE_2D, name_);
    // The chain must reach 1 by 1, or the texture is incomplete for a mipmap filter. A texture of
    // 5 by 3 gets copies of 2 by 1 and 1 by 1.
    for (int index = 1; level.width() > 1 || level.height() > 1; ++index) {
        level = halved(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// OpenGL ES 2 cannot read a texture directly, so it is read through a framebuffer that has it
// attached.
Image Texture::pixels() {
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    Image image(static_cast<int>(size_.x), static_cast<int>(size_.y));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    return image;
}

unsigned Texture::framebuffer() {
    if (!framebuffer_) {
        GLint drawing = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    }
    return framebuffer_;
}

// The counter is shared by all textures and raised before use, so no version is given twice and 0
// is never given.
void Texture::changed() {
    static std::uint64_t versions = 0;
    version_ = ++versions;
}

void Texture::setSmooth(bool smooth) {
    changed();
    smooth_ = smooth;
    // The filter set below uses no smaller copies, so the next `prepareToShrink` has to make them
    // and set its own filter again.
    shrinks_ = false;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace engine
