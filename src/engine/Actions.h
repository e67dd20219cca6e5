// Changes of a node over time, and the ways to combine them. An action is a value: it can be kept and run on any
// number of nodes. "To" actions start from the node's value at their own start; "by" moves and turns add up.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Task;

/// Takes the seconds that have passed. Once the action is done, it gives back those that it did not need.
using ActionStep = std::function<std::optional<double>(double seconds)>;
/// Starts the action on the task's node.
using Action = std::function<ActionStep(const Task&)>;

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// Along a cubic curve from where the node is.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// Side by side, until the longest is done.
Action together(std::vector<Action> actions);
Action repeatForever(Action action);

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

} // namespace engine
