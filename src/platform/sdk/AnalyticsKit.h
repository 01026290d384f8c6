#pragma once

#include "platform/core/Json.h"

/// A service that counts named events.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    /// `parameters` is an object, or null for an event without any.
    virtual void reportEvent(const std::string& name, const Json& parameters) = 0;
    virtual void setStatisticsSending(bool on) = 0;
};

/// A service that ties installs and purchases to the campaign that brought them.
class AttributionKit {
public:
    // The names of its standard purchase event.
    static constexpr const char* PURCHASE = "purchase";
    static constexpr const char* CONTENT_ID = "content_id";
    static constexpr const char* CONTENT_TYPE = "content_type";
    static constexpr const char* REVENUE = "revenue";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* QUANTITY = "quantity";

    virtual ~AttributionKit() = default;

    virtual void setDeveloperKey(const std::string& key) = 0;
    virtual void setAppId(const std::string& appId) = 0;
    virtual void startTracking(const std::string& key, const std::string& callbackObject) = 0;
    /// `values` is an object of texts.
    virtual void trackEvent(const std::string& name, const Json& values) = 0;
};
