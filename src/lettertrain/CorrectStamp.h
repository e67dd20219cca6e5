// The tick that fades in on the right card, and stays until the next round.
#pragma once

#include "lettertrain/ChoiceCard.h"

namespace app::CorrectStamp {

/// Sized for a card of that layout.
void showCorrectStamp(Node& scene, Vec2 position, CardLayout layout);
void removeCorrectStamp(Node& scene);

} // namespace app::CorrectStamp
