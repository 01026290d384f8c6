/*
 * Counts how often show points are reached and decides from parsed rules whether a showing is due.
 * The count that reach returns is meant as the input of anyMustShow, which tests it together with
 * the session number. The rules themselves hold no state; the counts live in ShowPointCounters.
 */
#include "services/ads/ShowParams.h"

#include "services/util/RecordReading.h"

namespace Match3Core::Menu::Control {

ShowPointCounters::ShowPointCounters() {
    for (const char* type : ShowPointType::SHOW_POINT_TYPES)
        _showPointsData.push_back({type});
}

// A linear search of the counters made in the constructor. BY_BUTTON is not among those, so it
// yields none, and no counter is added for an unknown type.
std::optional<int> ShowPointCounters::reach(const std::string& showPointType) {
    for (ShowPointData& counter : _showPointsData)
        if (counter.type == showPointType)
            return ++counter.showCount;
    return std::nullopt;
}

ShowParams ShowParams::fromObject(const Json& source) {
    return {.showPoint = Utils::Text(requiredMember(source, "showPoint")),
            .startFrom = intMemberOr(source, "startFrom", ANY),
            .every = intMemberOr(source, "through", 1),
            .sessionNum = intMemberOr(source, "sessionNum", ANY),
            .adType = textMemberOr(source, "adType", AdType::INTERSTITIAL)};
}

std::vector<ShowParams> ShowParams::vectorFromArray(const Json& sourceArray) {
    return readList(sourceArray, fromObject);
}

// Both conditions must hold, and ANY switches its own off. With startFrom 3 and sessionNum ANY,
// counts 1 and 2 give false, and 3 and above give true.
bool ShowParams::getMustShow(int showPointReachedCount, int sessionNumber) const {
    return (sessionNum == ANY || sessionNum == sessionNumber) &&
           (startFrom == ANY || showPointReachedCount >= startFrom);
}

bool ShowParams::anyMustShow(const std::vector<ShowParams>& rules, const std::string& showPointType,
                             int showPointReachedCount, int sessionNumber) {
    // Stops at the first rule that matches; an empty list gives false.
    return std::any_of(rules.begin(), rules.end(), [&](const ShowParams& rule) {
        return rule.showPoint == showPointType && rule.getMustShow(showPointReachedCount, sessionNumber);
    });
}

} // namespace Match3Core::Menu::Control
