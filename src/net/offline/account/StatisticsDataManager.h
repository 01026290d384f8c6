#pragma once

#include "net/offline/DataManager.h"
#include "net/offline/account/StatisticsData.h"

namespace Match3Core::Virtual::Server::DataManagers::Statistics {

/// The statistics events that wait for upload, and the end-of-game event that a running level builds up.
class StatisticsDataManager final : public DataManager {
public:
    StatisticsDataManager() : DataManager(DataType::STATISTICS_DATA) {}

    void CollectStatisticsEvent(const StatisticsData& data) { _statisticsData.push_back(data); }
    /// The body of the upload; none when the queue is empty.
    std::optional<Json> GetStatisticsData();
    /// Drops the oldest events, those that an upload carried.
    void ClearStatisticsData(std::size_t sentCount);

    void AddEndGameStatisticsParam(const std::string& param, const Json& value);
    void AddEndGameStatistics(const std::string& param, const Json& value) { AddEndGameStatisticsParam(param, value); }
    void AddEndGameStatisticsParamValue(const std::string& paramType, const std::string& amount);
    /// Queues the end-of-game event and starts the next.
    void CollectEndGameStatistics();

    /// A queue that holds events is never replaced.
    bool UpdateData(const Json& data) override;
    Json getSavingData() override;
    void clearData() override { _statisticsData.clear(); }
    bool hasData() const override { return true; }

private:
    std::vector<StatisticsData> _statisticsData;
    StatisticsData _endGameStatisticsData;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Statistics
