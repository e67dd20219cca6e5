// What a node has running: its actions and its timers. Only the engine sees these.
#pragma once

#include "engine/Node.h"

#include <cstdint>

namespace engine {

class Task {
public:
    explicit Task(Node& node);
    virtual ~Task() = default;

    /// Gives one frame's time to every task in a scene that no paused node holds: the actions and then the timers,
    /// each oldest first. A task that starts meanwhile waits for the next frame.
    static void advanceAll(Node& scene, double seconds);

    Node& node() const { return node_; }
    bool isOver() const { return over_; }
    /// Also takes the task off its node.
    void end();

private:
    virtual void advance(double seconds) = 0;

    Node& node_;
    std::uint64_t birth_;
    bool over_ = false;
};

class RunningAction : public Task {
public:
    RunningAction(Node& node, Action action) : Task(node), action_(std::move(action)) {}

private:
    void advance(double seconds) override;

    Action action_;
    ActionStep step_;
};

class Timer : public Task {
public:
    Timer(Node& node, TimerKey key, float firstDelay, float interval, bool repeats, std::function<void()> callback);

    const TimerKey& key() const { return key_; }
    void setInterval(float interval);

private:
    void advance(double seconds) override;

    TimerKey key_;
    std::function<void()> callback_;
    double interval_, due_, elapsed_ = 0;
    bool repeats_;
};

/// Durations are floats and a frame's time is no round number, so "on time" needs some slack.
inline constexpr double timeSlack = 1e-5;

} // namespace engine
