#pragma once

#include "platform/motion/Ease.h"
#include "platform/scene/SceneObject.h"

#include <deque>

struct Keyframe {
    float time;
    float value;
    /// The curve that leads to this key.
    Ease ease = Ease::InOutSine;
};

/// Keyframed motion of some objects. Scales and opacity multiply, and offsets and angles add to, the value that the
/// object had when the track was made, and the object returns to that value when another clip plays. So animate a
/// child that the game's code does not move itself.
class Clip {
public:
    using Keys = std::vector<Keyframe>;

    Clip(std::string clipName, float clipLength) : name_(std::move(clipName)), length_(clipLength) {}

    Clip& scale(SceneObject& target, const Keys& keys);
    Clip& scaleX(SceneObject& target, Keys keys);
    Clip& scaleY(SceneObject& target, Keys keys);
    Clip& offsetX(SceneObject& target, Keys keys);
    Clip& offsetY(SceneObject& target, Keys keys);
    Clip& angle(SceneObject& target, Keys keys);
    Clip& opacity(SceneObject& target, Keys keys);
    /// Any other value; it is set to `rest` when another clip plays.
    Clip& track(Callback<float> set, Keys keys, float rest = 0);

    /// Called when the clip reaches `time`, if it is still playing then.
    Clip& event(float time, OnComplete callback);
    Clip& loop();
    /// What plays after this clip. Without it, the last pose is held.
    Clip& then(std::string next);

private:
    friend class Animator;

    struct Track {
        Callback<float> set;
        Keys keys;
        float rest;
    };
    struct Cue {
        float time;
        OnComplete callback;
    };

    std::string name_;
    float length_;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    bool loops_ = false;
    std::string next_;
};

/// Plays one named clip at a time, while its object is active. Deactivating it puts everything back to rest.
class Animator final : public Component {
public:
    Clip& addClip(std::string name, float length);

    /// Starts the clip from its beginning. A name without a clip changes nothing.
    void setTrigger(std::string_view name);
    /// Back to the default clip, or to rest.
    void reset();
    /// Empty at rest.
    std::string_view currentClip() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    /// Plays whenever the object becomes active.
    std::string defaultClip;
    float speed = 1;

private:
    friend class World;

    void advance();
    void switchTo(const Clip* clip);
    const Clip* findClip(std::string_view name) const;

    std::deque<Clip> clips_;
    const Clip* current_ = nullptr;
    float time_ = 0;
    int plays_ = 0;
};
