/*
 * Fills animators with named clips, made of keys of time and value that move, turn, scale or fade
 * a body. The clips only describe motion: effects and game logic enter through the callbacks of
 * the death and hit clips, and glows through a track that sets their alpha. Looping clips end on
 * the pose they start from, so that they repeat without a jump.
 */
#include "pieces/views/PieceClips.h"

#include "pieces/tokens/AnimationTriggerType.h"
#include "platform/render/SpriteRenderer.h"

namespace {

namespace Trigger = AnimationTriggerType;

/// Stretches along the way, leans into it, and squashes on arrival.
void addSwapClip(Animator& animator, SceneObject& body, const char* name, Vec2 direction) {
    // The curves oppose each other: while one axis is at 1.2 the other is at 0.86, so the body
    // seems to keep its volume. SwapR puts the stretch on x, SwapU on y.
    const Clip::Keys along = {{0, 1}, {0.1f, 1.2f}, {0.27f, 0.88f}, {0.4f, 1}};
    const Clip::Keys across = {{0, 1}, {0.1f, 0.86f}, {0.27f, 1.1f}, {0.4f, 1}};
    const bool sideways = direction.x != 0;
    // Right leans to -10 degrees and left to 10. Up and down give 0, so their two clips are alike.
    animator.addClip(name, 0.4f)
        .scaleX(body, sideways ? along : across)
        .scaleY(body, sideways ? across : along)
        .angle(body, {{0, 0}, {0.1f, -10 * direction.x}, {0.3f, 0}});
}

// The glow owns the callback, so a track that outlives it does nothing instead of writing to a
// dead renderer.
Callback<float> alphaOf(SpriteRenderer& glow) {
    return {&glow, [&glow](float alpha) { glow.color.a = alpha; }};
}

// Makes the clip the default and returns it, so that the caller can add the tracks.
Clip& addIdleClip(Animator& animator, float length) {
    animator.defaultClip = Trigger::Idle;
    return animator.addClip(Trigger::Idle, length).loop();
}

} // namespace

void addGestureClips(Animator& animator, SceneObject& body) {
    animator.addClip(Trigger::Show, 0.3f).scale(body, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}});
    animator.addClip(Trigger::Action, 1.1f)
        .angle(body, {{0, 0}, {0.12f, 10}, {0.3f, -10}, {0.48f, 8}, {0.66f, -6}, {0.85f, 0}})
        .scale(body, {{0, 1}, {0.25f, 1.14f}, {0.7f, 1.1f}, {1.1f, 1}});
    // Ends narrowed at 0.93, unlike the other gestures, which return to rest.
    animator.addClip(Trigger::Fall, 0.2f).scaleX(body, {{0, 1}, {0.2f, 0.93f}});
    animator.addClip(Trigger::Bounce, 0.4f)
        .scaleX(body, {{0, 1}, {0.06f, 1.17f, Ease::OutQuad}, {0.19f, 0.95f}, {0.3f, 1.02f}, {0.4f, 1}})
        .scaleY(body, {{0, 1}, {0.06f, 0.76f, Ease::OutQuad}, {0.19f, 1.06f}, {0.3f, 0.98f}, {0.4f, 1}})
        .offsetY(body, {{0, 0}, {0.06f, -0.08f, Ease::OutQuad}, {0.19f, 0.02f}, {0.3f, 0}});
    animator.addClip(Trigger::UpdateCount, 0.3f).scale(body, {{0, 1}, {0.08f, 1.15f}, {0.3f, 1}});

    animator.addClip(Trigger::Swap, 0.45f).scale(body, {{0, 1}, {0.1f, 0.85f}, {0.3f, 1.2f}, {0.45f, 1}});
    addSwapClip(animator, body, Trigger::SwapR, {1, 0});
    addSwapClip(animator, body, Trigger::SwapL, {-1, 0});
    addSwapClip(animator, body, Trigger::SwapU, {0, 1});
    addSwapClip(animator, body, Trigger::SwapD, {0, -1});
}

// Only Die calls `pop`, at 0.08 s, between its widest pose and its tallest. DieExplosion spins the
// body and keeps it opaque until 0.5 s.
void addDeathClips(Animator& animator, SceneObject& body, OnComplete pop) {
    animator.addClip(Trigger::Die, 0.22f)
        .scaleX(body, {{0, 1}, {0.05f, 1.3f, Ease::OutQuad}, {0.1f, 1.1f}, {0.22f, 0, Ease::InQuad}})
        .scaleY(body, {{0, 1}, {0.05f, 0.9f, Ease::OutQuad}, {0.1f, 1.25f}, {0.22f, 0, Ease::InQuad}})
        .event(0.08f, std::move(pop));
    animator.addClip(Trigger::DieExplosion, 0.9f)
        .angle(body, {{0, 0}, {0.9f, 400, Ease::Linear}})
        .scale(body, {{0, 1}, {0.9f, 0.45f, Ease::Linear}})
        .opacity(body, {{0, 1}, {0.5f, 1}, {0.9f, 0}});
}

void addJellyHitClip(Animator& animator, SceneObject& body, OnComplete splash, OnComplete end) {
    // Shared by the last keys and the end event, so `end` comes when the body is back at full
    // size.
    constexpr float length = 0.2f;
    animator.addClip(Trigger::Die, length)
        .scaleX(body, {{0, 1}, {0.06f, 1.16f}, {0.13f, 0.92f}, {length, 1}})
        .scaleY(body, {{0, 1}, {0.06f, 0.86f}, {0.13f, 1.1f}, {length, 1}})
        .event(0.05f, std::move(splash))
        .event(length, std::move(end));
}

void addFoiledClips(Animator& animator, SceneObject& body, SpriteRenderer& glow) {
    addIdleClip(animator, 2).scale(body, {{0, 1}, {1, 1.06f}, {2, 1}});
    animator.addClip(Trigger::Activate, 0.3f)
        .scale(body, {{0, 1}, {0.15f, 1.22f}, {0.3f, 1}})
        .track(alphaOf(glow), {{0, 0.6f}, {0.15f, 1}, {0.3f, 0.6f}})
        .loop();
}

void addSpinningClips(Animator& animator, SceneObject& body, SpriteRenderer& glow) {
    addIdleClip(animator, 7).angle(body, {{0, 0}, {7, -360, Ease::Linear}});
    animator.addClip(Trigger::Activate, 0.5f)
        .angle(body, {{0, 0}, {0.5f, -360, Ease::Linear}})
        .scale(body, {{0, 1.2f}, {0.25f, 1.35f}, {0.5f, 1.2f}})
        .track(alphaOf(glow), {{0, 0.75f}, {0.25f, 1}, {0.5f, 0.75f}})
        .loop();
}

void addTimeBombClips(Animator& animator, SceneObject& body, SpriteRenderer& glow) {
    // No idle clip is added, so the bomb gets no default clip here. It shakes for the first 0.47 s
    // of each second, and the glow peaks at 0.2 s.
    animator.addClip(Trigger::Activate, 1)
        .angle(body, {{0, 0}, {0.07f, 9}, {0.17f, -9}, {0.27f, 7}, {0.37f, -5}, {0.47f, 0}})
        .scale(body, {{0, 1}, {0.2f, 1.12f}, {0.6f, 1}})
        .track(alphaOf(glow), {{0, 0.35f}, {0.2f, 1}, {1, 0.35f}})
        .loop();
}

void addSwayClip(Animator& animator, SceneObject& body) {
    addIdleClip(animator, 2.6f).angle(body, {{0, -5}, {1.3f, 5}, {2.6f, -5}});
}
