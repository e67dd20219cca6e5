/*
 * Draws acts at random by weight and passes the resulting touches, frames and waits to the player.
 * The last place of each finger is shared by the acts, so a lift or a small move carries on from
 * where an earlier act left it. The acts draw from one generator, so adding, removing or
 * reordering a draw changes what a seed plays from there on. playIn wraps this play in entries to
 * one scene.
 */
#include "Monkey.h"

#include "Goals.h"

#include <algorithm>

namespace monkey {

using engine::Rect;
using engine::Vec2;
using enum engine::TouchPhase;

void Monkey::play(long touches) {
    // An act is not cut short, so the count can overshoot: a hammer alone can add 14 touches. Acts
    // without touches just let the loop go round again.
    for (const long end = touchCount_ + touches; touchCount_ < end;) act();
}

void Monkey::playIn(app::SceneId scene, long touches, const std::function<void()>& onEntering) {
    constexpr int strayTouches = 10;
    const auto enter = [&] {
        // The order matters: fingers are lifted and any change of scene asked for has run its
        // course before the settings change and the new scene is entered.
        letGo();
        onEntering();
        player_.goTo(scene);
    };
    enter();
    for (const long end = touchCount_ + touches; touchCount_ < end;) {
        act();
        if (player_.scene() == scene) continue;
        // The stray touches, and the three with which letGo lifts the fingers, count towards the
        // same total.
        play(strayTouches);
        enter();
    }
    letGo();
    // Lifting the fingers can press a button that leads out, so the scene is checked once more.
    if (player_.scene() != scene) enter();
}

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> oddsOfActs[]{
        {120, &Monkey::tap},           {15, &Monkey::hammer},     {25, &Monkey::drag},
        {50, &Monkey::putFingerDown},  {40, &Monkey::moveFinger}, {50, &Monkey::liftFinger},
        {15, &Monkey::cancelFinger},   {120, &Monkey::pause},     {20, &Monkey::waitLong},
        {5, &Monkey::visitBackground}, {2, &Monkey::drawFrame},   {12, &Monkey::moveSensibly}};
    int total = 0;
    for (const auto& [odds, deed] : oddsOfActs) total += odds;
    // The odds add up to 474. A draw of 130 less 120 leaves 10, and less 15 falls below zero, so
    // hammer runs. The draw is less than the total, so one act is sure to be found.
    for (int draw = below(total); const auto& [odds, deed] : oddsOfActs)
        if ((draw -= odds) < 0) return (this->*deed)();
}

/// And waits for any change of scene that this, or an earlier touch, has asked for.
void Monkey::letGo() {
    for (int finger = 0; finger < fingerCount; ++finger) touch(oneIn(2) ? ended : cancelled, finger, fingers_[finger]);
    idle(1);
    player_.takeEvents();
}

void Monkey::tap() {
    const int finger = anyFinger();
    touch(began, finger, anyTarget());
    // Half of the taps begin and end with no frame between them.
    if (oneIn(2)) player_.frame();
    touch(ended, finger, fingers_[finger]);
}

/// On two places in turn, with no time passing.
void Monkey::hammer() {
    const std::array places{anyTarget(), anyTarget()};
    for (int taps = 2 + below(6); taps > 0; --taps) {
        const int finger = anyFinger();
        touch(began, finger, places[below(2)]);
        touch(ended, finger, fingers_[finger]);
    }
}

/// Now and then the finger stays down at the end.
void Monkey::drag() {
    const int finger = anyFinger();
    touch(began, finger, anyTarget());
    const int steps = 2 + below(12);
    // The way is cut into equal steps, at least two. Each is then shaken by up to 8 units along
    // both axes, so the finger ends near the target and not exactly on it.
    const Vec2 step = (anyTarget() - fingers_[finger]) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        if (!oneIn(3)) player_.frame();
        touch(moved, finger, fingers_[finger] + step + within({-8, -8, 16, 16}));
    }
    if (!oneIn(4)) touch(ended, finger, fingers_[finger]);
}

void Monkey::putFingerDown() {
    const int finger = below(fingerCount);
    touch(began, finger, anyTarget());
}

void Monkey::moveFinger() {
    const int finger = below(fingerCount);
    touch(moved, finger, oneIn(4) ? anyTarget() : fingers_[finger] + within({-20, -20, 40, 40}));
}

void Monkey::liftFinger() {
    const int finger = below(fingerCount);
    touch(ended, finger, oneIn(6) ? anyTarget() : fingers_[finger]);
}

void Monkey::cancelFinger() {
    const int finger = below(fingerCount);
    touch(cancelled, finger, fingers_[finger]);
}

void Monkey::pause() {
    // Mostly 1 to 3 frames, but one time in three anything from 1 to 30.
    for (int frames = 1 + below(oneIn(3) ? 30 : 3); frames > 0; --frames) player_.frame();
}

/// It ends on any frame, so that the next touch can fall between two steps of a timeline.
void Monkey::waitLong() {
    // At most 6.9 s; a draw of zero leaves just the pause.
    idle(0.1 * below(70));
    pause();
}

void Monkey::visitBackground() {
    player_.background();
    if (oneIn(2)) tap();
    if (oneIn(2)) pause();
    // Follows whatever happened in the background, so the next act starts in the foreground.
    player_.foreground();
}

void Monkey::drawFrame() {
    player_.rasterise();
}

void Monkey::moveSensibly() {
    // These touches go straight to the player, so they neither move fingers_ nor add to the count.
    // Whether the goal was reached does not matter here.
    moveTowardsGoal(player_, random_);
}

// The acts send their touches through here, which keeps the count and the finger places in step
// with what the player was sent.
void Monkey::touch(engine::TouchPhase phase, int finger, Vec2 point) {
    ++touchCount_;
    fingers_[finger] = point;
    player_.touch(phase, finger, point);
}

Vec2 Monkey::anyTarget() {
    // A finger can stray beyond the design area, into the margins of the window.
    const Rect window = Rect::between(Vec2(-100), app::designSize() + Vec2(100));
    if (oneIn(6)) return within(window);

    auto nodes = inSight(player_);
    // Drawn once for each target, not for each node, so all nodes are judged by the same two
    // wishes.
    const bool wantsButton = oneIn(4), wantsOut = oneIn(12);
    std::erase_if(nodes, [&](const drive::NodeView& node) {
        // Pressed as often as the others, these would never let a game get far.
        const bool leadsOut = node.image.starts_with("btnhome") || node.image.starts_with("btnback");
        return (leadsOut && !wantsOut) || (wantsButton && !node.image.starts_with("btn"));
    });
    // With no node left to choose from, any place in the window will do, and the modulo by zero is
    // avoided.
    return within(nodes.empty() ? window : nodes[below(nodes.size())].box);
}

Vec2 Monkey::within(const Rect& box) {
    std::uniform_real_distribution<float> share;
    return box.origin() + box.size() * Vec2{share(random_), share(random_)};
}

} // namespace monkey
