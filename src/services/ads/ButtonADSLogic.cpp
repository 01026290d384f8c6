/*
 * Keeps a daily count of rewarded videos in the settings store, under a key made from the date. A
 * new day means a new key, so nothing has to be reset.
 */
#include "services/ads/ButtonADSLogic.h"

#include "platform/io/SettingsStore.h"
#include "platform/io/WallClock.h"
#include "platform/scene/SceneObject.h"

namespace ButtonADSLogic {
namespace {

std::string todaysKey() {
    using namespace std::chrono;
    // The offset moves the day's change to local midnight.
    const sys_days today = floor<days>(wallClock().now() + wallClock().utcOffset());
    const year thisYear = year_month_day(today).year();
    // Counted from 0, hence the 1 added below: 1 February is 31 days on and gives day 32.
    const days sinceNewYear = today - sys_days(thisYear / 1 / 1);
    return fmt::format("ADSShow{}:{}", sinceNewYear.count() + 1, static_cast<int>(thisYear));
}

} // namespace

int GetADSForToday() {
    return settingsStore().getInt(todaysKey());
}

void SetADSForToday(int value) {
    settingsStore().setInt(todaysKey(), value);
    // A lower value does not bring the button back.
    if (SceneObject* button = value >= MaxADSForOneDay ? SceneObject::find("RewardVideoBtn") : nullptr)
        button->setActive(false);
}

void IncrementADSForToday() {
    SetADSForToday(GetADSForToday() + 1);
}

bool IsADSForTodayExpired() {
    return GetADSForToday() >= MaxADSForOneDay;
}

} // namespace ButtonADSLogic
