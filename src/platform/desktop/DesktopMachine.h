/*
 * Gathers the desktop's clock, files, network, sound and device services in one object that owns
 * them, and hands them on together through a single call.
 */
#pragma once

#include "platform/Engine.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/io/Device.h"
#include "platform/io/WallClock.h"

class SystemClock final : public WallClock {
public:
    DateTime now() const override;
    std::chrono::minutes utcOffset() const override;
};

class DesktopDevice final : public Device {
public:
    std::string systemLanguage() const override;
    float dotsPerInch() const override;
    void keepScreenAwake(bool awake) override;
    std::string newRandomId() override;

private:
    void openBrowser(const std::string& url) override;
};

/// The real machine, but for its window.
struct DesktopMachine {
    // Throws what the file system throws when the folder is refused. Members are made in order of
    // declaration, so that happens before the network and sound members exist.
    explicit DesktopMachine(const std::filesystem::path& dataFolder) : files(dataFolder) {}

    Outside outside();

    SystemClock clock;
    DiskFileSystem files;
    CurlHttp http;
    MixerAudio audio;
    DesktopDevice device;
};
