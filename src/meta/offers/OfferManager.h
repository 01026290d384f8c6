#pragma once

#include "meta/offers/OfferData.h"
#include "net/IResponsibleManager.h"
#include "platform/scene/SceneObject.h"

class GoldStore;

namespace Match3Core::Offer {

class OfferButton;

/// Shows the first offer whose rule matches a show point, and keeps the map's button that opens it again.
class OfferManager final : public Object, public IResponsibleManager {
public:
    OfferManager();

    void init(const Json& offersData, int session);
    UpdateKeys updateKeys() override;

    void showPointReached(const std::string& showPointType);
    void showOffer(OfferPtr offerData, const std::string& showPointType);
    /// A bought offer is a deal taken: the map's button no longer opens it again.
    void offerTaken(const OfferPtr& offerData);

    /// Closing a watched store without buying reaches the show point "bankCanceled".
    void addGoldStore(std::shared_ptr<GoldStore> goldStore);
    void removeGoldStore(const std::shared_ptr<GoldStore>& goldStore);

    void addButtonContainer();

private:
    void updateOffers(const Json& list);
    void onBankCanceled();
    void addHudButton();
    void removeHudButton();

    std::vector<OfferPtr> _offersData;
    std::vector<std::shared_ptr<GoldStore>> _goldStores;
    ShowPointCounters _showPointsData;
    int sessionNumber = -1;
    /// The offer that was shown last.
    OfferPtr curOffer;
    Ref<OfferButton> offerButton;
};

} // namespace Match3Core::Offer

using Match3Core::Offer::OfferManager;
