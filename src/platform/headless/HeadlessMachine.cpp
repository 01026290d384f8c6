/*
 * Keeps account of sounds by frame number instead of playing them, and bundles the machine's parts
 * for an engine. Unless stopped, a voice plays until the frame count reaches its end frame.
 */
#include "platform/headless/HeadlessMachine.h"

#include "platform/desktop/TtfFont.h"

#include <limits>

AudioDevice::Voice SilentAudio::play(const Playback& playback) {
    ++played[playback.clip];
    // Ended voices are dropped only here, so isPlaying() must compare frames as well.
    std::erase_if(endFrames_, [](const auto& voice) { return voice.second <= Time::frameCount(); });
    endFrames_[++lastVoice_] =
        playback.loop ? std::numeric_limits<long>::max() : Time::frameCount() + Time::framesPerSecond / 2;
    return lastVoice_;
}

bool SilentAudio::isPlaying(Voice voice) const {
    const auto found = endFrames_.find(voice);
    return found != endFrames_.end() && found->second > Time::frameCount();
}

Outside HeadlessMachine::outside() {
    return outside(http);
}

Outside HeadlessMachine::outside(HttpClient& client) {
    return {clock, files, client, audio, device, TtfFont::game()};
}
