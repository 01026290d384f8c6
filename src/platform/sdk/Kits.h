#pragma once

#include "platform/sdk/AdKit.h"
#include "platform/sdk/AnalyticsKit.h"
#include "platform/sdk/SocialKit.h"

/// The outside kits that the application has handed in. One that was not handed in reads null.
struct Kits {
    Ref<SocialKit> social;
    Ref<AdKit> adverts;
    Ref<AnalyticsKit> analytics;
    Ref<AttributionKit> attribution;
};

Kits& kits();
