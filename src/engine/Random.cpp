/*
 * Seeding starts a generator afresh, and both functions that draw then use it until the seed is
 * taken away.
 */
#include "engine/Random.h"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937> seeded;

} // namespace

std::uint32_t random() {
    return seeded ? static_cast<std::uint32_t>((*seeded)()) : ::arc4random();
}

int randomBelow(int count) {
    // `count` must not be 0, as a remainder by 0 is undefined.
    return static_cast<int>(random() % static_cast<std::uint32_t>(count));
}

void seedRandom(std::optional<std::uint32_t> seed) {
    seeded = seed ? std::optional(std::mt19937(*seed)) : std::nullopt;
}

} // namespace engine
