// Plays the app as a toddler might, with three fingers and no regard for what is going on. A seed always plays alike.
#pragma once

#include "support/Player.h"

#include <random>

namespace monkey {

class Monkey {
public:
    Monkey(support::Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    /// Plays for that many touch events, wherever they lead.
    void play(long touches);
    /// Goes to the scene and plays there. Whenever it has left the scene it strays a little, and is brought back;
    /// `onEntering` runs before each entry. It ends in the scene, in the foreground, with every finger lifted.
    void playIn(
        app::SceneId scene, long touches, const std::function<void()>& onEntering = [] {});

    /// Not counting those of its sensible moves.
    long touchCount() const { return touchCount_; }
    std::mt19937& random() { return random_; }

private:
    static constexpr int fingerCount = 3;

    void act();
    void letGo();

    void tap();
    void hammer();
    void drag();
    void putFingerDown();
    void moveFinger();
    void liftFinger();
    void cancelFinger();
    void pause();
    void waitLong();
    void visitBackground();
    void drawFrame();
    void moveSensibly();

    void touch(engine::TouchPhase phase, int finger, engine::Vec2 point);
    /// Mostly the first, which is the only one that the scenes listen to.
    int anyFinger() { return oneIn(3) ? below(fingerCount) : 0; }
    engine::Vec2 anyTarget();
    engine::Vec2 within(const engine::Rect& box);
    int below(std::size_t bound) { return static_cast<int>(random_() % bound); }
    bool oneIn(int odds) { return below(odds) == 0; }

    support::Player& player_;
    std::mt19937 random_;
    /// Where each finger was last. It may be moved or lifted without being down.
    std::array<engine::Vec2, fingerCount> fingers_{};
    long touchCount_ = 0;
};

} // namespace monkey
