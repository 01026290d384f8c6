#include "net/offline/account/StatisticsData.h"

#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "platform/core/Strings.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"

#include <charconv>
#include <span>

namespace Match3Core::Virtual::Server::DataManagers::Statistics {
namespace {

constexpr const char* SAVED_KEYS[] = {"dt", "t", "isNew", "code", "f", "lid", "id", "balance", "availableLevel"};
constexpr const char* END_GAME_KEYS[] = {"result",       "score",    "almost",     "pay_steps",       "use_boosters",
                                         "pay_boosters", "elements", "gold_spent", "step_time_after", "time"};

void copyKeys(std::span<const char* const> keys, const Json& from, Json& to) {
    for (const char* key : keys)
        if (const Json* value = findMember(from, key))
            to[key] = *value;
}

std::optional<float> parseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

StatisticsData::StatisticsData(const std::string& type) {
    AddStatisticsParam("t", type);
}

StatisticsData StatisticsData::FromObject(const Json& obj) {
    StatisticsData event;
    event._statisticsData = Json::object();
    copyKeys(SAVED_KEYS, obj, event._statisticsData);
    event.CheckEndGameParams(obj);
    return event;
}

void StatisticsData::CheckEndGameParams(const Json& dict) {
    copyKeys(END_GAME_KEYS, dict, _statisticsData);
}

StatisticsData& StatisticsData::AddStatisticsParam(const std::string& paramName, const Json& paramValue) {
    CheckBaseParams();
    if (!_statisticsData.contains(paramName))
        _statisticsData[paramName] = paramValue;
    return *this;
}

void StatisticsData::AddEndGameStatisticsParamValue(const std::string& paramType, const std::string& amount) {
    if (!_statisticsData.contains(paramType)) {
        AddStatisticsParam(paramType, amount);
        return;
    }
    Json& stored = _statisticsData[paramType];
    if (const auto sum = parseNumber(Utils::Text(stored))) {
        if (const auto addend = parseNumber(amount))
            stored = Strings::number(*sum + *addend);
    } else if (!stored.is_null()) {
        stored = amount;
    }
}

std::string StatisticsData::MoscowTime() {
    return formatDateTime(wallClock().now() + std::chrono::hours(3));
}

void StatisticsData::CheckBaseParams() {
    if (!_statisticsData.is_null())
        return;
    if (const auto* user = findManager<Match3Core::Progress::UserDataManager>())
        _statisticsData = {{"balance", user->balance()}, {"lid", user->selectedLevel}, {"isNew", user->isNew()}};
    if (const auto* progress = findManager<GameProgressManager>())
        _statisticsData["availableLevel"] = progress->userLevel;
    _statisticsData["dt"] = MoscowTime();
}

} // namespace Match3Core::Virtual::Server::DataManagers::Statistics
