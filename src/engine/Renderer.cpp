/*
 * Collects quads as triangles and sends them to OpenGL in batches. For the window, `draw` only
 * records quads, and `paintWindow` replays them through `drawNow` if the picture differs from the
 * last; for a texture, `draw` goes straight to `drawNow`. That adds vertices until the texture or
 * blend changes, when `flush` sends them. All paths share the bound target, the waiting vertices
 * and `area_`, the visible area in points.
 */
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// `place.z` is the depth. Multiplying by it makes it the w that the card divides by, so the corner
// stays where it was while the picture is interpolated in perspective.
constexpr auto vertexShader = R"(
    uniform vec4 projection;
    attribute vec3 place;
    attribute vec2 source;
    attribute vec4 tint;
    varying vec2 at;
    varying vec4 shade;
    void main() {
        at = source;
        shade = tint;
        gl_Position = vec4(place.xy * projection.xy + projection.zw, 0.0, 1.0) * place.z;
    })";

constexpr auto fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 shade;
    void main() { gl_FragColor = texture2D(picture, at) * shade; })";

enum Attribute : GLuint { place, source, tint };

void attach(GLuint program, GLenum kind, const char* code) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader lives on while it is attached, and goes with the program.
    glDeleteShader(shader);
}

void clearTo(Color color) {
    const auto share = glm::vec4(color.r, color.g, color.b, color.a) / 255.0F;
    glClearColor(share.r, share.g, share.b, share.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A premultiplied colour already carries its alpha, so the source factor is one; using alpha again
// would darken it.
void use(Blend blend) {
    if (blend == Blend::replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::alphaSaturate)
        glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Reads from the bound framebuffer. Rows of four-byte pixels suit the default alignment of 4, so
// no padding comes between them.
Image readPixels(glm::ivec2 origin, glm::ivec2 size) {
    Image image(size.x, size.y);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

} // namespace

Renderer::Renderer() : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, vertexShader);
    attach(program_, GL_FRAGMENT_SHADER, fragmentShader);
    for (const auto& [index, name] : {std::pair{place, "place"}, {source, "source"}, {tint, "tint"}}) {
        // Locations take effect only at the next link, so this must come before `glLinkProgram`.
        glBindAttribLocation(program_, index, name);
        glEnableVertexAttribArray(index);
    }
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // `attach` does not check compilation, so a shader that failed to compile shows up here too.
    if (!linked) throw std::runtime_error("the graphics driver refused our shaders");
    glUseProgram(program_);
    projection_ = glGetUniformLocation(program_, "projection");
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteProgram(program_);
}

// Null stands for the window. Nothing is flushed here, so vertices still waiting go to the new
// target.
void Renderer::bind(Texture* target) {
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer() : 0);
}

void Renderer::project(Vec2 size, bool topRowFirst) {
    area_ = {0, 0, size.x, size.y};
    // GL's first row is the lowest, while textures keep their top row first, so y is turned over
    // for them: at height 100, y = 100 maps to -1, the first row.
    const float up = topRowFirst ? -1 : 1;
    glUniform4f(projection_, 2 / size.x, up * 2 / size.y, -1, -up);
}

bool Renderer::paintWindow(glm::ivec2 windowSize, const Rect& viewport, Vec2 designSize, Color backdrop,
                           const std::function<void()>& paint) {
    if (windowGone_) return false;
    gathering_ = Picture{windowSize, viewport, designSize, backdrop, {}};
    // `draw` leaves out what lies outside this area, so it must be set before `paint` runs.
    area_ = Rect::between(Vec2(0), designSize);
    paint();
    auto picture = *std::exchange(gathering_, std::nullopt);
    if (picture == shown_) return false;
    this->paint(picture);
    shown_ = std::move(picture);
    return true;
}

void Renderer::forsakeWindow() {
    windowGone_ = true;
    // With a texture bound, the waiting vertices belong to that texture and are kept.
    if (!target_) vertices_.clear();
}

void Renderer::paint(const Picture& picture) {
    bind(nullptr);
    const glm::ivec2 origin = picture.viewport.origin(), size = picture.viewport.size();
    // A clear ignores the viewport but obeys the scissor. The borders therefore turn black first,
    // and the backdrop is then confined to the viewport.
    if (size != picture.windowSize) {
        clearTo(black);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, size.x, size.y);
    }
    clearTo(picture.backdrop);
    glDisable(GL_SCISSOR_TEST);
    glViewport(origin.x, origin.y, size.x, size.y);
    project(picture.designSize, false);
    for (const auto& [texture, version, blend, quad] : picture.quads) drawNow(*texture, quad, blend);
    flush();
}

