/*
 * Reads a shower's settings from a property list and runs it frame by frame. `create` loads the
 * picture and seeds a generator; `onFrame` then has `bear` make the particles now due, moves and
 * ages the living, erases the dead, and removes the node once nothing is left to come. `draw`
 * works from the same list and derives size, turn and colour from age and life, so it relies on
 * `onFrame` having erased the dead first.
 */
#include "engine/Particles.h"

#include "engine/Engine.h"
#include "engine/Random.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A damaged file must not fill the memory, or leave a system on the stage for ever.
constexpr int mostParticles = 2000;
constexpr float longestTime = 10;
constexpr float largestValue = 1e4F;

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Color premultipliedTint(glm::vec4 color) {
    // The added 0.5 makes the cut to whole bytes round to the nearest: white at alpha 0.5 gives
    // 127.5 + 0.5 = 128 in all four channels. The channels must lie within 0 to 1, or they would
    // not fit a byte.
    const glm::vec<4, std::uint8_t> bytes = glm::vec4(glm::vec3(color) * color.a, color.a) * 255.0F + 0.5F;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

ParticleSettings ParticleSettings::read(const PropertyList& list) {
    using S = ParticleSettings;
    // A new float setting needs a row here, or it keeps its default whatever the list says.
    static constexpr std::pair<const char*, float S::*> numbers[]{{"duration", &S::duration},
                                                                  {"life", &S::life},
                                                                  {"lifeVariance", &S::lifeVariance},
                                                                  {"angle", &S::angle},
                                                                  {"angleVariance", &S::angleVariance},
                                                                  {"speed", &S::speed},
                                                                  {"speedVariance", &S::speedVariance},
                                                                  {"drag", &S::drag},
                                                                  {"startSize", &S::startSize},
                                                                  {"startSizeVariance", &S::startSizeVariance},
                                                                  {"endSize", &S::endSize},
                                                                  {"endSizeVariance", &S::endSizeVariance},
                                                                  {"spin", &S::spin},
                                                                  {"fade", &S::fade}};
    static constexpr std::pair<const char*, glm::vec4 S::*> colors[]{{"startColor", &S::startColor},
                                                                     {"startColorVariance", &S::startColorVariance},
                                                                     {"endColor", &S::endColor},
                                                                     {"endColorVariance", &S::endColorVariance}};

    S settings{.image = list["image"].text(),
               .count = std::clamp(list["count"].integer(), 0, mostParticles),
               .spread = list["spread"].point(),
               .gravity = list["gravity"].point()};
    // The field's present value is the fallback, so an absent or unreadable number keeps the
    // struct's default.
    for (const auto& [key, field] : numbers)
        settings.*field = std::clamp(list[key].number(settings.*field), -largestValue, largestValue);
    // Only exactly four numbers make a colour; anything else leaves the default whole.
    for (const auto& [key, field] : colors)
        if (const auto c = list[key].numbers(); c.size() == 4)
            settings.*field = glm::clamp(glm::vec4(c[0], c[1], c[2], c[3]), 0.0F, 1.0F);
    // `life` gets the same cap in `bear`, after its variance has been added.
    settings.duration = std::min(settings.duration, longestTime);
    return settings;
}

Ref<Particles> Particles::create(const std::string& file, Vec2 position) {
    auto system = std::make_shared<Particles>();
    system->settings = ParticleSettings::read(*assets().propertyList(file));
    // Without an image the texture stays null: `draw` shows nothing, but the particles still live
    // out their time and the node goes.
    if (!system->settings.image.empty()) system->texture_ = assets().texture(system->settings.image);
    // Takes a single number from the shared source, so the count of particles does not shift what
    // other callers of `random` get.
    system->chance_.seed(random());
    system->position = position;
    return system;
}

Particles::Particle Particles::bear() {
    const auto about = [&](float middle, float variance) {
        return middle + variance * std::uniform_real_distribution<float>(-1, 1)(chance_);
    };
    const auto colorAbout = [&](glm::vec4 color, glm::vec4 variance) {
        for (int channel = 0; channel < 4; ++channel) color[channel] = about(color[channel], variance[channel]);
        return glm::clamp(color, 0.0F, 1.0F);
    };
    const auto& s = settings;
    const Vec2 direction = heading(about(s.angle, s.angleVariance));
    // Braces evaluate from left to right, so reordering the fields changes what a given seed
    // produces. A life that comes out at 0 or below is erased by `onFrame` in the frame of its
    // birth.
    return {.place = Vec2{about(0, s.spread.x), about(0, s.spread.y)},
            .velocity = direction * about(s.speed, s.speedVariance),
            .age = 0,
            .life = std::min(about(s.life, s.lifeVariance), longestTime),
            .startSize = std::max(0.0F, about(s.startSize, s.startSizeVariance)),
            .endSize = std::max(0.0F, about(s.endSize, s.endSizeVariance)),
            .turn = about(0, 180),
            .spin = about(0, s.spin),
            .startColor = colorAbout(s.startColor, s.startColorVariance),
            .endColor = colorAbout(s.endColor, s.endColorVariance)};
}

void Particles::onFrame(float seconds) {
    elapsed_ += seconds;
    // A duration of 0 or less gives a share of 1, so all are born in the first frame.
    const float share = elapsed_ < settings.duration ? elapsed_ / settings.duration : 1;
    // Rounding up brings the first particle at once: with 10 over 2 seconds, a frame of 0.05 gives
    // 0.025 * 10 = 0.25, so 1 is due.
    for (const auto due = std::ceil(share * static_cast<float>(settings.count)); static_cast<float>(born_) < due;
         ++born_)
        alive_.push_back(bear());

    // Exponential decay keeps the slowing independent of the frame rate: two half frames multiply
    // to the factor of one whole frame.
    const float slowing = std::exp(-std::max(0.0F, settings.drag) * seconds);
    for (auto& particle : alive_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
        particle.place += particle.velocity * seconds;
    }
    // Each survivor has an age below its life, and so a life above 0, by which `draw` divides.
    std::erase_if(alive_, [](const Particle& particle) { return particle.age >= particle.life; });
    // An empty list alone is not the end, since short-lived particles can all die between two
    // births.
    if (alive_.empty() && born_ >= settings.count) remove();
}

void Particles::draw(Renderer& renderer, const Transform& toTarget) const {
    if (!texture_) return;
    const Rect whole = Rect::between(Vec2(0), texture_->size());
    for (const auto& particle : alive_) {
        const float share = particle.age / particle.life;
        // The picture's bottom edge, turned and as long as the size. At size 20 and 0 degrees it
        // is (20, 0) with (0, 20) at right angles, so the unit square reaches 10 to each side of
        // `place`.
        const Vec2 across = heading(particle.turn + particle.spin * particle.age) *
                            std::lerp(particle.startSize, particle.endSize, share);
        const Transform toSystem{{across, Vec2(-across.y, across.x)}, particle.place};
        glm::vec4 color = glm::mix(particle.startColor, particle.endColor, share);
        // With a fade of 0.25 and a share of 0.9, alpha is scaled by 0.1 / 0.25 = 0.4. A fade of 0
        // never divides, because 1 - share stays above 0.
        if (1 - share < settings.fade) color.a *= (1 - share) / settings.fade;
        renderer.draw(*texture_,
                      {(toTarget * toSystem).corners({-0.5F, -0.5F, 1, 1}), whole, premultipliedTint(color)});
    }
}

} // namespace engine
