// A short burst of stars of one colour, which removes itself when it is over.
#pragma once

#include "shell/Basics.h"

namespace app {

struct StarBurst {
    Color color;
    float startSize = 0;
    float speed = 200;
    float speedVariance = 0;
    float lifeVariance = 0.8F;

    /// In a random colour. Kinds 1 to 4 grow smaller; any other kind is the largest.
    static StarBurst ofKind(int kind);

    void addTo(Node& scene, Vec2 point, int z) const;
};

/// Gives particles shades around one colour, which grows opaque over their life.
void tintStars(ParticleSettings& stars, Color color, float startAlpha);

} // namespace app
