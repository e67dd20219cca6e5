// The hidden checkpoints of one letter or number, and the judge of the strokes that pass through them.
#pragma once

#include "letterwriting/StrokeJudge.h"
#include "letterwriting/WritingGuide.h"
#include "shell/Basics.h"

namespace app {

class CheckpointLayer : public Node {
public:
    /// The z and tag of the layer; checkpoint n is tagged `base + n`.
    static constexpr int base = 800;

    /// A missing or damaged entry gives no checkpoints, and so never a verdict.
    explicit CheckpointLayer(const WritingGuide& guide);

    StrokeJudge judge;
};

} // namespace app
