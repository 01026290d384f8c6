#pragma once

#include "platform/core/Json.h"

class DataFolder;

/// Small values by key that last across runs. Changes are saved at the end of their frame.
class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    explicit SettingsStore(DataFolder& folder);

    bool has(std::string_view key) const;
    /// A missing value, or one of the other type, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, std::string value);
    void remove(const std::string& key);
    void clear();

    void save();

private:
    DataFolder& folder_;
    Json values_ = Json::object();
    bool changed_ = false;
};

SettingsStore& settingsStore();
