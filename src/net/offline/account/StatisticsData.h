#pragma once

#include "platform/core/Json.h"

namespace Match3Core::Virtual::Server::DataManagers::Statistics {

/// One statistics event for the game server: a flat object whose "t" names the kind of event.
class StatisticsData {
public:
    StatisticsData() = default;
    /// An event whose "t" is `type`.
    explicit StatisticsData(const std::string& type);
    /// Reads a saved event back, keeping only the keys that the server knows.
    static StatisticsData FromObject(const Json& obj);

    /// The first key brings the base keys with it. The first value of a key wins.
    StatisticsData& AddStatisticsParam(const std::string& paramName, const Json& paramValue);
    /// Adds the number in `amount` to the running sum under `paramType`.
    void AddEndGameStatisticsParamValue(const std::string& paramType, const std::string& amount);

    /// Null while no key has been added.
    const Json& getObjectData() const { return _statisticsData; }

    /// The time in UTC+3, as the server's statistics are kept.
    static std::string MoscowTime();

private:
    void CheckBaseParams();
    void CheckEndGameParams(const Json& dict);

    Json _statisticsData;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Statistics

using Match3Core::Virtual::Server::DataManagers::Statistics::StatisticsData;
