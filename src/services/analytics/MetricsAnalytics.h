/*
 * Declares the IAnalytics sink that forwards nearly the whole event interface to one AnalyticsKit.
 * Init and ShowInterstitial are not overridden, so those two calls do nothing here. Because the
 * methods are marked override, a signature changed in IAnalytics fails to compile instead of
 * quietly falling back to the empty base body.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/sdk/AnalyticsKit.h"
#include "services/analytics/IAnalytics.h"

/// Reports the typed events to the analytics kit, under the names that its dashboards know.
class MetricsAnalytics final : public IAnalytics {
public:
    explicit MetricsAnalytics(AnalyticsKit& analyticsKit) : kit(analyticsKit) {}

    // Acts on the kit's sending switch rather than on this object, which stores no consent of its
    // own.
    void SetGDRP(bool value) override;
    void ShowRewarded(Str placement) override;
    // Reached by a direct call on the sink; AnalyticsSinks routes its own Purchase to transaction.
    void Purchase(Str productId, Str currency, float price) override;
    void TutorialShown(int id) override;
    void QuestComplete(int id) override;
    void Level(int num) override;
    void CarLevel(int num) override;
    void Rate(int stars) override;
    void hard_currency(Str category, Str item_id, Str value) override;
    void soft_currency(Str category, Str item_id, Str value) override;
    void login(bool success) override;
    void profile_creation(bool success) override;
    void tutorial(Str step_name, int step_number) override;
    void upgrade_point_currency(Str value, Str item_id, Str category) override;
    void item_unlock(Str item_id, int item_rank) override;
    void level_unlock(int level, Str name) override;
    void video_ads_watch(Str placement, Str result, Str ad_type) override;
    void transaction(Str inapp_id, Str currency, float price, Str transaction_id) override;
    void upgrade_purchase(Str item_id, Str level, Str location_id) override;
    void booster_purchase(Str booster_id) override;
    void lucky_spin(Str spin_reward, Str currency_name) override;
    void item_purchase(Str currency_name, Str value, Str item_id, int item_rank, Str purchase_type) override;
    void fast_box(Str button) override;
    void periodic_bonus(Str button, Str bouns_recieved) override;
    void premium_activation() override;
    void AssignID(Str id) override;

private:
    // The only state, set at construction.
    Ref<AnalyticsKit> kit;
};
