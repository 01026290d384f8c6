/*
 * Routes reports to two independent receivers: named events go to the analytics kit, and
 * statistics records go to the network manager. Each function looks its receiver up at the time of
 * the call and does nothing if it is absent, so a call made too early is dropped, not kept for
 * later. Records are collected first and leave through SendStatisticsEventsToServer.
 */
#include "services/analytics/StatisticManager.h"

#include "net/NetworkManager.h"
#include "net/offline/account/StatisticsData.h"
#include "platform/io/SettingsStore.h"
#include "platform/sdk/Kits.h"
#include "shell/Managers.h"

namespace StatisticManager {

void SendMessage(const StatisticEvent& statisticEvent, const Json& parameters) {
    if (AnalyticsKit* kit = kits().analytics) {
        // The caller's parameters replace the event's own entirely; the two are not merged.
        const Json& chosen = parameters.empty() ? statisticEvent.parameters : parameters;
        // An empty object is turned into null, so the kit gets one form for "no parameters".
        kit->reportEvent(statisticEvent.message, chosen.empty() ? Json() : chosen);
    }
}

bool SendMessageOnce(const StatisticEvent& statisticEvent, const std::string& settingsKey) {
    // The presence of the key decides, not its value.
    if (settingsStore().has(settingsKey))
        return false;
    SendMessage(statisticEvent);
    settingsStore().setInt(settingsKey, 1);
    return true;
}

void CollectStatisticsEvent(const StatisticsData& data) {
    if (auto* network = findManager<NetworkManager>())
        network->CollectStatisticsEvent(data);
}

// A null `details` adds no members, which leaves a record with only its type. The other overload
// does the handing over.
void CollectStatisticsEvent(const std::string& type, const Json& details) {
    StatisticsData data(type);
    for (const auto& detail : details.items())
        data.AddStatisticsParam(detail.key(), detail.value());
    CollectStatisticsEvent(data);
}

void SendStatisticsEventsToServer() {
    if (auto* network = findManager<NetworkManager>())
        network->SendStatisticsEvents();
}

void AddEndGameStatisticsParamValue(const std::string& param_type, const std::string& amount) {
    if (auto* network = findManager<NetworkManager>())
        network->AddEndGameStatisticsParamValue(param_type, amount);
}

void AddEndGameStatistics(const std::string& param, const Json& value) {
    if (auto* network = findManager<NetworkManager>())
        network->AddEndGameStatistics(param, value);
}

void CollectEndGameStatistics() {
    if (auto* network = findManager<NetworkManager>())
        network->CollectEndGameStatistics();
}

// The copy is shallow: a nested object under an equal key is replaced, not merged. A null
// `hashtable` becomes an object, but `dict` must be one already or update throws.
void AddDictToHastable(const Json& dict, Json& hashtable) {
    hashtable.update(dict);
}

} // namespace StatisticManager
