#pragma once

#include "platform/core/Event.h"

class IMenu;

/// Waits, behind the long-response alert, for an interstitial of a network that reports through these notifications.
class InterstitialWrapper {
public:
    static InterstitialWrapper& instance();

    void LoadAd();
    void Show();

    void onInterstitialLoaded();
    void onInterstitialFailedToLoad();
    void onInterstitialShown();
    void onInterstitialClicked();
    void onInterstitialClosed();

    Event<> completeCallback;
    Event<> notReadyCallback;

private:
    void Complete();
    void ShowLongResponseAlert();
    void CloseLongResponseAlert();

    bool ready = false;
    bool willShow = false;
    Ref<IMenu> longResponseMenu;
};
