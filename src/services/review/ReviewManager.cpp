/*
 * Decides when to open the rate-us menu from a countdown of wins and from whether the player is
 * online. The count starts at 2, so two wins bring it to 0 and make the request due. The state
 * lives in one static object, and Reset puts it back to its initial values.
 */
#include "services/review/ReviewManager.h"

#include "meta/progress/GameProgressManager.h"
#include "net/NetworkManager.h"
#include "platform/core/StaticReset.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

namespace {

constexpr int FIRST_LEVEL_TO_ASK = 10;

const StaticReset reset([] { ReviewManager::instance().Reset(); });

/// Without a progress mirror the level is no obstacle.
int userLevel() {
    const auto* progress = findManager<GameProgressManager>();
    return progress ? progress->userLevel : FIRST_LEVEL_TO_ASK;
}

const char* word(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

ReviewManager& ReviewManager::instance() {
    static ReviewManager _instance;
    return _instance;
}

void ReviewManager::Reset() {
    *this = ReviewManager();
}

void ReviewManager::CheckShowReviewRequest() {
    if (userLevel() < FIRST_LEVEL_TO_ASK || _requestIsSended || !isDue())
        return;
    // Offline this keeps isDue true even after ResetStepToWatch has put the count back to 2, so
    // the request can follow at a later check.
    _showPointRiched = !NetworkManager::connected;
    if (NetworkManager::connected) {
        _requestIsSended = true;
        manager<MenuManager>().AddMenu(MenuType::RATE_US_MENU, ShowPriority::High);
    }
}

// Tests the same conditions in the same order as CheckShowReviewRequest but changes no state; a
// change to one has to be made in the other.
std::string ReviewManager::CheckAvailableShowReviewRequest() const {
    if (userLevel() < FIRST_LEVEL_TO_ASK || _requestIsSended)
        return fmt::format("false -> {}  requestIsSended = {}", userLevel(), word(_requestIsSended));
    if (!isDue())
        return fmt::format("false -> _stepCount == {}  _showPointRiched = {}", _stepCount, word(_showPointRiched));
    if (!NetworkManager::connected)
        return fmt::format("false -> NetworkManager.connected == False  _showPointRiched = {}", word(_showPointRiched));
    return "true ";
}
