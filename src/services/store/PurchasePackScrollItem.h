/*
 * Declares a cell whose texts and badges must be set before Init, which uses them without a check.
 */
#pragma once

#include "platform/ui/Text.h"
#include "services/store/ScrollItem.h"

/// A cell of the booster-pack menu.
class PurchasePackScrollItem final : public ScrollItem {
public:
    void Init(const PurchasablePackage& pack) override;

    Ref<Text> title;
    Ref<Text> finalPrice;
    Ref<Text> saleText;
    Ref<SceneObject> popularImg;
    Ref<SceneObject> bestValueImg;
    Ref<SceneObject> saleImg;
};
