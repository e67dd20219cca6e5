// How the letter, the pictures and the labels of a word page and of the word column move.
#pragma once

#include "engine/Node.h"

namespace app::WordActions {

inline constexpr float columnPictureScale = 0.5F;

/// The endless pulse of a picture that waits for its tap.
engine::Action iconAction();
/// The hop of the page's letter.
engine::Action alphaAction();
/// The pop of a label, which then rests at `scale`.
engine::Action wordAction(float scale);
/// The endless wobbles of the column's labels and pictures after a success.
engine::Action wordAction3(float scale);
engine::Action picAction2();
/// The pop of a picture of the column.
engine::Action picAction3();

/// Each part of the page has this many ways to leave, numbered from 0.
inline constexpr int exitCount = 3;
engine::Action captionExit(int way);
engine::Action letterExit(int way, const engine::Node& letter);
engine::Action pictureExit(int way);
const char* pictureExitSound(int way);
engine::Action labelExit(int way, const engine::Node& label);

} // namespace app::WordActions
