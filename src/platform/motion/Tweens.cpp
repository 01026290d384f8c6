/*
 * Advances tweens and sequences by whole frames: run() gives each top-level state its time,
 * advanceTo() turns that into a loop and a place within it, and play() or pose() carries it down
 * through the parts. Forward motion uses play(), which lets parts run their callbacks; backward
 * yoyo loops use pose(), which only sets values. Callbacks may kill the tween that runs them, so
 * isActive() is tested again after them.
 */
#include "platform/motion/Tweens.h"

#include "platform/core/Time.h"
#include "platform/motion/EraseReentrantly.h"

#include <limits>

namespace {
/// Lengths are sums of floats; this keeps them from ending a frame late.
constexpr float SLACK = 1e-4f;
} // namespace

// The delay counts once, not per loop: delay 0.5, duration 1 and 3 loops give 3.5.
float TweenState::totalLength() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void TweenState::advanceTo(float time) {
    if (!isActive() || time + SLACK < delay)
        return;
    const auto pinned = owner->pin();
    if (!std::exchange(started, true)) {
        onStart();
        if (begin && isActive())
            apply = begin();
    }
    const bool over = time + SLACK >= totalLength();
    const float elapsed = std::max(time - delay, 0.f);
    // At the end the division would give one loop too many: 2 loops of 1 s at 2 s give 2, but the
    // last index is 1.
    const int nowLoop = over ? loops - 1 : duration > 0 ? static_cast<int>(elapsed / duration) : 0;
    const auto runsBack = [this] { return loopType == LoopType::Yoyo && loop % 2 == 1; };
    if (nowLoop != loop) {
        // A forward loop is played to its end first, or parts near that end would miss their last
        // value and callbacks.
        if (!runsBack())
            play(duration);
        loop = nowLoop;
        rewindParts();
    }
    // A sequence with an endless part has an infinite duration, and never leaves its first loop.
    const float inLoop = over ? duration : loop == 0 ? elapsed : elapsed - duration * static_cast<float>(loop);
    if (runsBack())
        pose(duration - inLoop);
    else
        play(inLoop);
    if (isActive())
        onUpdate();
    if (over && isActive()) {
        // Set first, so that the tween already counts as inactive inside onComplete().
        finished = true;
        onComplete();
    }
}

/// Forwards, with the callbacks of its parts.
void TweenState::play(float time) {
    if (parts.empty())
        pose(time);
    for (std::size_t i = 0; i < parts.size() && isActive(); ++i) {
        // Copied, since a callback may add parts and so move the vector's contents.
        const Part part = parts[i];
        part.tween->advanceTo(time - part.start);
    }
}

/// Only sets the values.
void TweenState::pose(float time) {
    if (!isActive())
        return;
    if (apply) {
        const float progress = time >= duration ? 1 : std::max(time, 0.f) / duration;
        apply(progress >= 1 ? 1 : customEase ? customEase(progress) : evaluate(ease, progress));
    }
    // Last to first, so that where parts set the same value, the earliest has the final say.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const float partTime = time - part->start - part->tween->delay;
        if (partTime <= part->tween->duration + Time::deltaTime)
            part->tween->pose(partTime);
    }
}

// Makes finished parts active again for the next loop. `started` and `apply` stay, so start values
// are not read again.
void TweenState::rewindParts() {
    for (const Part& part : parts) {
        part.tween->finished = false;
        part.tween->loop = 0;
        part.tween->rewindParts();
    }
}

void TweenState::kill() {
    for (const Part& part : parts)
        part.tween->kill();
    onStart = onUpdate = onComplete = nullptr;
    owner.reset();
}

bool TweenState::anyOf(const Object& target, const std::function<bool(TweenState&)>& visit) {
    if (!isActive())
        return false;
    return (owner->address() == &target && visit(*this)) ||
           std::ranges::any_of(parts, [&](const Part& part) { return part.tween->anyOf(target, visit); });
}

std::shared_ptr<TweenState> Tweens::add(Owner owner, float duration, TweenState::Begin begin) {
    return running_.emplace_back(
        std::make_shared<TweenState>(std::move(owner), std::max(duration, 0.f), std::move(begin)));
}

bool Tweens::anyOf(const Object& target, const std::function<bool(TweenState&)>& visit) {
    for (std::size_t i = 0; i < running_.size(); ++i)
        if (running_[i]->anyOf(target, visit))
            return true;
    return false;
}

void Tweens::run() {
    // The count is taken beforehand, so tweens added by callbacks wait for the next run.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        TweenState& tween = *running_[i];
        if (!tween.inSequence)
            tween.advanceTo(static_cast<float>(++tween.frames) / Time::framesPerSecond);
    }
    for (std::size_t i = 0; i < running_.size(); ++i)
        if (!running_[i]->inSequence && !running_[i]->isActive())
            running_[i]->kill();
    // Parts leave this list too, as their sequence holds them and advances them.
    eraseReentrantly(running_, [](const auto& tween) { return tween->inSequence || !tween->owner; });
}
