// The one rule by which voices take turns, so that a child never hears two words at once. A voice that answers a touch
// is said at once, and the voice before it fades out under it; a voice that follows another with no touch between waits
// until that one has been said, and a breath more.
#pragma once

#include "shell/Basics.h"

namespace app {

class VoiceLine {
public:
    /// The pause between one voice and the next that waited for it.
    static constexpr double breath = 0.1;

    /// The line keeps its timer on `owner`, and ends with it.
    explicit VoiceLine(Node& owner) : owner_(owner) {}

    /// Answers a touch: says the voice on the next frame, and fades out the one that the line is saying then. Asked
    /// for again within the frame, it says only the last.
    void answer(std::string voice);
    /// Says a voice now, in place of the one that the line is saying.
    void say(const std::string& voice);
    /// Takes a voice that something else has begun as the line's own, to be cut short or waited for.
    void adopt(EffectId voice) { sounding_ = voice; }

    /// By how much a voice due `seconds` from now must wait for the one that the line is saying, or is about to say.
    double waitFor(double seconds) const;
    /// By how much a voice due `gap` seconds after `voice` begins must wait for it.
    static double waitAfter(const std::string& voice, double gap);

private:
    Node& owner_;
    std::string answering_;
    EffectId sounding_ = 0;
};

} // namespace app
