#pragma once

#include "platform/core/Event.h"

#include <string>

/// An advert mediation service. No notification comes inside the call that caused it.
class AdKit {
public:
    enum class Format { Interstitial, Rewarded };

    struct Notifications {
        Event<> loaded;
        Event<> loadFailed;
        Event<> displayFailed;
        Event<> hidden;
    };

    virtual ~AdKit() = default;

    virtual void initialise(const std::string& sdkKey) = 0;
    virtual void setUserConsent(bool given) = 0;

    virtual void load(Format format, const std::string& unit) = 0;
    virtual bool isReady(Format format, const std::string& unit) const = 0;
    virtual void show(Format format, const std::string& unit) = 0;

    /// At the bottom centre of the screen, hidden.
    virtual void createBanner(const std::string& unit) = 0;
    virtual void setBannerShown(const std::string& unit, bool shown) = 0;

    /// Tells whether the user has to be asked for consent.
    Event<bool> initialised;
    Notifications interstitial;
    Notifications rewarded;
    /// Comes before `rewarded.hidden`, and not at all for a video that was skipped.
    Event<> rewardReceived;
};
