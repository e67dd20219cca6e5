/*
 * Plays a change of scene from one still picture, which the constructor takes of the old scene so
 * that no later step has to read that scene. On each frame advance adds to the elapsed time, and
 * prepare must run before draw, since it may repaint the picture. The tile kinds draw the live new
 * scene and lay what is left of the picture over it. The flip draws the picture alone, as a
 * turning card.
 */
#include "engine/Transition.h"

#include "engine/Tasks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Transition::Transition(TransitionKind kind, float seconds, const Node& outgoing, Vec2 designSize, Color backdrop)
    : kind_(kind), duration_(seconds), backdrop_(backdrop),
      picture_(RenderTexture::create(static_cast<int>(designSize.x), static_cast<int>(designSize.y))) {
    takePicture(outgoing);
}

bool Transition::isOver() const {
    // A sum of frame times can end a hair short of the duration, and the slack lets it count as
    // complete.
    return elapsed_ + timeSlack >= duration_;
}

void Transition::takePicture(const Node& scene) {
    picture_->clear(backdrop_);
    picture_->paint(scene);
}

void Transition::prepare(const Node& incoming) {
    // From the half on the old picture is painted over at each call, so the back of the card
    // follows the new scene as it moves.
    if (kind_ == TransitionKind::verticalFlip && progress() >= 0.5F) takePicture(incoming);
}

void Transition::draw(Renderer& renderer, const Node& incoming) const {
    if (kind_ == TransitionKind::verticalFlip) return drawFlip(renderer);
    incoming.render(renderer, {});
    drawTiles(renderer);
}

void Transition::drawTiles(Renderer& renderer) const {
    constexpr float side = 64;
    constexpr float waveWidth = 0.35F; // As a share of the diagonal.
    const Vec2 size = picture_->size;
    const glm::ivec2 tiles = glm::ceil(size / side);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            // The share of the way from the bottom left tile, 0, to the top right one, 1.
            float along = static_cast<float>(column + row) / static_cast<float>(tiles.x + tiles.y - 2);
            if (kind_ == TransitionKind::tilesToBottomLeft) along = 1 - along;
            // At progress 0.5 the front stands at 0.675, so a tile at 0.5 is half gone: 0.175 /
            // 0.35. The added wave width lets the last tile, at 1, be wholly gone when progress
            // reaches 1.
            const float gone = std::clamp((progress() * (1 + waveWidth) - along) / waveWidth, 0.0F, 1.0F);
            const Vec2 corner = Vec2(column, row) * side;
            const Rect tile = Rect::between(corner, glm::min(corner + side, size)).grown(-gone * side / 2);
            if (tile.isEmpty()) continue;
            // The source rows count from the other end: in a picture 768 high, the tile from 0 to
            // 64 reads from 704.
            const Rect source{tile.x, size.y - tile.top(), tile.width, tile.height};
            renderer.draw(*picture_->texture(), {Transform().corners(tile), source});
        }
    }
}

void Transition::drawFlip(Renderer& renderer) const {
    const Vec2 size = picture_->size, middle = size / 2.0F;
    const float eyeDistance = 2 * size.y;
    // Past the half turn it is the back that faces us, and that carries the new scene the right way up.
    const float angle = std::numbers::pi_v<float> * (progress() < 0.5F ? progress() : progress() - 1);
    const Rect whole = Rect::between(Vec2(0), size);
    Quad quad{Transform().corners(whole), whole};
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        const Vec2 arm = quad.corners[i] - middle;
        // An edge is half a height from the middle and the eye two heights away, so depths stay
        // between 0.75 and 1.25 and the division below never meets zero.
        quad.depths[i] = 1 + arm.y * std::sin(angle) / eyeDistance;
        quad.corners[i] = middle + Vec2(arm.x, arm.y * std::cos(angle)) / quad.depths[i];
    }
    renderer.draw(*picture_->texture(), quad);
}

} // namespace engine
