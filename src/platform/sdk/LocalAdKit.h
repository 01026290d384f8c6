#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/sdk/AdKit.h"

#include <set>

/// Stands in for an advert service with a short card of the game's own. It fetches nothing, and has no banner.
class LocalAdKit final : public Component, public AdKit {
public:
    /// Builds a persistent card that covers the screen and stops the finger. The kit destroys it after `duration`.
    using CardBuilder = std::function<SceneObject&(float duration)>;

    explicit LocalAdKit(CardBuilder builder) : makeCard_(std::move(builder)) {}

    void initialise(const std::string& sdkKey) override;
    void setUserConsent(bool given) override { consent = given; }

    void load(Format format, const std::string& unit) override;
    bool isReady(Format format, const std::string& /*unit*/) const override { return ready_.contains(format); }
    void show(Format format, const std::string& unit) override;

    void createBanner(const std::string& /*unit*/) override {}
    void setBannerShown(const std::string& /*unit*/, bool /*shown*/) override {}

    /// Forgets the adverts that are loaded, and fails every load from now on.
    void runDry();

    // What it answers.
    bool consentApplies = false;
    bool displayFails = false;
    bool videosAreSkipped = false;
    /// What it was told.
    std::optional<bool> consent;

private:
    Notifications& notificationsOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }
    Routine play(Format format, std::string unit);

    CardBuilder makeCard_;
    std::set<Format> ready_;
    bool dry_ = false;
};
