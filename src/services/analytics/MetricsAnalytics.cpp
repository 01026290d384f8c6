/*
 * Translates each typed event into one reportEvent call on the analytics kit, with an event name
 * and a JSON object of parameters. The methods keep no state and do no filtering, so each call
 * produces one report. Ids and counts go out as text in some events and as JSON numbers in others;
 * that type is part of what the receiver sees, so keep it when editing. SetGDRP is the exception:
 * it reports nothing and switches the kit's sending.
 */
#include "services/analytics/MetricsAnalytics.h"

#include "platform/core/Strings.h"
#include "services/util/GameSettings.h"

// The consent value is passed on unchanged: true turns sending on and false turns it off.
void MetricsAnalytics::SetGDRP(bool value) {
    kit->setStatisticsSending(value);
}

// Shares its event name with video_ads_watch below but carries the network in place of a result.
// Calling both for one viewing would give two events of that name.
void MetricsAnalytics::ShowRewarded(Str placement) {
    kit->reportEvent(
        "video_ads_watch",
        {{"ad_type", "rewarded"}, {"placement", placement}, {"network", gameSetting("adMediationNetwork")}});
}

// The price is formatted as text here, whereas transaction sends it as a number.
void MetricsAnalytics::Purchase(Str productId, Str currency, float price) {
    kit->reportEvent("payment_succeed",
                     {{"inapp_id", productId}, {"currency", currency}, {"price", Strings::number(price)}});
}

// The id goes under the key "quest", as in QuestComplete, so the event name alone tells the two
// apart.
void MetricsAnalytics::TutorialShown(int id) {
    kit->reportEvent("tutorial_finish", {{"quest", std::to_string(id)}});
}

void MetricsAnalytics::QuestComplete(int id) {
    kit->reportEvent("quest_finish", {{"quest", std::to_string(id)}});
}

// The number becomes text: Level(12) sends "12", while level_unlock with level 12 sends the number
// 12.
void MetricsAnalytics::Level(int num) {
    kit->reportEvent("level_finish", {{"level", std::to_string(num)}});
}

void MetricsAnalytics::CarLevel(int num) {
    kit->reportEvent("car", {{"level", std::to_string(num)}});
}

void MetricsAnalytics::Rate(int stars) {
    kit->reportEvent("rate", {{"stars", std::to_string(stars)}});
}

void MetricsAnalytics::hard_currency(Str category, Str item_id, Str value) {
    kit->reportEvent("hard_currency", {{"category", category}, {"item_id", item_id}, {"value", value}});
}

void MetricsAnalytics::soft_currency(Str category, Str item_id, Str value) {
    kit->reportEvent("soft_currency", {{"category", category}, {"item_id", item_id}, {"value", value}});
}

// The flag stays a JSON boolean, not text.
void MetricsAnalytics::login(bool success) {
    kit->reportEvent("login", {{"success", success}});
}

void MetricsAnalytics::profile_creation(bool success) {
    kit->reportEvent("profile_creation", {{"success", success}});
}

// The step name is text and the step number a JSON number.
void MetricsAnalytics::tutorial(Str step_name, int step_number) {
    kit->reportEvent("tutorial", {{"step_name", step_name}, {"step_number", step_number}});
}

// The parameter order differs from that of the other currency events, but the keys are the same
// three, so the report has the same shape.
void MetricsAnalytics::upgrade_point_currency(Str value, Str item_id, Str category) {
    kit->reportEvent("upgrade_point_currency", {{"value", value}, {"item_id", item_id}, {"category", category}});
}

void MetricsAnalytics::item_unlock(Str item_id, int item_rank) {
    kit->reportEvent("item_unlock", {{"item_id", item_id}, {"item_rank", item_rank}});
}

void MetricsAnalytics::level_unlock(int level, Str name) {
    kit->reportEvent("level_unlock", {{"level", level}, {"name", name}});
}

void MetricsAnalytics::video_ads_watch(Str placement, Str result, Str ad_type) {
    kit->reportEvent("video_ads_watch", {{"placement", placement}, {"result", result}, {"ad_type", ad_type}});
}

// Separate from Purchase, with its own event name and the transaction id added. AnalyticsSinks
// delivers purchases here.
void MetricsAnalytics::transaction(Str inapp_id, Str currency, float price, Str transaction_id) {
    kit->reportEvent(
        "transaction",
        {{"inapp_id", inapp_id}, {"currency", currency}, {"price", price}, {"transaction_id", transaction_id}});
}

void MetricsAnalytics::upgrade_purchase(Str item_id, Str level, Str location_id) {
    kit->reportEvent("upgrade_purchase", {{"item_id", item_id}, {"level", level}, {"location_id", location_id}});
}

void MetricsAnalytics::booster_purchase(Str booster_id) {
    kit->reportEvent("booster_purchase", {{"booster_id", booster_id}});
}

void MetricsAnalytics::lucky_spin(Str spin_reward, Str currency_name) {
    kit->reportEvent("lucky_spin", {{"spin_reward", spin_reward}, {"currency_name", currency_name}});
}

// Only the rank is a JSON number; `value` arrives as a string and stays one.
void MetricsAnalytics::item_purchase(Str currency_name, Str value, Str item_id, int item_rank, Str purchase_type) {
    kit->reportEvent("item_purchase", {{"currency_name", currency_name},
                                       {"value", value},
                                       {"item_id", item_id},
                                       {"item_rank", item_rank},
                                       {"purchase_type", purchase_type}});
}

void MetricsAnalytics::fast_box(Str button) {
    kit->reportEvent("fast_box", {{"button", button}});
}

void MetricsAnalytics::periodic_bonus(Str button, Str bouns_recieved) {
    kit->reportEvent("periodic_bonus", {{"button", button}, {"bouns_recieved", bouns_recieved}});
}

void MetricsAnalytics::premium_activation() {
    // An explicit empty object, because empty braces would make a null value instead.
    kit->reportEvent("premium_activation", Json::object());
}

// Reports the id as an ordinary event; it does not set a user identity on the kit.
void MetricsAnalytics::AssignID(Str id) {
    kit->reportEvent("assign_id", {{"id", id}});
}
