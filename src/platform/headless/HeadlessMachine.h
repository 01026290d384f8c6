#pragma once

#include "platform/Engine.h"
#include "platform/headless/MemoryFileSystem.h"
#include "platform/io/Audio.h"
#include "platform/io/Device.h"
#include "platform/io/Http.h"
#include "platform/io/WallClock.h"

/// Stands still unless it is moved. A Robot moves it with the frames.
class ManualClock final : public WallClock {
public:
    DateTime now() const override { return std::chrono::floor<std::chrono::milliseconds>(time); }
    std::chrono::minutes utcOffset() const override { return {}; }

    std::chrono::sys_time<std::chrono::microseconds> time = std::chrono::sys_days(std::chrono::year(2030) / 3 / 1);
};

/// Remembers what was played. A clip that does not loop lasts half a second.
class SilentAudio final : public AudioDevice {
public:
    Voice play(const Playback& playback) override;
    Voice playMusic(const Playback& playback) override { return play(playback); }
    void stop(Voice voice) override { endFrames_.erase(voice); }
    bool isPlaying(Voice voice) const override;
    void setMuted(bool isMuted) override { muted = isMuted; }

    /// How often each clip was started.
    std::map<std::string, int> played;
    bool muted = false;

private:
    std::map<Voice, long> endFrames_;
    Voice lastVoice_ = 0;
};

class HeadlessDevice final : public Device {
public:
    std::string systemLanguage() const override { return language; }
    float dotsPerInch() const override { return dpi; }
    void keepScreenAwake(bool /*awake*/) override {}
    std::string newRandomId() override { return "0123456789abcdef0123456789abcdef"; }

    std::string language = "en";
    float dpi = 0;
    std::vector<std::string> openedUrls;

private:
    void openBrowser(const std::string& url) override { openedUrls.push_back(url); }
};

/// A machine without a window, a sound card or a network. It outlives engines, so a test can relaunch on it.
struct HeadlessMachine {
    Outside outside();
    /// With another HTTP client than `http`.
    Outside outside(HttpClient& client);

    ManualClock clock;
    MemoryFileSystem files;
    InProcessHttp http;
    SilentAudio audio;
    HeadlessDevice device;
};
