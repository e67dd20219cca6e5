/*
 * Keeps the scene tree and each node's actions and timers. children_ stays sorted by z, and both
 * drawing and forEach() rely on that to put a node between its back and front children. Positions
 * go from node to parent to scene by multiplying transforms. Removal detaches a node first, hands
 * it to the stage to keep for the frame, and then ends the tasks in its whole subtree.
 */
#include "engine/Node.h"

#include "engine/Engine.h"
#include "engine/Tasks.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The list is taken by value, so the loop stays valid even if ending a task changes the node's own
// list.
template <class Tasks>
void endAll(Tasks tasks) {
    for (const auto& task : tasks) task->end();
}

/// Calls `self` between the children that lie behind their parent and those in front.
void inDrawingOrder(const std::vector<Ref<Node>>& children, const auto& self, const auto& child) {
    auto next = children.begin();
    for (; next != children.end() && (*next)->z() < 0; ++next) child(**next);
    self();
    for (; next != children.end(); ++next) child(**next);
}

} // namespace

// Someone else may still hold a child, whose plain pointer to this parent would then dangle.
Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Ref<Node> child, int z, int tag) {
    if (!child) return;
    if (child->parent_) child->detach();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    // The upper bound puts a child behind its equals in the list: z 0 added to -1, 0, 2 lands just
    // before the 2.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
}

Ref<Node> Node::detach() {
    // The parent's reference may be the last one, so this one is taken before the erase. The node
    // must have a parent.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::endTasks() {
    forEach([](Node& node) {
        endAll(node.actions_);
        endAll(node.timers_);
    });
}

void Node::remove() {
    if (!parent_) return;
    stage().keepForThisFrame(detach());
    // The tasks end only after the stage has its reference, so the node cannot die halfway
    // through.
    endTasks();
}

void Node::removeChild(int tag) {
    if (Node* node = child(tag)) node->remove();
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

Node* Node::child(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    // Adopting again under the same parent detaches the node and sorts it in anew. A node without
    // a parent keeps its old z.
    if (parent_) parent_->adopt(shared_from_this(), z, tag_);
}

bool Node::isShown() const {
    return visible && (!parent_ || parent_->isShown());
}

void Node::forEach(const std::function<void(Node&)>& visitor) {
    inDrawingOrder(
        children_, [&] { visitor(*this); }, [&](Node& child) { child.forEach(visitor); });
}

Transform Node::toParent() const {
    const float angle = glm::radians(rotation), cos = std::cos(angle), sin = std::sin(angle);
    // The columns are the images of the x and y axes. At 90 degrees x maps to (0, -1), which is
    // clockwise with y upwards.
    const glm::mat2 linear(Vec2(cos, -sin) * scale.x, Vec2(sin, cos) * scale.y);
    // The offset makes the anchor land on position: with size 100 by 40 and the default anchor,
    // the point (50, 20) does.
    return {linear, position - linear * (anchor * size)};
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

bool Node::isAt(Vec2 location) const {
    // The bounding box is in the parent's space, so the point is brought there first. A root has
    // the scene itself as that space.
    return boundingBox().contains(parent_ ? parent_->fromScene(location) : location);
}

void Node::run(Action action) {
    actions_.push_back(std::make_shared<RunningAction>(*this, std::move(action)));
}

void Node::stopActions() {
    endAll(actions_);
}

void Node::startTimer(TimerKey key, float firstDelay, float interval, bool repeats, std::function<void()> callback) {
    // For a key that is already running, the new delay, repeat flag and callback are dropped. This
    // holds for scheduleOnce() too.
    if (const auto running = std::ranges::find(timers_, key, &Timer::key); running != timers_.end())
        (*running)->setInterval(interval);
    else
        timers_.push_back(
            std::make_shared<Timer>(*this, std::move(key), firstDelay, interval, repeats, std::move(callback)));
}

void Node::schedule(TimerKey key, float interval, std::function<void()> callback) {
    startTimer(std::move(key), interval, interval, true, std::move(callback));
}

void Node::scheduleAfter(TimerKey key, float firstDelay, float interval, std::function<void()> callback) {
    startTimer(std::move(key), firstDelay, interval, true, std::move(callback));
}

void Node::scheduleOnce(TimerKey key, float delay, std::function<void()> callback) {
    startTimer(std::move(key), delay, delay, false, std::move(callback));
}

void Node::unschedule(const TimerKey& key) {
    // The copied reference keeps the timer alive through end(), even if the list lets go of it.
    if (const auto running = std::ranges::find(timers_, key, &Timer::key); running != timers_.end())
        Ref<Timer>(*running)->end();
}

bool Node::isScheduled(const TimerKey& key) const {
    return std::ranges::find(timers_, key, &Timer::key) != timers_.end();
}

void Node::render(Renderer& renderer, const Transform& parentToTarget) const {
    // Returning here skips the children as well, including those that reach beyond the node's own
    // box.
    if (!visible || covered) return;
    const Transform toTarget = parentToTarget * toParent();
    inDrawingOrder(
        children_, [&] { draw(renderer, toTarget); }, [&](const Node& child) { child.render(renderer, toTarget); });
}

} // namespace engine
