/*
 * Steps the current scene, hands it touches and swaps it for the next. Once a scene is on stage,
 * `replaceScene` just notes a request, which `advance` carries out after the scene's frame.
 * Removed nodes wait in `removed_` until `tidyUp`, so code still running on them does not lose
 * them halfway.
 */
#include "engine/Stage.h"

#include "engine/Engine.h"
#include "engine/Tasks.h"

#include <utility>

namespace engine {

Stage::~Stage() {
    // A scene still waiting is not `scene_`, so `dropScene` would not end its tasks, and a task
    // may hold its own node.
    if (request_) request_->scene->endTasks();
    request_.reset();
    dropScene();
}

void Stage::replaceScene(Ref<Node> scene) {
    if (scene_)
        request_ = {std::move(scene)};
    else
        scene_ = std::move(scene);
}

void Stage::replaceScene(Ref<Node> scene, TransitionKind kind, float seconds) {
    replaceScene(std::move(scene));
    // The first scene leaves no request behind, so it comes in without a transition.
    if (request_) request_ = {request_->scene, kind, seconds};
}

void Stage::stop() {
    cancelTouches();
    stopped_ = true;
}

void Stage::advance(double seconds) {
    if (stopped_ || !scene_) return;
    // A scene that a touch has just left gets no further frame, in which a timer could undo what the touch did.
    if (!request_) runScene(seconds);
    if (request_) changeScene();
    tidyUp();
}

void Stage::runScene(double seconds) {
    if (transition_) {
        transition_->advance(seconds);
        if (transition_->isOver()) transition_.reset();
    }
    Task::advanceAll(*scene_, seconds);
    std::vector<Node*> nodes;
    // `onFrame` may add or remove nodes, so the list is made first. A node added meanwhile waits
    // for the next frame, and one that has left the scene is skipped.
    scene_->forEach([&](Node& node) { nodes.push_back(&node); });
    for (Node* node : nodes)
        if (node->isIn(*scene_)) node->onFrame(static_cast<float>(seconds));
}

void Stage::changeScene() {
    // The request is emptied before the old scene is torn down, so one made while that scene is
    // still held is not lost.
    auto [scene, kind, seconds] = *std::exchange(request_, std::nullopt);
    // This needs the old scene, so it comes before `dropScene`.
    transition_ = kind ? std::make_unique<Transition>(*kind, seconds, *scene_, designSize, backdrop) : nullptr;
    dropScene();
    scene_ = std::move(scene);
}

void Stage::dropScene() {
    touches_.cancelAll();
    if (scene_) scene_->endTasks();
    // What was removed may still point into the scene, so it goes first.
    tidyUp();
    scene_.reset();
    tidyUp();
}

void Stage::tidyUp() {
    // A destructor may remove further nodes. A task that was started on a removed node may hold that node.
    while (!removed_.empty())
        for (const auto& node : std::exchange(removed_, {}))
            if (!node->parent()) node->endTasks();
    assets().purgeIfWanted();
}

void Stage::touch(TouchPhase phase, const Touch& touch) {
    if (stopped_ || !scene_ || request_ || transition_) return;
    touches_.deliver(*scene_, phase, touch);
    tidyUp();
}

void Stage::cancelTouches() {
    touches_.cancelAll();
    tidyUp();
}

bool Stage::draw(Renderer& renderer, glm::ivec2 windowSize) {
    if (transition_) transition_->prepare(*scene_);
    return renderer.paintWindow(windowSize, viewport(windowSize), designSize, backdrop, [&] {
        if (transition_)
            transition_->draw(renderer, *scene_);
        else if (scene_)
            scene_->render(renderer, {});
    });
}

Rect Stage::viewport(glm::ivec2 windowSize) const {
    // The smaller ratio fits the whole design area. For 960 by 640 in a window of 1920 by 1200 the
    // ratios are 2 and 1.875, so the size is 1800 by 1200 and the origin (60, 0). The lower bounds
    // of 1 keep a window of no size from giving an empty viewport, by which `toDesign` would
    // divide.
    const Vec2 window = glm::max(windowSize, 1), fit = window / designSize;
    const Vec2 size = glm::max(glm::round(designSize * std::min(fit.x, fit.y)), 1.0F);
    const Vec2 origin = glm::floor((window - size) / 2.0F);
    return Rect::between(origin, origin + size);
}

Vec2 Stage::toDesign(Vec2 share, glm::ivec2 windowSize) const {
    const Rect shown = viewport(windowSize);
    // In that same window the share (0, 0) is pixel (0, 1200) and gives (-32, 640): places beside
    // the viewport give points outside the design area.
    return (Vec2(share.x, 1 - share.y) * Vec2(windowSize) - shown.origin()) / shown.size() * designSize;
}

} // namespace engine
