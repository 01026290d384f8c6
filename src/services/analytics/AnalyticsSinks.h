/*
 * Fans typed analytics events out to a list of owned IAnalytics sinks. Each event method hands a
 * pointer to the matching IAnalytics member, with its arguments, to tellSinks, which calls it on
 * the sinks one after another. The class is not itself an IAnalytics, and it has no forwarder for
 * Init, SetGDRP, ShowInterstitial or ShowRewarded, so those have to be called on the sinks
 * directly. With no sinks, an event does nothing.
 */
#pragma once

#include "services/analytics/IAnalytics.h"

#include <memory>
#include <vector>

/// Passes each event on to every sink, in order.
class AnalyticsSinks {
public:
    using Str = IAnalytics::Str;

    // Goes out as a transaction, so the sinks receive IAnalytics::transaction and their Purchase
    // overrides are not called from here.
    void Purchase(Str productId, Str currency, float price, Str transaction_id) {
        transaction(productId, currency, price, transaction_id);
    }
    void TutorialShown(int id) { tellSinks(&IAnalytics::TutorialShown, id); }
    void QuestComplete(int id) { tellSinks(&IAnalytics::QuestComplete, id); }
    void Level(int num) { tellSinks(&IAnalytics::Level, num); }
    void CarLevel(int num) { tellSinks(&IAnalytics::CarLevel, num); }
    void Rate(int stars) { tellSinks(&IAnalytics::Rate, stars); }
    void hard_currency(Str category, Str item_id, Str value) {
        tellSinks(&IAnalytics::hard_currency, category, item_id, value);
    }
    void soft_currency(Str category, Str item_id, Str value) {
        tellSinks(&IAnalytics::soft_currency, category, item_id, value);
    }
    void login(bool success) { tellSinks(&IAnalytics::login, success); }
    void profile_creation(bool success) { tellSinks(&IAnalytics::profile_creation, success); }
    void tutorial(Str step_name, int step_number) { tellSinks(&IAnalytics::tutorial, step_name, step_number); }
    // The value comes first and the category last, the reverse of hard_currency and soft_currency.
    // All three are strings, so a mixed-up call still compiles.
    void upgrade_point_currency(Str value, Str item_id, Str category) {
        tellSinks(&IAnalytics::upgrade_point_currency, value, item_id, category);
    }
    void item_unlock(Str item_id, int item_rank) { tellSinks(&IAnalytics::item_unlock, item_id, item_rank); }
    void level_unlock(int level, Str name) { tellSinks(&IAnalytics::level_unlock, level, name); }
    void video_ads_watch(Str placement, Str result, Str ad_type) {
        tellSinks(&IAnalytics::video_ads_watch, placement, result, ad_type);
    }
    void transaction(Str inapp_id, Str currency, float price, Str transaction_id) {
        tellSinks(&IAnalytics::transaction, inapp_id, currency, price, transaction_id);
    }
    void upgrade_purchase(Str item_id, Str level, Str location_id) {
        tellSinks(&IAnalytics::upgrade_purchase, item_id, level, location_id);
    }
    void booster_purchase(Str booster_id) { tellSinks(&IAnalytics::booster_purchase, booster_id); }
    void lucky_spin(Str spin_reward, Str currency_name) {
        tellSinks(&IAnalytics::lucky_spin, spin_reward, currency_name);
    }
    void item_purchase(Str currency_name, Str value, Str item_id, int item_rank, Str purchase_type) {
        tellSinks(&IAnalytics::item_purchase, currency_name, value, item_id, item_rank, purchase_type);
    }
    void fast_box(Str button) { tellSinks(&IAnalytics::fast_box, button); }
    void periodic_bonus(Str button, Str bouns_recieved) {
        tellSinks(&IAnalytics::periodic_bonus, button, bouns_recieved);
    }
    void premium_activation() { tellSinks(&IAnalytics::premium_activation); }
    void AssignID(Str id) { tellSinks(&IAnalytics::AssignID, id); }

    // Owns the sinks, and its order is the order of delivery. Entries must not be null, because
    // tellSinks dereferences each one.
    std::vector<std::unique_ptr<IAnalytics>> analytics;

protected:
    // Calling through a pointer to a virtual member still reaches the sink's override, or the
    // empty base body where there is none. The arguments stay const references, so one sink cannot
    // use them up before the next. A sink must not add to or remove from `analytics` during the
    // call, as that would invalidate the loop's iterators.
    template <class Operation, class... Args>
    void tellSinks(Operation operation, const Args&... args) {
        for (const auto& sink : analytics)
            (*sink.*operation)(args...);
    }
};
