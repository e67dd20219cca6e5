/*
 * Advances the actions and timers of a scene by one frame. `advanceAll` first gathers them from
 * the tree and then runs them, so that they can start or end tasks and change the tree as they
 * run. Ending a task marks it as over and takes it off its node, and the gathered references keep
 * it alive until the frame is done.
 */
#include "engine/Tasks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Task::Task(Node& node) : node_(node) {
    static std::uint64_t births = 0;
    birth_ = births++;
}

void Task::advanceAll(Node& scene, double seconds) {
    std::vector<Ref<Task>> actions, timers;
    const auto gather = [&](const auto& self, Node& node) -> void {
        // A paused node holds up everything below it too.
        if (node.paused) return;
        actions.insert(actions.end(), node.actions_.begin(), node.actions_.end());
        timers.insert(timers.end(), node.timers_.begin(), node.timers_.end());
        for (const auto& child : node.children_) self(self, *child);
    };
    gather(gather, scene);
    for (auto* tasks : {&actions, &timers}) {
        std::ranges::sort(*tasks, {}, &Task::birth_);
        for (const auto& task : *tasks)
            if (!task->over_) task->advance(seconds);
    }
}

void Task::end() {
    if (std::exchange(over_, true)) return;
    const auto isThis = [this](const auto& task) { return task.get() == this; };
    Node& node = node_; // Erasing may free this task.
    if (std::erase_if(node.actions_, isThis) == 0) std::erase_if(node.timers_, isThis);
}

void RunningAction::advance(double seconds) {
    // The action makes its step in the first frame it gets, not when it is added.
    if (!step_) step_ = action_(*this);
    if (step_(seconds)) end();
}

Timer::Timer(Node& node, TimerKey key, float firstDelay, float interval, bool repeats, std::function<void()> callback)
    : Task(node), key_(std::move(key)), callback_(std::move(callback)), interval_(interval), due_(firstDelay),
      repeats_(repeats) {}

void Timer::setInterval(float interval) {
    // A first delay that differs from the interval is left to run out; otherwise the call now
    // awaited moves too.
    if (due_ == interval_) due_ = interval;
    interval_ = interval;
}

// With an interval and due time of 0.5, an elapsed 1.7 makes one call and keeps 1.2 mod 0.5 = 0.2,
// so the next comes 0.3 later.
void Timer::advance(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ + timeSlack < due_) return;
    // The remainder keeps the rhythm; calls that a long frame has missed are not made up for.
    elapsed_ = interval_ > 0 ? std::fmod(elapsed_ - due_, interval_) : 0;
    due_ = interval_;
    // Ended before the call, a timer that does not repeat is already off its node when its
    // callback runs.
    if (!repeats_) end();
    callback_();
}

} // namespace engine
