// What a child can achieve in each scene, and the way there and out again from whatever state the scene is in.
#pragma once

#include "support/Player.h"

#include <random>

namespace monkey {

/// Makes one sensible move in the running scene, by touch. True if that very move reached the scene's goal: a letter or
/// a number written, a page traced, a round won, a painting saved, a setting changed.
bool moveTowardsGoal(support::Player& player, std::mt19937& random);

/// Makes sensible moves until the goal is reached. False if it never is.
bool finishScene(support::Player& player, std::mt19937& random);
/// Presses buttons until another scene runs. False if none ever does.
bool leaveScene(support::Player& player);

/// The nodes that are shown with their middle on the screen.
std::vector<drive::NodeView> inSight(const support::Player& player);
/// In the longest frames that the app ever runs, which cost the least.
void idle(double seconds);

} // namespace monkey
