/*
 * Builds the motions, fades, waits and calls that play on a node, and joins them one after
 * another, side by side or in a loop. An Action is only a recipe: called with a task, it makes an
 * ActionStep that holds the state of one run, so the same Action can be started again. The step is
 * fed the seconds that have passed; it answers nothing while it needs more time, and the seconds
 * left over once it is done. The joining actions hand that rest on, so no time is lost between
 * parts.
 */
#include "engine/Actions.h"

#include "engine/Tasks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// `begin` looks at the node when the action starts, and gives the function that sets it for a share of the way.
template <class Begin>
Action tween(float duration, Begin begin) {
    return [=](const Task& task) -> ActionStep {
        return [=, apply = begin(task.node()), elapsed = 0.0](double seconds) mutable -> std::optional<double> {
            elapsed += seconds;
            // An action ends as soon as it is within timeSlack of its duration, so rounding in the
            // sums doesn't cost it another frame.
            if (elapsed + timeSlack < duration) {
                apply(static_cast<float>(std::max(0.0, elapsed) / duration));
                return std::nullopt;
            }
            // The last call gets exactly 1, however far the frame ran past the end.
            apply(1.0F);
            // Ending early leaves a small debt, which the next action starts with; hence the max
            // with 0 above. Held to half the slack, it still lets an instant action that follows
            // finish in the same frame, since -timeSlack / 2 + timeSlack is not below 0.
            return std::max(elapsed - duration, -timeSlack / 2);
        };
    };
}

// Sets the field outright at each step, so what others write to it in the meantime is lost, unlike
// in changeBy.
template <class T>
Action changeTo(float seconds, T Node::*field, T end) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.*field](float share) { node.*field = glm::mix(start, end, share); };
    });
}

template <class T>
Action changeBy(float seconds, T Node::*field, T change) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.*field, last = node.*field](float share) mutable {
            // Say x starts at 100 with a change of 50. At a share of 0.2 it is set to 110; if
            // something else then moves it to 115, start becomes 105 and the motion ends at 155.
            start += node.*field - last; // What others have done meanwhile stays.
            node.*field = last = start + change * share;
        };
    });
}

// A tween of no length goes straight to its final call, so the deed is done once, in the first
// step.
Action instant(std::function<void(Node&)> deed) {
    return tween(0, [deed = std::move(deed)](Node& node) { return [deed, &node](float) { deed(node); }; });
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return changeTo(seconds, &Node::position, position);
}

Action moveBy(float seconds, Vec2 offset) {
    return changeBy(seconds, &Node::position, offset);
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.position](float t) {
            const float u = 1 - t;
            // A cubic Bézier curve from where the node is at the start. The control points are
            // positions, not offsets; halfway along, the four points weigh 1/8, 3/8, 3/8 and 1/8.
            node.position = u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2(scale));
}

Action scaleTo(float seconds, Vec2 scale) {
    return changeTo(seconds, &Node::scale, scale);
}

Action rotateTo(float seconds, float degrees) {
    return changeTo(seconds, &Node::rotation, degrees);
}

Action rotateBy(float seconds, float degrees) {
    return changeBy(seconds, &Node::rotation, degrees);
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.opacity](float share) {
            // Rounded, not cut: halfway from 255 to 0 is 127.5, which gives 128.
            node.opacity = static_cast<int>(std::lround(std::lerp(start, opacity, share)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action removeSelf() {
    return instant(&Node::remove);
}

Action sequence(std::vector<Action> actions) {
    return [actions = std::move(actions)](const Task& task) -> ActionStep {
        return [actions, &task, index = std::size_t{0},
                step = ActionStep()](double seconds) mutable -> std::optional<double> {
            // A step may end the task, as removeSelf can by taking the node away, so this is asked
            // again before each next action begins.
            for (; index < actions.size() && !task.isOver(); ++index, step = nullptr) {
                // Each action begins only when its turn comes, so it starts from the values that
                // the ones before have left. With a delay of 0.5 followed by a move, a first frame
                // of 0.6 gives the move 0.1 at once.
                if (!step) step = actions[index](task);
                const auto left = step(seconds);
                if (!left) return std::nullopt;
                seconds = *left;
            }
            return seconds;
        };
    };
}

Action together(std::vector<Action> actions) {
    return [actions = std::move(actions)](const Task& task) -> ActionStep {
        std::vector<ActionStep> steps;
        // All of them begin before any takes a step, so each reads the node as it was at the
        // start.
        for (const auto& action : actions) steps.push_back(action(task));
        return [steps, &task](double seconds) mutable -> std::optional<double> {
            double least = seconds;
            for (auto& step : steps) {
                if (task.isOver()) break;
                if (const auto left = step(seconds)) {
                    // The one that ends last leaves the least time. In a frame of 0.5, parts of
                    // 0.2 and 0.4 leave 0.3 and 0.1, and 0.1 is passed on.
                    least = std::min(least, *left);
                    step = nullptr;
                }
            }
            // Finished steps are only emptied in the loop and taken out here, as erasing them
            // there would upset the iteration.
            std::erase(steps, nullptr);
            return steps.empty() ? std::optional(least) : std::nullopt;
        };
    };
}

Action repeatForever(Action action) {
    return [action = std::move(action)](const Task& task) -> ActionStep {
        return [action, &task, step = ActionStep()](double seconds) mutable -> std::optional<double> {
            // One frame can hold several laps: with a lap of 0.4, a frame of 1.0 plays two and
            // goes 0.2 into the third.
            while (!task.isOver()) {
                const bool freshLap = !step;
                if (freshLap) step = action(task);
                const auto left = step(seconds);
                if (!left) break;
                step = nullptr;
                // Without this, a lap made only of instant actions would use up no time and the
                // loop would never leave the frame.
                if (freshLap && *left >= seconds) break; // A lap that takes no time runs once a frame.
                seconds = *left;
            }
            // It is never done, so an action placed after it in a sequence doesn't get its turn.
            return std::nullopt;
        };
    };
}

} // namespace engine
