// The layer of a tracing page's balloons: a toy that wobbles under a finger and flies off when the finger lifts.
#pragma once

#include "shell/Basics.h"
#include "tracing/TracePage.h"

namespace app {

class Balloons : public Node {
public:
    /// Replaces the balloons by those of a page, in the next colours. Only those of its first `lineCount` lines move.
    void show(const TracePage& page, int lineCount);

    /// Wobbles the balloon at a point of the scene, if there is one.
    void balAni(Vec2 point);
    /// Pops it: it flies away, then grows again in its place.
    void balAni2(Vec2 point);
    /// Sets them all bobbing for good.
    void successbalAction();

private:
    struct Balloon {
        Node* sprite;
        /// It takes no touches until it has grown back.
        bool balloonPopped = false;

        void dBal() { balloonPopped = false; }
    };

    Balloon* unpoppedAt(Vec2 point);
    /// The endless bob.
    void setAni2(Node& balloon) const;

    std::vector<Balloon> lively;
    float restScale = 1;
    int balloonImageIndex = 1;
};

} // namespace app
