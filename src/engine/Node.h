// A place in the scene graph. A plain Node draws nothing and serves as a layer or as the root of a scene.
#pragma once

#include "engine/Actions.h"
#include "engine/Geometry.h"
#include "engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Renderer;

template <class T>
using Ref = std::shared_ptr<T>;

inline constexpr int noTag = -1;

struct Touch {
    int id = 0;
    /// In design points.
    Vec2 location{0};
};

/// Tells a node's timers apart: by the member function that they call, or by a name.
struct TimerKey {
    TimerKey(std::string name) : bytes(std::move(name)) {}
    TimerKey(const char* name) : bytes(name) {}
    template <class T>
    TimerKey(void (T::*method)()) : bytes(reinterpret_cast<const char*>(&method), sizeof method) {}

    std::string bytes;
    bool operator==(const TimerKey&) const = default;
};

/// A parent owns its children. A removed node lives at least until the handler that removed it has returned.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    static Ref<Node> create() { return std::make_shared<Node>(); }

    /// Where the anchor lies in the parent, whose own origin is its bottom-left corner.
    Vec2 position{0};
    /// A share of the size: the point that is placed, and that scaling and turning keep still.
    Vec2 anchor{0.5F};
    Vec2 size{0};
    Vec2 scale{1};
    /// Degrees, clockwise.
    float rotation = 0;
    /// 0 to 255. It does not pass to the children.
    int opacity = 255;
    bool visible = true;
    /// Set while other nodes hide all of it, to spare the cost of drawing it. It still counts as shown.
    bool covered = false;
    /// While set, the actions and timers of the node and of everything in it wait, and each goes on where it stood once
    /// this is cleared.
    bool paused = false;

    void setScale(float uniform) { scale = Vec2(uniform); }

    // The tree

    /// Children draw by z, ties in the order added; those below 0 draw behind their parent.
    template <class T>
    Ref<T> add(Ref<T> child, int z = 0, int tag = noTag) {
        adopt(child, z, tag);
        return child;
    }
    /// Takes the node off its parent, and ends the actions and timers of it and of everything in it.
    void remove();
    /// Does nothing if there is no such child.
    void removeChild(int tag);
    void removeChildren();

    /// The first child with the tag, or null.
    Node* child(int tag) const;
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    int tag() const { return tag_; }
    int z() const { return z_; }
    /// Moves the node in front of its siblings of that z.
    void setZ(int z);
    /// Whether the node is `ancestor` or lies somewhere inside it.
    bool isIn(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->isIn(ancestor)); }
    /// Whether the node and all above it are visible.
    bool isShown() const;
    /// Calls `visitor` on the node and everything in it, in drawing order. The visitor must leave the tree as it is.
    void forEach(const std::function<void(Node&)>& visitor);

    // Geometry

    Transform toParent() const;
    Transform toScene() const;
    /// In the parent's space. It follows anchor, scale and rotation, whether or not the node is visible.
    Rect boundingBox() const { return toParent().bounds({0, 0, size.x, size.y}); }
    Rect sceneBox() const { return toScene().bounds({0, 0, size.x, size.y}); }
    Vec2 fromScene(Vec2 location) const { return toScene().inverse()(location); }
    /// Whether the bounding box holds a point of the scene.
    bool isAt(Vec2 location) const;

    // Actions and timers. Both wait until the node is on the stage, and take their first step in the next frame.

    /// Runs an action beside those that the node already has.
    void run(Action action);
    void stopActions();
    bool hasActions() const { return !actions_.empty(); }

    /// Calls back every `interval` seconds, at most once a frame. Scheduling again only changes the interval.
    void schedule(TimerKey key, float interval, std::function<void()> callback);
    /// The same, with a wait of its own before the first call.
    void scheduleAfter(TimerKey key, float firstDelay, float interval, std::function<void()> callback);
    /// A timer that ends just before it calls back. A delay of 0 means the next frame.
    void scheduleOnce(TimerKey key, float delay, std::function<void()> callback);
    template <class T>
    void schedule(void (T::*method)(), float interval) {
        schedule(method, interval, std::bind_front(method, static_cast<T*>(this)));
    }
    template <class T>
    void scheduleOnce(void (T::*method)(), float delay) {
        scheduleOnce(method, delay, std::bind_front(method, static_cast<T*>(this)));
    }
    void unschedule(const TimerKey& key);
    bool isScheduled(const TimerKey& key) const;

    // Drawing

    /// Draws the node and everything in it.
    void render(Renderer& renderer, const Transform& parentToTarget) const;
    /// The file or frame that the node shows, if any.
    virtual std::string imageName() const { return {}; }
    virtual std::string text() const { return {}; }

protected:
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) const {}
    /// Runs in every frame, after the actions and timers, while the node is on the stage.
    virtual void onFrame(float /*seconds*/) {}

    /// A touch is offered to the nodes from the topmost down. The one that returns true gets the rest of it, and no
    /// other node sees it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// The touch is over, but the finger was not lifted: the window lost the focus, or the app left the foreground.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

private:
    friend class Stage;
    friend class Task;
    friend class Touches;

    void adopt(Ref<Node> child, int z, int tag);
    Ref<Node> detach();
    void endTasks();
    void startTimer(TimerKey key, float firstDelay, float interval, bool repeats, std::function<void()> callback);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<class RunningAction>> actions_;
    std::vector<Ref<class Timer>> timers_;
    int z_ = 0, tag_ = noTag;
};

} // namespace engine
