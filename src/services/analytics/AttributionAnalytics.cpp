/*
 * Sets up the attribution kit from the game settings and turns sales into its purchase event. Init
 * supplies the developer key and the app id before tracking starts. Purchase and transaction then
 * send the same event name with different sets of parameters.
 */
#include "services/analytics/AttributionAnalytics.h"

#include "platform/core/Strings.h"
#include "platform/io/Device.h"
#include "services/util/GameSettings.h"

void AttributionAnalytics::Init() {
    // Read once, since both the key setter and the start of tracking need it.
    const std::string key = gameSetting("attributionKey");
    kit->setDeveloperKey(key);
    kit->setAppId(App::identifier());
    kit->startTracking(key, gameSetting("attributionCallbackObject"));
}

// The shorter form, without content type or quantity. The price is sent as text.
void AttributionAnalytics::Purchase(Str productId, Str currency, float price) {
    kit->trackEvent(AttributionKit::PURCHASE, {{AttributionKit::CONTENT_ID, productId},
                                               {AttributionKit::REVENUE, Strings::number(price)},
                                               {AttributionKit::CURRENCY, currency}});
}

// Also sends PURCHASE, so calling this and Purchase for one sale would report two events. The
// transaction id is left out, and the quantity is fixed at one.
void AttributionAnalytics::transaction(Str inapp_id, Str currency, float price, Str /*transaction_id*/) {
    kit->trackEvent(AttributionKit::PURCHASE, {{AttributionKit::CONTENT_ID, inapp_id},
                                               {AttributionKit::CONTENT_TYPE, "consumable"},
                                               {AttributionKit::REVENUE, Strings::number(price)},
                                               {AttributionKit::CURRENCY, currency},
                                               {AttributionKit::QUANTITY, "1"}});
}
