// The engine's everyday names, and the few helpers that every piece of a scene needs.
#pragma once

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "shell/GameStatus.h"

#include <fmt/core.h>

namespace app {

// The app is written in the engine's words throughout: nodes, sprites, actions.
using namespace engine;

/// Plays an effect or a voice once, unless sound is switched off (which gives 0).
EffectId playSound(const std::string& file);
/// The click of a button.
void playButtonSound();
/// The sound of a setting or a page being chosen.
void playChooseSound();
/// The chime that goes with many bursts of stars at once.
void playParticleSound();

/// A label in the app's font, with a white outline.
Ref<Label> outlinedLabel(std::string text, int size, Color color, int outlineWidth, Vec2 position = Vec2(0));

/// A button whose images come in two sizes: "btnhome" is "btnhome960.png", and "btnhomedown960.png" when pressed.
Ref<MenuItem> sizedButton(const std::string& stem, Vec2 position, MenuItem::Handler handler);

/// Takes a node off the stage and forgets it, if there is one.
template <class T>
void discard(Ref<T>& node) {
    if (node) node->remove();
    node = nullptr;
}

} // namespace app
