#include "platform/desktop/MixerAudio.h"

#include "platform/core/ComplaintLog.h"
#include "platform/core/Log.h"
#include "platform/desktop/SharedLibrary.h"
#include "platform/io/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

/// The library is opened with the device, at the first sound: loading it and the decoders that it needs would take a
/// good part of the time to the first frame.
struct Mixer {
    SharedLibrary opened{"libSDL2_mixer-2.0.so.0", "the sound library"};
    SHARED_FUNCTION(Mix_OpenAudioDevice);
    SHARED_FUNCTION(Mix_CloseAudio);
    SHARED_FUNCTION(Mix_AllocateChannels);
    SHARED_FUNCTION(Mix_SetPostMix);
    SHARED_FUNCTION(Mix_LoadWAV_RW);
    SHARED_FUNCTION(Mix_LoadMUS);
    SHARED_FUNCTION(Mix_FreeChunk);
    SHARED_FUNCTION(Mix_FreeMusic);
    SHARED_FUNCTION(Mix_GroupAvailable);
    SHARED_FUNCTION(Mix_Volume);
    SHARED_FUNCTION(Mix_VolumeMusic);
    SHARED_FUNCTION(Mix_SetPanning);
    SHARED_FUNCTION(Mix_PlayChannelTimed);
    SHARED_FUNCTION(Mix_PlayMusic);
    SHARED_FUNCTION(Mix_HaltMusic);
    SHARED_FUNCTION(Mix_FadeOutChannel);
    SHARED_FUNCTION(Mix_Playing);
    SHARED_FUNCTION(Mix_PlayingMusic);
};

const Mixer& mixer() {
    return openedOnce<Mixer>();
}

/// The complaints of the system's sound layer, which it would print on the terminal. Without a sound card it
/// repeats the same dozen every few seconds, on a thread of the sound library's own, for as long as that runs.
class SoundSystemNotes {
public:
    /// Takes the complaints off the terminal, where the sound layer lets them be taken; without it, nothing changes.
    static void catchThem() {
        using Handler = void(const char* file, int line, const char* function, int error, const char* format, ...);
        struct Alsa {
            SharedLibrary opened{"libasound.so.2", "the system's sound layer"};
            int (*snd_lib_error_set_handler)(Handler*) = opened.find<int(Handler*)>("snd_lib_error_set_handler");
        };
        if (const Alsa& alsa = openedOnce<Alsa>(); alsa.opened.ready())
            alsa.snd_lib_error_set_handler(&SoundSystemNotes::note);
    }

    /// The repeats that the log has not told yet.
    static void sayRest() { complaints().sayRest(); }

private:
    static void note(const char* file, int line, const char* function, int error, const char* format, ...) {
        std::array<char, 512> text{};
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        va_end(arguments);
        std::string entry =
            fmt::format("{}:{} {}: {}", file ? file : "?", line, function ? function : "?", text.data());
        if (error != 0)
            entry += fmt::format(" ({})", std::strerror(error < 0 ? -error : error));
        complaints().take(entry);
    }

    static ComplaintLog& complaints() {
        static ComplaintLog log("sound system");
        return log;
    }
};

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
        mixer().Mix_SetPostMix(nullptr, nullptr);
        mixer().Mix_HaltMusic();
        mixer().Mix_FreeMusic(music_);
        for (const auto& [clip, loaded] : chunks_)
            mixer().Mix_FreeChunk(loaded);
        mixer().Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SoundSystemNotes::sayRest();
}

bool MixerAudio::isOpen() {
    if (!open_) {
        // Floats have room above full scale, which the limiter needs.
        if (!mixer().opened.ready()) {
            open_ = false;
            Log::info("playing without sound: {}", mixer().opened.error());
            return false;
        }
        SoundSystemNotes::catchThem();
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = started && mixer().Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
        if (*open_) {
            mixer().Mix_AllocateChannels(CHANNELS);
            mixer().Mix_SetPostMix(&MixerAudio::limit, this);
        } else {
            Log::info("playing without sound: {}", SDL_GetError());
            // Else SDL would look for a sound card every few seconds, all session long, for a game that has given up.
            if (started)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    return *open_;
}

AudioDevice::Voice MixerAudio::play(const Playback& playback) {
    Mix_Chunk* clip = isOpen() ? chunk(playback.clip) : nullptr;
    // Copies that start together only add up to one louder sound.
    const bool isDouble =
        std::exchange(lastStartFrames_[playback.clip], Time::frameCount()) == Time::frameCount() && !playback.loop;
    const int channel = clip && !isDouble ? mixer().Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return 0;
    const auto side = [](float share) { return static_cast<Uint8>(255 * math::clamp01(share)); };
    mixer().Mix_Volume(channel, mixerVolume(playback.volume));
    mixer().Mix_SetPanning(channel, side(1 - playback.pan), side(1 + playback.pan));
    mixer().Mix_PlayChannelTimed(channel, clip, playback.loop ? -1 : 0, -1);
    return voices_[static_cast<std::size_t>(channel)] = ++lastVoice_;
}

AudioDevice::Voice MixerAudio::playMusic(const Playback& playback) {
    if (!isOpen())
        return 0;
    mixer().Mix_HaltMusic();
    mixer().Mix_FreeMusic(std::exchange(music_, mixer().Mix_LoadMUS(fileOf(playback.clip).c_str())));
    mixer().Mix_VolumeMusic(mixerVolume(playback.volume));
    return musicVoice_ = music_ && mixer().Mix_PlayMusic(music_, playback.loop ? -1 : 1) == 0 ? ++lastVoice_ : 0;
}

void MixerAudio::stop(Voice voice) {
    if (!open_.value_or(false))
        return;
    if (voice == musicVoice_)
        mixer().Mix_HaltMusic();
    else if (const int channel = channelOf(voice); channel >= 0)
        mixer().Mix_FadeOutChannel(channel, 30);
}

bool MixerAudio::isPlaying(Voice voice) const {
    if (!open_.value_or(false))
        return false;
    return voice == musicVoice_ ? mixer().Mix_PlayingMusic() : channelOf(voice) >= 0;
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    if (isNew && !(entry->second = mixer().Mix_LoadWAV_RW(SDL_RWFromFile(fileOf(clip).c_str(), "rb"), 1)))
        Log::warning("cannot read the sound {}: {}", clip, SDL_GetError());
    return entry->second;
}

int MixerAudio::channelOf(Voice voice) const {
    const auto channel = static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin());
    return open_.value_or(false) && channel < CHANNELS && mixer().Mix_Playing(channel) ? channel : -1;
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
