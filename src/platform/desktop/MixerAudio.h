#pragma once

#include "platform/io/Audio.h"

#include <array>
#include <atomic>
#include <map>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music;

/// Sound through SDL2_mixer, with a limiter so that dozens of effects at once do not clip. Without a sound card it is
/// silent.
class MixerAudio final : public AudioDevice {
public:
    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    ~MixerAudio() override;

    Voice play(const Playback& playback) override;
    Voice playMusic(const Playback& playback) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void setMuted(bool muted) override { muted_ = muted; }

private:
    static constexpr int CHANNELS = 48;

    /// Opens the device at the first sound, which keeps it out of the way of the first frame.
    bool isOpen();
    Mix_Chunk* chunk(const std::string& clip);
    /// -1 when it plays on none.
    int channelOf(Voice voice) const;
    /// On the audio thread.
    static void limit(void* self, std::uint8_t* stream, int bytes);

    std::optional<bool> open_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, long> lastStartFrames_;
    std::array<Voice, CHANNELS> voices_{};
    _Mix_Music* music_ = nullptr;
    Voice musicVoice_ = 0;
    Voice lastVoice_ = 0;
    std::atomic<bool> muted_ = false;
    float gain_ = 1;
};
