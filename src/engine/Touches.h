// Brings each touch to the node that claimed it.
#pragma once

#include "engine/Node.h"

#include <map>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

class Touches {
public:
    void deliver(Node& scene, TouchPhase phase, const Touch& touch);
    void cancelAll();

private:
    struct Claim {
        Ref<Node> node;
        Touch last;
    };

    void begin(Node& scene, const Touch& touch);
    void finish(TouchPhase phase, const Touch& touch);

    std::map<int, Claim> claims_;
};

} // namespace engine
