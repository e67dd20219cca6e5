/*
 * Sets up star particles from a kind and a random colour of the seven. A burst is first made as
 * plain values, which a caller may still change, and addTo then writes them over the settings that
 * the particle file gave.
 */
#include "letterwriting/StarBurst.h"

#include "letterwriting/SevenColorTable.h"

namespace app {
namespace {

struct Kind {
    float startSize, speedVariance;
};

constexpr std::array<Kind, 5> kinds{{{30, 800}, {20, 700}, {15, 600}, {5, 400}, {0, 250}}};
constexpr glm::vec4 colorVariance{0.2F, 0.2F, 0.2F, 0.3F};

} // namespace

void tintStars(ParticleSettings& stars, Color color, float startAlpha) {
    // Particle colours are shares of 1: 255, 112, 18 becomes about 1, 0.44, 0.07.
    const glm::vec3 shares = glm::vec3(color.r, color.g, color.b) / 255.0F;
    stars.startColor = {shares, startAlpha};
    stars.endColor = {shares, 1.0F};
    stars.startColorVariance = stars.endColorVariance = colorVariance;
}

StarBurst StarBurst::ofKind(int kind) {
    // A kind outside the table, such as -1 or 5, falls back to entry 0.
    const auto [startSize, speedVariance] = kinds[kind > 0 && kind < std::ssize(kinds) ? kind : 0];
    return {.color = SevenColorTable::entries[randomBelow(SevenColorTable::count)],
            .startSize = startSize,
            .speedVariance = speedVariance};
}

void StarBurst::addTo(Node& scene, Vec2 point, int z) const {
    auto& stars = scene.add(Particles::create("star5.plist", point), z)->settings;
    tintStars(stars, color, 0.8F);
    stars.lifeVariance = lifeVariance;
    stars.startSize = startSize;
    stars.speed = speed;
    stars.speedVariance = speedVariance;
}

} // namespace app
