#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/AnalyticsKit.h"

#include <deque>

/// Stands in for the analytics and attribution services: the newest events go to a file of the data folder, a line
/// each, and nowhere else. Keys are not kept.
class LocalAnalyticsKit final : public Component, public AnalyticsKit, public AttributionKit {
public:
    static constexpr const char* FILE_NAME = "analytics.log";
    static constexpr std::size_t MAX_LINES = 300;

    void reportEvent(const std::string& name, const Json& parameters) override;
    void setStatisticsSending(bool on) override { sending_ = on; }

    void setDeveloperKey(const std::string& /*key*/) override {}
    void setAppId(const std::string& /*appId*/) override {}
    void startTracking(const std::string& /*key*/, const std::string& /*callbackObject*/) override {}
    void trackEvent(const std::string& name, const Json& values) override { record("attribution", name, values); }

    /// Appends "<time> <source> <name> <parameters>".
    void record(std::string_view source, const std::string& name, const Json& parameters);
    const std::deque<std::string>& lines() const { return lines_; }

    void awake() override;
    void onDestroy() override { save(); }

private:
    void append(std::string line);
    void save();

    std::deque<std::string> lines_;
    bool sending_ = true;
    bool unsaved_ = false;
};
