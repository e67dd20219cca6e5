#include "drawingbook/PaintCanvas.h"

namespace app {
namespace {

constexpr int canvasZ = 1000, overlayZ = 1001;

/// Draws the layer's whole texture stretched over the whole target. Where the layer stands, how it is scaled and which
/// part of its texture it shows count for nothing, so a sprite that is cut from a larger image brings all of it.
void cover(RenderTexture& target, const Sprite& layer) {
    if (!layer.texture()) return;
    const auto copy = Sprite::ofTexture(layer.texture(), target.size / 2.0F);
    copy->scale = target.size / copy->size;
    target.paint(*copy);
}

} // namespace

void PaintCanvas::addTo(Node& scene) {
    const auto make = [&](int z) {
        auto texture = scene.add(RenderTexture::create(canvasSize(), canvasSize()), z, z);
        texture->position = canvasCentre();
        return texture;
    };
    canvasTexture_ = make(canvasZ);
    overlayTexture_ = make(overlayZ);
    clear();
    setVisible(false);
}

void PaintCanvas::setVisible(bool visible) {
    canvasTexture_->visible = overlayTexture_->visible = visible;
}

void PaintCanvas::setSampling(Tool tool) {
    for (const auto& target : {canvasTexture_, overlayTexture_}) target->texture()->setSmooth(tool != toolCrayon);
}

Vec2 PaintCanvas::toPixels(Vec2 location) const {
    const Rect box = canvasTexture_->boundingBox();
    return {location.x - box.x, box.top() - location.y};
}

void PaintCanvas::clear() {
    canvasTexture_->clear(white);
    overlayTexture_->clear();
}

void PaintCanvas::lay(const Sprite& background) {
    cover(*canvasTexture_, background);
}

void PaintCanvas::draw(const Patch& patch, Tool tool) {
    if (!patch.hasPaint) return;
    // The saturating blend wants straight alpha. The other tools' pixels are opaque or clear, which reads both ways.
    const auto sprite = Sprite::ofTexture(Texture::createRaw(patch.image));
    sprite->blend = tool == toolCrayon ? Blend::alphaSaturate : Blend::premultiplied;
    // Corner on corner and unfiltered, so that no paint strays from the pixels that were tested.
    sprite->texture()->setSmooth(false);
    sprite->anchor = {0, 1};
    sprite->position = Vec2(patch.topLeft.x, canvasSize() - patch.topLeft.y);
    (tool == toolCrayon ? overlayTexture_ : canvasTexture_)->paint(*sprite);
}

void PaintCanvas::bakeCrayon() {
    // A sprite draws only the inked part of its texture, so this costs no more than the stroke is large.
    if (overlayTexture_->texture()->inked.isEmpty()) return;
    cover(*canvasTexture_, *overlayTexture_);
    overlayTexture_->clear();
}

const RenderTexture& PaintCanvas::painting() {
    bakeCrayon();
    return *canvasTexture_;
}

Ref<RenderTexture> compose(int side, std::initializer_list<const Sprite*> layers) {
    auto paper = RenderTexture::create(side, side);
    paper->clear(white);
    for (const Sprite* layer : layers) cover(*paper, *layer);
    return paper;
}

} // namespace app