void Renderer::paintTexture(Texture& target, const std::function<void()>& paint) {
    // Painting a texture happens at once, even while the window's picture is being gathered.
    auto gathered = std::exchange(gathering_, std::nullopt);
    const Rect area = area_;
    bind(&target);
    const glm::ivec2 size = target.size();
    glViewport(0, 0, size.x, size.y);
    project(target.size(), true);
    paint();
    flush();
    gathering_ = std::move(gathered);
    // Target and projection are not put back, because painting the window sets its own.
    area_ = area;
}

void Renderer::draw(const Texture& texture, const Quad& quad, Blend blend) {
    if (boundsOf(quad.corners).overlap(area_).isEmpty()) return;
    if (gathering_)
        gathering_->quads.push_back({&texture, texture.version(), blend, quad});
    else
        drawNow(texture, quad, blend);
}

void Renderer::drawNow(const Texture& texture, const Quad& quad, Blend blend) {
    if (target_) {
        const Rect covered = boundsOf(quad.corners).overlap(area_);
        // `area_` has y up but `inked` has y down: at height 100, a quad from y 10 to 30 covers
        // rows 70 to 90. Rounding outwards then takes in pixels that are only partly covered.
        const Rect rows{covered.x, area_.height - covered.top(), covered.width, covered.height};
        target_->inked = target_->inked.joined(Rect::between(glm::floor(rows.origin()), glm::ceil(rows.farCorner())));
        // Replacing can write the texture's clear pixels over opaque ones.
        if (blend == Blend::replace && !texture.opaque) target_->opaque = false;
        target_->changed();
    }

    // With full alpha everywhere, one minus alpha is 0, so blending would give the same result as
    // replacing.
    if (blend == Blend::premultiplied && texture.opaque && quad.tint.a == 255) blend = Blend::replace;
    // Must come before the two assignments, since `flush` draws with the stored texture and blend.
    if (&texture != texture_ || blend != blend_) flush();
    texture_ = &texture;
    blend_ = blend;

    // The source has y down, so the bottom-left corner takes `high.y`. In a 64 by 64 texture, a
    // source at (32, 0) of 32 by 32 runs from (0.5, 0) to (1, 0.5).
    const Vec2 low = quad.source.origin() / texture.size(), high = quad.source.farCorner() / texture.size();
    const std::array<Vec2, 4> sources{Vec2(low.x, high.y), high, Vec2(high.x, low.y), low};
    for (const int corner : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({{quad.corners[corner], quad.depths[corner]}, sources[corner], quad.tint});
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    use(blend_);
    glBindTexture(GL_TEXTURE_2D, texture_->name_);
    // These pointers lead into `vertices_` itself, so it must stay unchanged until `glDrawArrays`
    // returns.
    glVertexAttribPointer(place, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].place);
    glVertexAttribPointer(source, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].source);
    glVertexAttribPointer(tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

void Renderer::clear(Texture& target, Color color) {
    bind(&target);
    clearTo(premultiplied(color));
    target.changed();
    target.opaque = color.a == 255;
    // A fully transparent clear leaves no ink, so the inked area starts empty again.
    target.inked = color.a == 0 ? Rect{} : Rect::between(Vec2(0), target.size());
}

Image Renderer::read(Texture& source, const Rect& part) {
    // Parts outside the texture are cut off, so the image can be smaller than asked for, or empty.
    const Rect inside = part.overlap(Rect::between(Vec2(0), source.size()));
    if (inside.isEmpty()) return {};
    bind(&source);
    return readPixels(inside.origin(), inside.size());
}

Image Renderer::readWindow(glm::ivec2 windowSize) {
    if (windowGone_) return {};
    bind(nullptr);
    Image image = readPixels({0, 0}, windowSize);
    // GL gives the bottom row first, so rows are swapped from the outside in; with an odd height
    // the middle one stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top + 1), &image.at(0, bottom));
    // Whatever alpha the window's buffer holds, the image comes out opaque.
    for (Color& pixel : image.pixels()) pixel.a = 255;
    return image;
}

void Renderer::finish() {
    glFinish();
}

} // namespace engine
