/*
 * Plays adverts locally: load marks a format ready, show uses that up and starts play, which
 * reports the outcome and loads the next one. Answers wait for invoke or a routine, so they do not
 * arrive inside the call that asked.
 */
#include "platform/sdk/LocalAdKit.h"

namespace {
constexpr float INTERSTITIAL_SECONDS = 2;
constexpr float VIDEO_SECONDS = 4;
} // namespace

void LocalAdKit::initialise(const std::string& /*sdkKey*/) {
    invoke(0, [this] { initialised(consentApplies); });
}

void LocalAdKit::load(Format format, const std::string& /*unit*/) {
    invoke(0, [this, format] {
        if (dry_) {
            notificationsOf(format).loadFailed();
        } else {
            ready_.insert(format);
            notificationsOf(format).loaded();
        }
    });
}

void LocalAdKit::show(Format format, const std::string& unit) {
    // The erase is both test and use, so a second show before the next load does nothing.
    if (ready_.erase(format) > 0)
        startRoutine(play(format, unit));
}

void LocalAdKit::runDry() {
    dry_ = true;
    ready_.clear();
}

Routine LocalAdKit::play(Format format, std::string unit) {
    if (displayFails) {
        co_await nextFrame();
        notificationsOf(format).displayFailed();
    } else {
        const bool isVideo = format == Format::Rewarded;
        const float duration = isVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
        const Ref<SceneObject> card = makeCard_(duration);
        co_await seconds(duration);
        card->destroy();
        if (isVideo && !videosAreSkipped)
            rewardReceived();
        notificationsOf(format).hidden();
    }
    // After runDry this reload ends in loadFailed.
    load(format, unit);
}
