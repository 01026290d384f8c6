#pragma once

#include "platform/scene/SceneObject.h"
#include "services/economy/PurchasablePackage.h"

/// One cell of a list of packs.
class ScrollItem : public Component {
public:
    virtual void Init(const PurchasablePackage& pack) = 0;
    void BuyButtonClicked() { buttonClicked(id); }

    Callback<int> buttonClicked;
    /// The index that it reports.
    int id = 0;

protected:
    /// A cell stands for the pack at `sort` - 1 of its menu's list.
    static int indexOf(const PurchasablePackage& pack) { return std::max(pack.sort, 0) - 1; }
};
