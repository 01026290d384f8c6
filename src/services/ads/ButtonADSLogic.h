#pragma once

/// The count of rewarded videos offered on the device's current day.
namespace ButtonADSLogic {

constexpr int MaxADSForOneDay = 5;

int GetADSForToday();
/// At the limit it also hides the "RewardVideoBtn" of the scene.
void SetADSForToday(int value);
void IncrementADSForToday();
bool IsADSForTodayExpired();

} // namespace ButtonADSLogic
