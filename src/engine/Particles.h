// A one-shot shower of small pictures, which removes itself when the last one is gone.
#pragma once

#include "engine/Node.h"
#include "engine/PropertyList.h"
#include "engine/Texture.h"

#include <glm/vec4.hpp>

#include <random>

namespace engine {

/// A property list gives these under the same names, a point as "{x, y}" and a colour as "{r, g, b, a}" from 0 to 1.
/// Each particle takes a value from anywhere within its variance to either side.
struct ParticleSettings {
    std::string image;
    /// This many particles are born, evenly over `duration` seconds.
    int count = 0;
    float duration = 0;
    float life = 1, lifeVariance = 0;
    /// How far from the node's position a particle can be born.
    Vec2 spread{0};
    /// Degrees, anticlockwise from the right.
    float angle = 90, angleVariance = 180;
    float speed = 0, speedVariance = 0;
    Vec2 gravity{0};
    /// How quickly the air slows a particle down, per second.
    float drag = 0;
    float startSize = 20, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;
    /// Degrees a second, to either side.
    float spin = 0;
    glm::vec4 startColor{1}, startColorVariance{0}, endColor{1}, endColorVariance{0};
    /// The share of its life, at the end, over which a particle fades away.
    float fade = 0.25F;

    static ParticleSettings read(const PropertyList& list);
};

class Particles : public Node {
public:
    /// From a stock property list.
    static Ref<Particles> create(const std::string& file, Vec2 position = Vec2(0));

    /// Changes count for the particles that are born after them; the first are born in the next frame.
    ParticleSettings settings;

    int aliveCount() const { return static_cast<int>(alive_.size()); }

private:
    struct Particle {
        Vec2 place, velocity;
        float age, life, startSize, endSize, turn, spin;
        glm::vec4 startColor, endColor;
    };

    void onFrame(float seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) const override;
    Particle bear();

    Ref<Texture> texture_;
    std::vector<Particle> alive_;
    std::minstd_rand chance_;
    float elapsed_ = 0;
    int born_ = 0;
};

} // namespace engine
