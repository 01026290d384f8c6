#pragma once

#include "platform/ui/Text.h"
#include "services/store/DynamicScrollView.h"
#include "shell/menus/StandartMenu.h"

struct GoldStoreMenuParams : MenuParams {
    explicit GoldStoreMenuParams(PackageList packs, int recommended = -1)
        : goldPackages(std::move(packs)), recommendedPackageInd(recommended) {}

    PackageList goldPackages;
    /// An index of the list, or -1.
    int recommendedPackageInd;
};

/// A menu in which a pack is picked, and bought by someone else.
class IPurchasablePackageSelected {
public:
    virtual ~IPurchasablePackageSelected() = default;

    Callback<const PackagePtr&> purchasablePackageSelected;
};

/// Lists the gold packs under the player's balance. Open it through a GoldStore.
class GoldStoreMenu final : public StandartMenu, public IPurchasablePackageSelected {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    /// Closes at once.
    void StartCloseAnimation() override;

    Ref<Text> balance;
    Ref<DynamicScrollView> scrollView;
    /// Arranges the window for the screen's shape: a 2:3 screen has a more compact one.
    OnComplete fitToScreen;

private:
    Routine PopInCells();
    void ButtonClicked(int id);

    PackageList goldPackages;
    RoutineHandle popIn;
};
