#include "net/offline/account/StatisticsDataManager.h"

#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Statistics {

std::optional<Json> StatisticsDataManager::GetStatisticsData() {
    if (_statisticsData.empty())
        return std::nullopt;
    return Json::object({{"stat", getSavingData()}});
}

void StatisticsDataManager::ClearStatisticsData(std::size_t sentCount) {
    const auto count = static_cast<std::ptrdiff_t>(std::min(sentCount, _statisticsData.size()));
    _statisticsData.erase(_statisticsData.begin(), _statisticsData.begin() + count);
}

void StatisticsDataManager::AddEndGameStatisticsParam(const std::string& param, const Json& value) {
    _endGameStatisticsData.AddStatisticsParam(param, value);
}

void StatisticsDataManager::AddEndGameStatisticsParamValue(const std::string& paramType, const std::string& amount) {
    _endGameStatisticsData.AddEndGameStatisticsParamValue(paramType, amount);
}

void StatisticsDataManager::CollectEndGameStatistics() {
    _statisticsData.push_back(std::exchange(_endGameStatisticsData, {}));
}

bool StatisticsDataManager::UpdateData(const Json& data) {
    if (!_statisticsData.empty())
        return true;
    return Utils::TryRead(type, [&] {
        for (const Json& saved : Fields::asList(data))
            if (saved.is_object())
                _statisticsData.push_back(StatisticsData::FromObject(saved));
    });
}

Json StatisticsDataManager::getSavingData() {
    return objectForms(_statisticsData);
}

} // namespace Match3Core::Virtual::Server::DataManagers::Statistics
