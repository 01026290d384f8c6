#pragma once

#include "platform/scene/SceneObject.h"
#include "services/economy/PurchasablePackage.h"

/// One cell of a list of packs.
class ScrollItem : public Component {
public:
    virtual void Init(const PurchasablePackage& pack) = 0;
    void BuyButtonClicked() { buttonClicked(id); }

    Callback<int> buttonClicked;
    /// The index that it reports: the place of its own pack in its menu's list, whatever the packs' `sort`.
    int id = 0;
};
