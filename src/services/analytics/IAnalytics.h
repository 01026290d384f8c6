#pragma once

#include <string>

/// A sink of typed analytics events. It overrides those that its service wants.
class IAnalytics {
public:
    using Str = const std::string&;

    virtual ~IAnalytics() = default;

    virtual void Init() {}
    /// The player's consent to the processing of their data.
    virtual void SetGDRP(bool /*value*/) {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewarded(Str /*placement*/) {}
    virtual void Purchase(Str /*productId*/, Str /*currency*/, float /*price*/) {}
    virtual void TutorialShown(int /*id*/) {}
    virtual void QuestComplete(int /*id*/) {}
    virtual void Level(int /*num*/) {}
    virtual void CarLevel(int /*num*/) {}
    virtual void Rate(int /*stars*/) {}
    virtual void hard_currency(Str /*category*/, Str /*item_id*/, Str /*value*/) {}
    virtual void soft_currency(Str /*category*/, Str /*item_id*/, Str /*value*/) {}
    virtual void login(bool /*success*/) {}
    virtual void profile_creation(bool /*success*/) {}
    virtual void tutorial(Str /*step_name*/, int /*step_number*/) {}
    virtual void upgrade_point_currency(Str /*value*/, Str /*item_id*/, Str /*category*/) {}
    virtual void item_unlock(Str /*item_id*/, int /*item_rank*/) {}
    virtual void level_unlock(int /*level*/, Str /*name*/) {}
    virtual void video_ads_watch(Str /*placement*/, Str /*result*/, Str /*ad_type*/) {}
    virtual void transaction(Str /*inapp_id*/, Str /*currency*/, float /*price*/, Str /*transaction_id*/) {}
    virtual void upgrade_purchase(Str /*item_id*/, Str /*level*/, Str /*location_id*/) {}
    virtual void booster_purchase(Str /*booster_id*/) {}
    virtual void lucky_spin(Str /*spin_reward*/, Str /*currency_name*/) {}
    virtual void item_purchase(Str /*currency_name*/, Str /*value*/, Str /*item_id*/, int /*item_rank*/,
                               Str /*purchase_type*/) {}
    virtual void fast_box(Str /*button*/) {}
    virtual void periodic_bonus(Str /*button*/, Str /*bouns_recieved*/) {}
    virtual void premium_activation() {}
    virtual void AssignID(Str /*id*/) {}
};
