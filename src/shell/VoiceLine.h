// The one rule by which voices take turns, so that a child never hears two words at once. A voice that answers a touch
// is said on the next frame, and the voice before it fades out under it; a voice that follows another with no touch
// between waits until that one has been said, and a breath more. Effects (clicks, jingles, the fanfare) are no voices,
// and sound beside them.
#pragma once

#include "shell/Basics.h"

#include <limits>

namespace app {

class VoiceLine {
public:
    /// The pause between one voice and the next that waited for it.
    static constexpr double breath = 0.1;

    VoiceLine(const VoiceLine&) = delete;
    VoiceLine& operator=(const VoiceLine&) = delete;

    /// Answers a touch: says the voice on the next frame, and fades out the one that the line is saying then. Asked
    /// for again within the frame, it says only the last. The voice goes with the scene that asked for it.
    void answer(std::string voice);
    /// Says a voice now, in place of the one that the line is saying.
    void say(const std::string& voice);

    /// How long a voice that is due now must wait for the one that the line is saying, or is about to say, and the
    /// breath after it; 0 if the line has been silent for a breath.
    double busyFor() const { return waitFor(0); }
    /// By how much a voice due `seconds` from now must wait for the one that the line is saying, is about to say, or
    /// stopped saying less than a breath before then.
    double waitFor(double seconds) const;
    /// By how much a voice due `gap` seconds after `voice` begins must wait for it.
    static double waitAfter(const std::string& voice, double gap);

    /// For a new run of the app, whose sound starts afresh.
    void forget();

private:
    friend VoiceLine& voices();
    VoiceLine() = default;

    std::string answering_;
    EffectId sounding_ = 0;
    static constexpr double longAgo = -std::numeric_limits<double>::infinity();
    /// When the line falls silent, or fell silent, on the effects' clock.
    double silentAt_ = longAgo;
};

/// The app's one line of voices, for every scene; there is no other.
VoiceLine& voices();

} // namespace app
