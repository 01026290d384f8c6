/*
 * Simulates and draws short-lived sprites. play() sets how many particles are owed; lateUpdate()
 * moves those that are out, emits the whole part of what is owed and removes the expired; draw()
 * makes a rotated quad of each. Random values are drawn once, in emit(), while fade and size are
 * worked out from the age at each draw.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/StaticReset.h"
#include "platform/render/Brush.h"

namespace {

// Seeds each system's random stream with its creation number, so the order in which systems are
// made decides their streams.
std::uint64_t systemsMade = 0;
const StaticReset reset([] { systemsMade = 0; });

// A unit vector: 0 gives (1, 0) and 90 gives (0, 1).
Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings particleSettings, int layer, int order)
    : settings(std::move(particleSettings)), random_(++systemsMade) {
    setSorting(layer, order);
}

void ParticleSystem::play() {
    emitting_ = true;
    elapsed_ = 0;
    // Sent out at the end of the frame, when the object stands where it is meant to.
    owed_ = static_cast<float>(settings.burst);
}

void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::emit(int count) {
    const auto draw = [this](Between range) { return random_.range(range.min, range.max); };
    // An empty list gives a default value; for sprites that is the empty one, which ages like the
    // others but is not drawn.
    const auto pick = [this]<class T>(const std::vector<T>& list) {
        return list.empty() ? T() : list[static_cast<std::size_t>(random_.range(0, static_cast<int>(list.size())))];
    };
    const Vec3 origin = settings.worldSpace && count > 0 ? object().position() : Vec3();
    for (int i = 0; i < count; ++i) {
        // The braces evaluate their members in order, so moving a member changes which random
        // number each one gets.
        particles_.push_back({.worldOrigin = origin,
                              .position = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
                              .velocity = heading(draw(settings.direction)),
                              .age = 0,
                              .lifetime = draw(settings.lifetime),
                              .size = draw(settings.size),
                              .rotation = draw(settings.rotation),
                              .spin = draw(settings.spin),
                              .sprite = pick(settings.sprites),
                              .tint = pick(settings.colors)});
        particles_.back().velocity *= draw(settings.speed);
    }
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable)
        play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

// Moves the old particles before emitting, so new ones are first drawn at age 0, where they
// started.
void ParticleSystem::lateUpdate() {
    constexpr float dt = Time::deltaTime;
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity.y -= settings.gravity * dt;
        // Clamped, so that strong drag stops a particle instead of turning it round.
        particle.velocity *= std::max(0.f, 1 - settings.drag * dt);
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    if (emitting_) {
        elapsed_ += dt;
        owed_ += settings.rate * dt;
        emit(static_cast<int>(owed_));
        // Keeps the fraction for later frames: at 0.5 owed per frame, one particle leaves every
        // second frame.
        owed_ -= std::floor(owed_);
        // With no rate, emission ends here right after the burst.
        emitting_ = settings.rate > 0 && (settings.duration <= 0 || elapsed_ < settings.duration);
    }
    // What is left is younger than its lifetime, which keeps `life` in draw() below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::draw(Brush& brush) const {
    for (const Particle& particle : particles_) {
        if (!particle.sprite)
            continue;
        const float life = particle.age / particle.lifetime;
        // The lowest share wins where the fades overlap. With fadeOut 0.4, a life of 0.8 gives 0.2
        // / 0.4 = 0.5.
        const float fade = std::min({1.f, settings.fadeIn > 0 ? life / settings.fadeIn : 1,
                                     settings.fadeOut > 0 ? (1 - life) / settings.fadeOut : 1});
        const Color tint{particle.tint.r * color.r, particle.tint.g * color.g, particle.tint.b * color.b,
                         particle.tint.a * color.a * fade};
        const Vec2 pixels = particle.sprite.size();
        // The longer side gets the particle's size: 100 by 50 pixels at size 0.3 give a unit of
        // 0.003, so 0.3 by 0.15.
        const float unit = particle.size * math::lerp(1.f, settings.endScale, life) / std::max(pixels.x, pixels.y);
        const Vec2 right = heading(particle.rotation) * pixels.x * unit / 2.f;
        const Vec2 up = heading(particle.rotation + 90) * pixels.y * unit / 2.f;
        const Vec2 centre = particle.position;
        auto vertices = twoTriangles({centre - right - up, tint, {0, 0}}, {centre + right - up, tint, {1, 0}},
                                     {centre + right + up, tint, {1, 1}}, {centre - right + up, tint, {0, 1}});
        (settings.worldSpace ? brush.movedTo(particle.worldOrigin) : brush).triangles(particle.sprite, unit, vertices);
    }
}
