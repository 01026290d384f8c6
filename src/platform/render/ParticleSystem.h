#pragma once

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Each particle draws its own value between the two.
struct Between {
    float min = 0;
    float max = min;
};

/// Lengths are in the object's local units (world units, or pixels under a canvas); angles are degrees.
struct ParticleSettings {
    /// Each particle takes one of the sprites and one of the colours; the renderer's colour tints them all.
    std::vector<Sprite> sprites = {};
    std::vector<Color> colors = {};
    /// Sent out at once by play().
    int burst = 0;
    /// Sent out each second after that, for `duration` seconds; 0 seconds means until stop().
    float rate = 0;
    float duration = 0;
    Between lifetime = {1};
    Between size = {0.3f};
    /// The size at the end of its life, as a share of the first.
    float endScale = 1;
    Between speed = {};
    Between direction = {0, 360};
    Between rotation = {};
    Between spin = {};
    /// They start within this box around the object.
    Vec2 area = {};
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// The shares of its life over which it fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.4f;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    bool playOnEnable = true;
};

class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings particleSettings, int layer = 0, int order = 0);

    void play();
    /// Those that are out live on.
    void stop();
    void emit(int count);
    void clear();
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void draw(Brush& brush) const override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec3 worldOrigin;
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
        Sprite sprite;
        Color tint;
    };

    std::vector<Particle> particles_;
    RandomStream random_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};
