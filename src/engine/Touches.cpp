#include "engine/Touches.h"

#include <ranges>

namespace engine {

void Touches::deliver(Node& scene, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::began) return begin(scene, touch);
    const auto claim = claims_.find(touch.id);
    if (claim == claims_.end()) return;
    // A node that has left the scene under the finger must not act on it.
    if (!claim->second.node->isIn(scene)) phase = TouchPhase::cancelled;
    if (phase != TouchPhase::moved) return finish(phase, touch);
    claim->second.last = touch;
    claim->second.node->onTouchMoved(touch);
}

void Touches::begin(Node& scene, const Touch& touch) {
    // A finger cannot come down twice, so its lift must have been lost.
    if (const auto stale = claims_.find(touch.id); stale != claims_.end())
        finish(TouchPhase::cancelled, Touch(stale->second.last));

    std::vector<Ref<Node>> nodes;
    scene.forEach([&](Node& node) { nodes.push_back(node.shared_from_this()); });
    for (const auto& node : nodes | std::views::reverse) {
        if (node->onTouchBegan(touch)) {
            claims_[touch.id] = {node, touch};
            return;
        }
    }
}

void Touches::finish(TouchPhase phase, const Touch& touch) {
    const auto claim = claims_.extract(touch.id);
    Node& node = *claim.mapped().node;
    if (phase == TouchPhase::ended)
        node.onTouchEnded(touch);
    else
        node.onTouchCancelled(touch);
}

void Touches::cancelAll() {
    while (!claims_.empty()) finish(TouchPhase::cancelled, Touch(claims_.begin()->second.last));
}

} // namespace engine
