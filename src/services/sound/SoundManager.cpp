/*
 * Plays one-shot effects from a pool of reusable players and loops one of two themes, chosen by
 * the name of the active scene. Both switches are read from the settings store at start and
 * written back on each change. Effects and music share one audio device, so its mute state is
 * worked out from both switches: it may be silenced only when neither needs it. A scene load stops
 * both themes and starts the one that fits.
 */
#include "services/sound/SoundManager.h"

#include "platform/core/Flaws.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Scenes.h"

namespace Korvane::Sound {
namespace {

constexpr const char* SOUND_KEY = "soundOn";
constexpr const char* MUSIC_KEY = "musicOn";

Ref<SoundManager> liveInstance;

} // namespace

SoundManager& SoundManager::instance() {
    if (!liveInstance) {
        SceneObject& object = SceneObject::create("SoundManager");
        object.makePersistent();
        // Set before Init runs, so a call to instance() from anything that Init reaches finds this
        // object instead of making a second one.
        liveInstance = object.add<SoundManager>();
        liveInstance->Init();
    }
    return *liveInstance;
}

void SoundManager::Init() {
    mapTheme = addTheme(SoundType::MAP_THEME);
    gameTheme = addTheme(SoundType::GAMEPLAY_THEME0);
    // Without a stored value the switch counts as on. The setter writes the result straight back,
    // so a missing entry becomes 1, and a value such as 2 is read as off and stored as 0.
    setSoundOn(settingsStore().getInt(SOUND_KEY, 1) == 1);
    setMusicOn(settingsStore().getInt(MUSIC_KEY, 1) == 1);
    Scenes::loaded().add(this, &SoundManager::OnSceneLoaded);
}

void SoundManager::setSoundOn(bool on) {
    _soundOn = on;
    settingsStore().setInt(SOUND_KEY, on);
}

void SoundManager::setMusicOn(bool on) {
    _musicOn = on;
    settingsStore().setInt(MUSIC_KEY, on);
}

void SoundManager::SwitchSound() {
    setSoundOn(!_soundOn);
    if (!_soundOn)
        ClearSoundPool();
    // Turning effects off must not mute the device while music is on, so either switch keeps it
    // open.
    SetAudioListener(_soundOn || _musicOn);
}

void SoundManager::SwitchMusic() {
    setMusicOn(!_musicOn);
    if (_musicOn)
        PlayMusic();
    else
        StopMusic();
}

AudioSource* SoundManager::playSound(const std::string& soundType, const SoundOptions& options) {
    if (!_soundOn)
        return nullptr;
    AudioSource& source = GetSource();
    if (audioClipExists(soundType)) {
        source.playback = {soundType, options.loop, options.volume, options.pan};
        source.play(options.delay);
    } else {
        Log::warning("no audio clip with name: {}", soundType);
        Flaws::report("missing sound: " + soundType);
    }
    // A missing clip still yields a player, so a result that is not null does not prove that
    // something is heard.
    return &source;
}

void SoundManager::PlayButtonSound() {
    playSound(SoundType::BUTTON_PUSH);
}

void SoundManager::PlayMusic() {
    if (!_musicOn)
        return;
    if (Scenes::activeName() == "Game")
        gameTheme->play();
    else if (Scenes::activeName() == "Map")
        mapTheme->play();
    // StopMusic may have muted the device when effects are off, so it has to be opened again here.
    SetAudioListener(true);
}

void SoundManager::StopMusic() {
    mapTheme->stop();
    gameTheme->stop();
    SetAudioListener(_soundOn);
}

void SoundManager::OnSceneLoaded() {
    StopMusic();
    PlayMusic();
}

AudioSource& SoundManager::GetSource() {
    const auto idle = std::ranges::find_if(sourcePool, [](const AudioSource* source) { return !source->isPlaying(); });
    return idle != sourcePool.end() ? **idle
                                    : *sourcePool.emplace_back(object().addChild("audioSource").add<AudioSource>());
}

AudioSource& SoundManager::addTheme(const char* clip) {
    AudioSource& theme = object().addChild(clip).add<AudioSource>();
    theme.playback = {.clip = clip, .loop = true};
    theme.isMusic = true;
    return theme;
}

void SoundManager::SetAudioListener(bool on) {
    audioDevice().setMuted(!on);
}

void SoundManager::ClearSoundPool() {
    // The pool is emptied before its players are destroyed, so GetSource cannot hand out one that
    // is on its way out.
    for (AudioSource* source : std::exchange(sourcePool, {}))
        source->object().destroy();
}

} // namespace Korvane::Sound

AudioSource* playSound(const std::string& soundType, const Korvane::Sound::SoundOptions& options) {
    return SoundManager::instance().playSound(soundType, options);
}
