#pragma once

#include "platform/scene/SceneObject.h"

struct Playback {
    std::string clip;
    bool loop = false;
    float volume = 1;
    /// -1 is left, 1 is right.
    float pan = 0;
};

/// Plays the files "sounds/<clip>.ogg".
class AudioDevice {
public:
    /// 0 is no voice.
    using Voice = int;

    virtual ~AudioDevice() = default;

    virtual Voice play(const Playback& playback) = 0;
    /// Streams a long clip in place of the one before.
    virtual Voice playMusic(const Playback& playback) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    virtual void setMuted(bool muted) = 0;
};

AudioDevice& audioDevice();
bool audioClipExists(const std::string& clip);

/// Plays one clip at a time. Disabling or destroying it stops the sound.
class AudioSource final : public Component {
public:
    void play(float delay = 0);
    void stop();
    /// Also while it waits out its delay.
    bool isPlaying() const;

    void onDisable() override { stop(); }

    Playback playback;
    bool isMusic = false;

private:
    void begin();

    AudioDevice::Voice voice_ = 0;
    bool waiting_ = false;
};
