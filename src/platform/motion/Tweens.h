#pragma once

#include "platform/motion/Tween.h"

#include <optional>
#include <vector>

/// A tween, or a sequence of them.
struct TweenState {
    /// Sets the value at an eased progress.
    using Apply = std::function<void(float)>;
    /// Reads the start value.
    using Begin = std::function<Apply()>;

    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    TweenState(Owner tweenOwner, float length, Begin reader)
        : owner(std::move(tweenOwner)), duration(length), begin(std::move(reader)) {}

    bool isActive() const { return owner && owner->isAlive() && !finished; }
    float totalLength() const;
    /// Moves on to `time`, counted from before its delay.
    void advanceTo(float time);
    void kill();
    /// Whether `visit` answered true for this tween or one of its parts.
    bool anyOf(const Object& target, const std::function<bool(TweenState&)>& visit);

    /// None once it is killed or over, so that a handle keeps nothing alive.
    std::optional<Owner> owner;
    float duration;
    Begin begin;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    OnComplete onStart, onUpdate, onComplete;

    std::vector<Part> parts;
    float lastAppendedAt = 0;
    bool inSequence = false;
    int frames = 0;

private:
    void play(float time);
    void pose(float time);
    void rewindParts();

    Apply apply;
    bool started = false;
    bool finished = false;
    int loop = 0;
};

/// The tweens that are under way, in creation order.
class Tweens {
public:
    std::shared_ptr<TweenState> add(Owner owner, float duration, TweenState::Begin begin);
    bool anyOf(const Object& target, const std::function<bool(TweenState&)>& visit);
    void run();

private:
    std::vector<std::shared_ptr<TweenState>> running_;
};
