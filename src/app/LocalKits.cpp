/*
 * Puts the local kits on one scene object and publishes them through kits(), with shares from the
 * social kit also written to the analytics log.
 */
#include "app/LocalKits.h"

#include "platform/sdk/Kits.h"
#include "platform/sdk/LocalAdKit.h"
#include "platform/sdk/LocalAnalyticsKit.h"
#include "platform/sdk/LocalSocialKit.h"
#include "services/ads/AdsAnalyticsManager.h"
#include "services/views/StandInViews.h"

void installLocalKits() {
    SceneObject& holder = SceneObject::create("LocalKits");
    // The kits must outlive scene changes, since kits() keeps plain pointers to them.
    holder.makePersistent();

    LocalAnalyticsKit* log = &holder.add<LocalAnalyticsKit>();
    LocalSocialKit& social = holder.add<LocalSocialKit>(showSignInDialog);
    social.onShared.add(log,
                        [log](const std::string& kind, const Json& details) { log->record("social", kind, details); });

    kits() = {
        .social = &social, .adverts = &holder.add<LocalAdKit>(makeAdvertCard), .analytics = log, .attribution = log};
    AdsAnalyticsManager::create();
}
