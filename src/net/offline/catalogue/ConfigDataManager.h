#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Config {

/// The part of the game server's configuration that is kept for a start without a connection.
class ConfigData final : public ManagerData {
public:
    /// Zeros, false flags and nulls.
    ConfigData();
    static ConfigData fromObject(const Json& data);
    /// Sets every key, to its default where `data` lacks it.
    void UpdateConfig(const Json& data);
    void setLang(const std::string& lang) { values["lang"] = lang; }
    Json getObjectData() const override { return values; }

private:
    Json values;
};

class ConfigDataManager final : public DataManager {
public:
    ConfigDataManager() : DataManager(DataType::CONFIG_DATA) {}

    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    bool UpdateData(const Json& data) override;
    Json getSavingData() override { return configData.value_or(ConfigData()).getObjectData(); }
    void clearData() override { configData.reset(); }
    bool hasData() const override { return configData.has_value(); }

private:
    std::optional<ConfigData> configData;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Config
