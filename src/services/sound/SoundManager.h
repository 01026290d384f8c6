#pragma once

#include "platform/io/Audio.h"
#include "services/sound/SoundType.h"

namespace Korvane::Sound {

struct SoundOptions {
    bool loop = false;
    float volume = 1;
    /// Seconds.
    float delay = 0;
    float pan = 0;
};

/// Plays the effects by name and the theme of each scene, and keeps the player's two sound switches.
class SoundManager final : public Component {
public:
    /// Made on first use; it survives scene loads.
    static SoundManager& instance();

    bool soundOn() const { return _soundOn; }
    bool musicOn() const { return _musicOn; }
    void setSoundOn(bool on);
    void setMusicOn(bool on);
    void SwitchSound();
    void SwitchMusic();

    /// Null while effects are off. The player is reused once it has stopped, and destroyed when sound is switched off.
    AudioSource* playSound(const std::string& soundType, const SoundOptions& options = {});
    void PlayButtonSound();

    /// Starts the active scene's theme from its beginning, unless music is switched off.
    void PlayMusic();
    void StopMusic();

private:
    void Init();
    void OnSceneLoaded();
    AudioSource& GetSource();
    AudioSource& addTheme(const char* clip);
    void SetAudioListener(bool on);
    void ClearSoundPool();

    Ref<AudioSource> mapTheme;
    Ref<AudioSource> gameTheme;
    std::vector<Ref<AudioSource>> sourcePool;
    bool _soundOn = true;
    bool _musicOn = true;
};

} // namespace Korvane::Sound

using Korvane::Sound::SoundManager;

/// Short for SoundManager::instance().playSound.
AudioSource* playSound(const std::string& soundType, const Korvane::Sound::SoundOptions& options = {});
