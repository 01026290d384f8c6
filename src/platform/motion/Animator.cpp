/*
 * Plays keyframed clips on scene objects. Building a clip captures each target's present value in
 * a setter, and each frame advance samples the keys and passes the results to those setters, then
 * calls the events that were reached. Every change of clip goes through switchTo, which first puts
 * the old clip's tracks to rest. Keys must be in order of time, and a target should be in its
 * normal pose when its tracks are made.
 */
#include "platform/motion/Animator.h"

#include "platform/scene/World.h"

namespace {

float sample(const Clip::Keys& keys, float time) {
    // Finds the first key after `time`. Before the first key its value holds, and from the last
    // key on the last value does. Two keys at one time make a jump, not a division by zero,
    // because `next` is strictly later than `time`.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.end() ? keys.back().value : next->value;
    const Keyframe& last = next[-1];
    return math::lerpUnclamped(last.value, next->value,
                               evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

Callback<float> multiplying(SceneObject& target, float& field) {
    // The base is captured once, so factors don't pile up: a scale of 2 with a factor of 1.5 is 3
    // in every frame.
    return {&target, [&field, base = field](float factor) { field = base * factor; }};
}

Callback<float> shifting(SceneObject& target, int axis) {
    return {&target, [&target, axis, base = target.localPosition()[axis]](float offset) {
                // The position is read again on each call, so that tracks for X and Y on one
                // object don't undo each other.
                Vec3 position = target.localPosition();
                position[axis] = base + offset;
                target.setLocalPosition(position);
            }};
}

} // namespace

Clip& Clip::scale(SceneObject& target, const Keys& keys) {
    return scaleX(target, keys).scaleY(target, keys);
}

Clip& Clip::scaleX(SceneObject& target, Keys keys) {
    return track(multiplying(target, target.localScale.x), std::move(keys), 1);
}

Clip& Clip::scaleY(SceneObject& target, Keys keys) {
    return track(multiplying(target, target.localScale.y), std::move(keys), 1);
}

Clip& Clip::offsetX(SceneObject& target, Keys keys) {
    return track(shifting(target, 0), std::move(keys));
}

Clip& Clip::offsetY(SceneObject& target, Keys keys) {
    return track(shifting(target, 1), std::move(keys));
}

Clip& Clip::angle(SceneObject& target, Keys keys) {
    return track({&target, [&target, base = target.angle()](float turn) { target.setAngle(base + turn); }},
                 std::move(keys));
}

Clip& Clip::opacity(SceneObject& target, Keys keys) {
    return track(multiplying(target, target.opacity), std::move(keys), 1);
}

Clip& Clip::track(Callback<float> set, Keys keys, float rest) {
    // sample reads the last key, so a track without keys must not get in.
    if (!keys.empty())
        tracks_.push_back({std::move(set), std::move(keys), rest});
    return *this;
}

Clip& Clip::event(float time, OnComplete callback) {
    // advance stops at the clip's end, so an event set for 2 in a clip of length 1.5 is called at
    // 1.5.
    cues_.push_back({std::min(time, length_), std::move(callback)});
    return *this;
}

Clip& Clip::loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::then(std::string next) {
    next_ = std::move(next);
    return *this;
}

Clip& Animator::addClip(std::string name, float length) {
    // A deque keeps its elements in place when it grows, so current_ and the references returned
    // earlier stay valid.
    return clips_.emplace_back(std::move(name), length);
}

void Animator::setTrigger(std::string_view name) {
    if (const Clip* clip = findClip(name))
        switchTo(clip);
}

void Animator::reset() {
    switchTo(findClip(defaultClip));
}

std::string_view Animator::currentClip() const {
    return current_ ? std::string_view(current_->name_) : std::string_view();
}

void Animator::awake() {
    World::current().animators.emplace_back(this);
}

void Animator::onEnable() {
    // A clip that was triggered before the object became active is kept.
    if (!current_)
        reset();
}

void Animator::onDisable() {
    switchTo(nullptr);
}

void Animator::advance() {
    // A clip without length still takes one step, for its events and for what follows it.
    if (!current_ || (time_ > 0 && time_ >= current_->length_))
        return;
    const Clip& clip = *current_;
    const float from = time_;
    const float to = time_ += Time::deltaTime * speed;
    for (const Clip::Track& track : clip.tracks_)
        track.set(sample(track.keys, to));
    // An event may start another clip, or this one again. The count of plays shows both, where
    // comparing current_ would miss the second.
    const int play = plays_;
    for (const Clip::Cue& cue : clip.cues_) {
        // A step from 0.1 to 0.2 calls an event at 0.2 and the next step doesn't. The test for 0
        // lets in events at the very start.
        if ((cue.time > from || from == 0) && cue.time <= to) {
            cue.callback();
            if (play != plays_)
                return;
        }
    }
    if (to >= clip.length_ && clip.loops_)
        time_ = 0;
    else if (to >= clip.length_)
        setTrigger(clip.next_);
}

void Animator::switchTo(const Clip* clip) {
    // Rest comes before the new clip's first pose; the other way round, a track on the same object
    // would wipe that pose out.
    if (current_)
        for (const Clip::Track& track : current_->tracks_)
            track.set(track.rest);
    current_ = clip;
    time_ = 0;
    ++plays_;
    if (clip)
        for (const Clip::Track& track : clip->tracks_)
            track.set(sample(track.keys, 0));
}

const Clip* Animator::findClip(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name_);
    return found == clips_.end() ? nullptr : &*found;
}
