#pragma once

#include "platform/ui/Text.h"
#include "services/store/ScrollItem.h"

/// A cell of the gold store.
class GoldStoreScrollItem final : public ScrollItem {
public:
    void Init(const PurchasablePackage& pack) override;

    Ref<Text> title;
    Ref<Text> freeCountLabel;
    Ref<Text> oldprice;
    Ref<Text> finalPrice;
    /// Growing piles of coins.
    std::vector<Ref<SceneObject>> coinsImages;
    Ref<SceneObject> popularImg;
    Ref<SceneObject> bestValueImg;
    Ref<SceneObject> saleImg;
    /// Makes room for a word in place of the coin and the number on the buy button.
    OnComplete showFreePrice;

private:
    void ShowPrice(const PurchasablePackage& pack);
};
