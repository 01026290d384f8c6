#include "platform/desktop/MixerAudio.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

namespace {

constexpr float CEILING = 0.89f;
/// The share of the way back to full gain that one sample recovers: about a quarter of a second in all.
constexpr float RELEASE = 5e-5f;

std::filesystem::path fileOf(const std::string& clip) {
    return Resources::folder() / "sounds" / (clip + ".ogg");
}

int mixerVolume(float volume) {
    return math::roundToInt(math::clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

MixerAudio::~MixerAudio() {
    if (open_.value_or(false)) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        for (const auto& [clip, loaded] : chunks_)
            Mix_FreeChunk(loaded);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerAudio::isOpen() {
    if (!open_) {
        // Floats have room above full scale, which the limiter needs.
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
        if (*open_) {
            Mix_AllocateChannels(CHANNELS);
            Mix_SetPostMix(&MixerAudio::limit, this);
        } else {
            Log::info("playing without sound: {}", SDL_GetError());
        }
    }
    return *open_;
}

AudioDevice::Voice MixerAudio::play(const Playback& playback) {
    Mix_Chunk* clip = isOpen() ? chunk(playback.clip) : nullptr;
    // Copies that start together only add up to one louder sound.
    const bool isDouble =
        std::exchange(lastStartFrames_[playback.clip], Time::frameCount()) == Time::frameCount() && !playback.loop;
    const int channel = clip && !isDouble ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return 0;
    const auto side = [](float share) { return static_cast<Uint8>(255 * math::clamp01(share)); };
    Mix_Volume(channel, mixerVolume(playback.volume));
    Mix_SetPanning(channel, side(1 - playback.pan), side(1 + playback.pan));
    Mix_PlayChannel(channel, clip, playback.loop ? -1 : 0);
    return voices_[static_cast<std::size_t>(channel)] = ++lastVoice_;
}

AudioDevice::Voice MixerAudio::playMusic(const Playback& playback) {
    if (!isOpen())
        return 0;
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(music_, Mix_LoadMUS(fileOf(playback.clip).c_str())));
    Mix_VolumeMusic(mixerVolume(playback.volume));
    return musicVoice_ = music_ && Mix_PlayMusic(music_, playback.loop ? -1 : 1) == 0 ? ++lastVoice_ : 0;
}

void MixerAudio::stop(Voice voice) {
    if (voice == musicVoice_)
        Mix_HaltMusic();
    else if (const int channel = channelOf(voice); channel >= 0)
        Mix_FadeOutChannel(channel, 30);
}

bool MixerAudio::isPlaying(Voice voice) const {
    return voice == musicVoice_ ? Mix_PlayingMusic() : channelOf(voice) >= 0;
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    if (isNew && !(entry->second = Mix_LoadWAV(fileOf(clip).c_str())))
        Log::warning("cannot read the sound {}: {}", clip, SDL_GetError());
    return entry->second;
}

int MixerAudio::channelOf(Voice voice) const {
    const auto channel = static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin());
    return channel < CHANNELS && Mix_Playing(channel) ? channel : -1;
}

void MixerAudio::limit(void* self, std::uint8_t* stream, int bytes) {
    auto& mixer = *static_cast<MixerAudio*>(self);
    const float master = mixer.muted_ ? 0 : 1;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float))) {
        mixer.gain_ =
            std::min(mixer.gain_ + (1 - mixer.gain_) * RELEASE, CEILING / std::max(std::abs(sample), CEILING));
        sample *= mixer.gain_ * master;
    }
}
