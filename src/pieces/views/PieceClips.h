#pragma once

#include "platform/motion/Animator.h"

class SpriteRenderer;

// The clips behind the names of `AnimationTriggerType`. Each moves `body`, a child that the rules leave alone.

/// Appearing, swapping, falling, landing and the hint's nudge.
void addGestureClips(Animator& animator, SceneObject& body);
/// Both deaths. `pop` is called at the moment at which the body bursts.
void addDeathClips(Animator& animator, SceneObject& body, OnComplete pop);
/// A hit on jelly, which survives it or fades afterwards. The clip always ends by calling `end`.
void addJellyHitClip(Animator& animator, SceneObject& body, OnComplete splash, OnComplete end);

// The lasting states, "idle" and "activate".

/// Breathes, and throbs when it is armed.
void addFoiledClips(Animator& animator, SceneObject& body, SpriteRenderer& glow);
/// Turns slowly, and whirls when it fires.
void addSpinningClips(Animator& animator, SceneObject& body, SpriteRenderer& glow);
/// Trembles when its time runs short.
void addTimeBombClips(Animator& animator, SceneObject& body, SpriteRenderer& glow);
/// Rocks gently.
void addSwayClip(Animator& animator, SceneObject& body);
