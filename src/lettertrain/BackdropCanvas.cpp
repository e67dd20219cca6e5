/*
 * Keeps one canvas of the design's size and fills it with the next colour on request; setCanvas
 * must come first, as there is no canvas before it.
 */
#include "lettertrain/BackdropCanvas.h"

namespace app {

void BackdropCanvas::setCanvas(Node& scene) {
    const glm::ivec2 window = designSize();
    canvas_ = scene.add(RenderTexture::create(window.x, window.y), 0, 0);
    canvas_->position = designSize() / 2.0F;
}

void BackdropCanvas::resetCanvasColor() {
    constexpr auto count = BackdropColorTable.size();
    // Backwards takes entries 4, 3, 2, 1, 0 and then 4 again.
    canvas_->clear(BackdropColorTable[order_ == forwards ? backdropColorIndex_ : count - 1 - backdropColorIndex_]);
    backdropColorIndex_ = (backdropColorIndex_ + 1) % count;
}

} // namespace app
