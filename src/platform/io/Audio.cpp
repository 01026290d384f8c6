/*
 * Looks up which clips exist, and takes a source from waiting to sounding to silent. play() stops
 * what went before, then starts the voice at once or through a delayed begin().
 */
#include "platform/io/Audio.h"

#include "platform/io/Resources.h"

bool audioClipExists(const std::string& clip) {
    static const std::set<std::string> clips = [] {
        std::set<std::string> names;
        // With this, a missing folder gives an empty set instead of an exception. The set is built
        // once, on the first call.
        std::error_code noFolder;
        for (const auto& file : std::filesystem::directory_iterator(Resources::folder() / "sounds", noFolder))
            if (file.path().extension() == ".ogg")
                names.insert(file.path().stem());
        return names;
    }();
    return clips.contains(clip);
}

void AudioSource::play(float delay) {
    stop();
    if (!isActiveAndEnabled())
        return;
    if (delay > 0) {
        waiting_ = true;
        invoke(&AudioSource::begin, delay);
    } else {
        begin();
    }
}

void AudioSource::begin() {
    waiting_ = false;
    voice_ = isMusic ? audioDevice().playMusic(playback) : audioDevice().play(playback);
}

void AudioSource::stop() {
    // A begin() still pending would otherwise start the sound after the stop.
    if (std::exchange(waiting_, false))
        cancelInvoke();
    if (const AudioDevice::Voice voice = std::exchange(voice_, 0))
        audioDevice().stop(voice);
}

bool AudioSource::isPlaying() const {
    return waiting_ || (voice_ && audioDevice().isPlaying(voice_));
}
