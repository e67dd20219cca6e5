// The app's one source of chance.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// `arc4random`, unless a seed is set.
std::uint32_t random();
/// `random() % count`.
int randomBelow(int count);
/// Makes the numbers repeat from run to run; no seed gives true chance again.
void seedRandom(std::optional<std::uint32_t> seed);

} // namespace engine
