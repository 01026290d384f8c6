/*
 * Tracks one wait for an interstitial and the alert shown meanwhile. Show() starts the wait when
 * nothing is ready; the network's notifications then move it on, and failure, click and close all
 * end in Complete(). Both events serve a single wait and are emptied after use, so listeners
 * subscribe again for the next.
 */
#include "services/ads/InterstitialWrapper.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "shell/Managers.h"
#include "shell/menus/IMenu.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

namespace {
// Replaces the whole object, so flags, listeners and the alert's reference go together.
const StaticReset reset([] { InterstitialWrapper::instance() = {}; });
}

InterstitialWrapper& InterstitialWrapper::instance() {
    static InterstitialWrapper wrapper;
    return wrapper;
}

void InterstitialWrapper::LoadAd() {
    Log::debug("LoadAd");
    willShow = false;
}

void InterstitialWrapper::Show() {
    Log::debug("Show, ready: {}", ready ? "True" : "False");
    if (ready)
        return;
    notReadyCallback();
    // Set after the callbacks, because a listener that calls LoadAd() would clear it again.
    willShow = true;
    notReadyCallback.clear();
    ShowLongResponseAlert();
}

// May run twice for one advert, as on a click and then the close. The second run finds no alert
// and no listeners from the first.
void InterstitialWrapper::Complete() {
    Log::debug("Complete");
    ready = false;
    willShow = false;
    CloseLongResponseAlert();
    completeCallback();
    completeCallback.clear();
    notReadyCallback.clear();
}

void InterstitialWrapper::ShowLongResponseAlert() {
    Log::debug("ShowLongResponseAlert");
    longResponseMenu =
        manager<MenuManager>().AddMenu(MenuType::LONG_RESPONSE_ALERT, ShowPriority::Low, {}, {}, {}, true);
}

void InterstitialWrapper::CloseLongResponseAlert() {
    Log::debug("CloseLongResponseAlert");
    // Null when no alert was opened or it is already closing.
    if (const Ref<IMenu> alert = std::exchange(longResponseMenu, nullptr))
        alert->StartCloseAnimation();
}

void InterstitialWrapper::onInterstitialLoaded() {
    Log::debug("onInterstitialLoaded");
    ready = true;
    if (willShow)
        Show();
}

// A failed load ends the wait like a finished advert, so the alert closes and the listeners go on.
void InterstitialWrapper::onInterstitialFailedToLoad() {
    Log::debug("onInterstitialFailedToLoad");
    Complete();
}

void InterstitialWrapper::onInterstitialShown() {
    Log::debug("onInterstitialShown");
}

void InterstitialWrapper::onInterstitialClicked() {
    Complete();
    Log::debug("onInterstitialClicked");
}

void InterstitialWrapper::onInterstitialClosed() {
    Log::debug("onInterstitialClosed");
    Complete();
}
