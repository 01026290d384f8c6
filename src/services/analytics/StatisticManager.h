#pragma once

#include "services/analytics/EventsTypes.h"
#include "services/analytics/StatisticEventsTypes.h"

namespace Match3Core::Virtual::Server::DataManagers::Statistics {
class StatisticsData;
}

/// The game's two channels of reporting: named events for the analytics kit, and records for the game server. Without
/// the kit, or without the network client, nothing is recorded.
namespace StatisticManager {

/// `parameters`, unless empty, take the place of the event's own.
void SendMessage(const StatisticEvent& statisticEvent, const Json& parameters = {});
/// Sends a funnel event unless the settings hold `settingsKey`, which it then sets. True when it was sent.
bool SendMessageOnce(const StatisticEvent& statisticEvent, const std::string& settingsKey);

void CollectStatisticsEvent(const Match3Core::Virtual::Server::DataManagers::Statistics::StatisticsData& data);
/// Queues a record of that type, with the members of `details` after it.
void CollectStatisticsEvent(const std::string& type, const Json& details = Json::object());
void SendStatisticsEventsToServer();

/// Adds `amount`, a number's text, to a running sum of the end-of-game record.
void AddEndGameStatisticsParamValue(const std::string& param_type, const std::string& amount);
void AddEndGameStatistics(const std::string& param, const Json& value);
void CollectEndGameStatistics();

/// Copies every member of `dict` into `hashtable`, replacing equal keys.
void AddDictToHastable(const Json& dict, Json& hashtable);

} // namespace StatisticManager
