// The few stars that trail behind a finger while it draws.
#pragma once

#include "shell/Basics.h"

namespace app::StrokeSparkle {

inline void addTo(Node& scene, Vec2 point, int z) {
    scene.add(Particles::create(tabletVariant("star", ".plist"), point), z);
}

} // namespace app::StrokeSparkle
