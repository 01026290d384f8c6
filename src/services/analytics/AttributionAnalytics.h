/*
 * Declares an IAnalytics sink that overrides start-up and the two purchase events; the other
 * events fall through to the empty bodies of the base class.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/sdk/AnalyticsKit.h"
#include "services/analytics/IAnalytics.h"

/// Reports purchases to the install-attribution kit.
class AttributionAnalytics final : public IAnalytics {
public:
    explicit AttributionAnalytics(AttributionKit& attributionKit) : kit(attributionKit) {}

    void Init() override;
    void Purchase(Str productId, Str currency, float price) override;
    void transaction(Str inapp_id, Str currency, float price, Str transaction_id) override;

private:
    Ref<AttributionKit> kit;
};
