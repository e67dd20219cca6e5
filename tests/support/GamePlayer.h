// Plays either train game by what can be seen and heard.
#pragma once

#include "support/Player.h"

namespace support {

/// A sound, or the start of the next round, and the seconds until it comes.
struct Cue {
    double time;
    std::string name;

    /// A step that waits for "the next frame" may take up to three of them in all.
    bool operator==(const Cue& other) const { return name == other.name && std::abs(time - other.time) < 0.06; }
    friend void PrintTo(const Cue& cue, std::ostream* out) { *out << cue.name << " at " << cue.time; }
};
using Cues = std::vector<Cue>;

inline const std::string nextRound = "the next round";

class GamePlayer : public Player {
public:
    static constexpr int trainTag = 100, carTag = 120, cargoTag = 130, stampTag = 1000;

    explicit GamePlayer(app::SceneId game, const Launch& launch = {});

    /// The scene's own layer.
    static engine::Node& game();
    engine::Node& roundLayer() const { return *game().child(roundTag_); }
    engine::Node& card(int slot) const { return *roundLayer().child(roundTag_ + 1 + slot); }
    engine::Node& item(int slot) const { return *roundLayer().child(roundTag_ + 11 + slot); }
    static engine::Node& trainPart(int tag) { return *game().child(trainTag)->child(tag); }
    /// The slot of the one card whose image passes the test. Throws unless there is exactly one.
    int onlyCard(const std::function<bool(const std::string& image)>& isRight) const;
    int cardWith(const std::string& image) const;

    static int carCount();
    /// The car whose cargo cannot be seen.
    static int gap();

    void touch(const engine::Node& node) { tap(node.sceneBox().centre()); }
    void pick(int slot) { touch(card(slot)); }
    /// The cards of the memory round, sorted so that each pair lies together.
    std::vector<int> pairs() const;

    /// What is heard in that time, or until the next round begins. Time counts from the call.
    Cues listen(double seconds = 20);
    /// What a train sounds like from the right choice on, given what each car says, with sound on.
    static Cues successRun(const std::vector<std::string>& voices);

    /// Lets time pass in one long frame, which costs next to nothing.
    static void leap(double seconds);
    /// Leaps until the round has ended by itself.
    void leapToNextRound();
    /// Plays that many rounds anyhow, and stops in the very frame in which the next begins.
    void skipRounds(int count);

private:
    void leapThroughRound(const std::function<void()>& move);

    int roundTag_;
};

/// The number in a file's name.
int numberIn(const std::string& file);

} // namespace support
