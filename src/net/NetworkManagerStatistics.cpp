/*
 * Passes the game's statistics on to the offline data manager and uploads what it has gathered.
 * The collecting calls do nothing when there is no offline manager. An upload posts a snapshot of
 * the collected events, and a reply without errors clears as many of them as were sent. The flag
 * sendingStatistics spans the time from the request to its reply.
 */
#include "net/NetworkManager.h"
#include "net/offline/VirtualDataManager.h"
#include "net/offline/account/StatisticsDataManager.h"

namespace Match3Core::Network {

void NetworkManager::CollectStatisticsEvent(const StatisticsData& data) {
    if (auto* offline = offlineData())
        offline->CollectStatisticsEvent(data);
}

void NetworkManager::AddEndGameStatistics(const std::string& param, const Json& value) {
    if (auto* offline = offlineData())
        offline->statistics().AddEndGameStatistics(param, value);
}

void NetworkManager::AddEndGameStatisticsParamValue(const std::string& paramType, const std::string& amount) {
    if (auto* offline = offlineData())
        offline->statistics().AddEndGameStatisticsParamValue(paramType, amount);
}

void NetworkManager::CollectEndGameStatistics() {
    if (auto* offline = offlineData())
        offline->statistics().CollectEndGameStatistics();
}

void NetworkManager::SendStatisticsEvents() {
    // A second upload at the same time would carry the same events again.
    if (sendingStatistics || !offlineData())
        return;
    std::optional<Json> body = offlineData()->statistics().GetStatisticsData();
    if (!body)
        return;
    sendingStatistics = true;
    // The count is fixed when the body is built, because events can be added before the reply
    // comes. With 5 sent and 2 collected meanwhile, ClearStatisticsData is given 5, not 7.
    const auto onReply = [this, sentCount = body->at("stat").size()](const Json&, const ServerErrors& errors) {
        SendStatisticsEventsResult(sentCount, errors);
    };
    (*body)[NetworkConfig::sessionId] = sessionId();
    PostRequest(RequestURLS::APP_STAT_OFFLINE, *body, {this, onReply}, true);
}

// The flag drops on failure too, so a later call can send the events that were kept.
void NetworkManager::SendStatisticsEventsResult(std::size_t sentCount, const ServerErrors& errors) {
    sendingStatistics = false;
    if (errors.empty())
        offlineData()->ClearStatisticsData(sentCount);
}

} // namespace Match3Core::Network
