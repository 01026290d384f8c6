#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/store/BuyPurchasablePackageMenuParams.h"
#include "services/store/DynamicScrollView.h"
#include "shell/menus/StandartMenu.h"

/// Sells the packs of one booster for gold.
class PurchasePackMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void CloseComplete() override;

    Ref<Text> title;
    Ref<Image> boosterIcon;
    Ref<Text> description;
    Ref<DynamicScrollView> scrollView;
    /// Arranges the window for the screen's shape: a 2:3 screen has a more compact one.
    OnComplete fitToScreen;

private:
    void ShowBooster(const std::string& packType);
    void ButtonClicked(int id);

    BuyPurchasablePackageMenuParams buyParams;
};
