#pragma once

#include <string>

enum class Orientation { Portrait, LandscapeLeft, AutoRotation };

struct OrientationRules {
    Orientation orientation = Orientation::AutoRotation;
    bool rotateToPortrait = true;
    bool rotateToLandscape = true;
};

/// Facts about the machine, and what the game may ask of it.
class Device {
public:
    virtual ~Device() = default;

    /// Two lower-case letters.
    virtual std::string systemLanguage() const = 0;
    /// 0 when unknown.
    virtual float dotsPerInch() const = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    /// Not from the game's generator: two players with one seed must not share an id.
    virtual std::string newRandomId() = 0;

    // A phone port overrides these.
    virtual bool isAndroid() const { return false; }
    virtual std::string androidId() const { return {}; }
    virtual std::string advertisingId() const { return {}; }
    virtual void setOrientation(const OrientationRules& /*rules*/) {}
    virtual bool isAssetCacheReady() const { return true; }
    virtual void clearAssetCache() {}

    /// Opens an http or https address in the browser; anything else opens nothing.
    void openUrl(const std::string& url);

protected:
    virtual void openBrowser(const std::string& url) = 0;
};

Device& device();

/// The same in every run on one data folder; it says nothing about the machine.
std::string deviceUniqueId();

namespace App {

std::string identifier();
std::string version();
/// Ends the program after this frame.
void quit();

} // namespace App
