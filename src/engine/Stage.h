// Runs one scene at a time: its frames, its touches, and the change to the next.
#pragma once

#include "engine/Touches.h"
#include "engine/Transition.h"

namespace engine {

class Stage {
public:
    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// The area, in points, that is shown whole whatever the window's shape.
    Vec2 designSize{960, 640};
    /// What shows where no scene covers the design area.
    Color backdrop = black;

    /// The first scene takes the stage at once. Any other waits for the end of the frame that asked for it, or for the
    /// start of the next if a touch asked, and the old scene runs no more frames. Then a transition takes its picture
    /// of the old scene, the stage lets go of what was removed from it and then of the scene itself, which frees them
    /// unless something else still holds them, and only then does the new scene take the stage.
    void replaceScene(Ref<Node> scene);
    void replaceScene(Ref<Node> scene, TransitionKind kind, float seconds);
    /// During a transition, the scene that is coming in.
    Node* scene() const { return scene_.get(); }
    const Transition* transition() const { return transition_.get(); }

    /// A stopped stage runs no frames and takes no touches. Stopping cancels the touches that are down.
    void stop();
    void start() { stopped_ = false; }
    bool isStopped() const { return stopped_; }

    /// One frame of everything but drawing the window.
    void advance(double seconds);
    /// Gives false, having drawn nothing, if the window shows this picture already.
    bool draw(Renderer& renderer, glm::ivec2 windowSize);

    /// No touch is delivered while the scene is changing.
    void touch(TouchPhase phase, const Touch& touch);
    void cancelTouches();

    /// The pixels of a window that the design area takes, from the bottom left.
    Rect viewport(glm::ivec2 windowSize) const;
    /// The design point under a place in the window, which is given in shares of its size from the top left.
    Vec2 toDesign(Vec2 share, glm::ivec2 windowSize) const;

    void keepForThisFrame(Ref<Node> node) { removed_.push_back(std::move(node)); }

private:
    struct Request {
        Ref<Node> scene;
        std::optional<TransitionKind> kind;
        float seconds = 0;
    };

    void runScene(double seconds);
    void changeScene();
    void dropScene();
    void tidyUp();

    Ref<Node> scene_;
    std::optional<Request> request_;
    std::unique_ptr<Transition> transition_;
    Touches touches_;
    std::vector<Ref<Node>> removed_;
    bool stopped_ = false;
};

} // namespace engine
