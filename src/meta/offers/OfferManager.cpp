/*
 * Holds the known offers and decides which one opens at a show point. Updates are merged into the
 * list by id, and its order is the priority, since the first match wins. The offer shown last is
 * the shared state: opening one sets it, buying or retiring it clears it, and the map's button is
 * visible just while it is set. The button is looked up again after a scene loads and when the
 * offer menu is done.
 */
#include "meta/offers/OfferManager.h"

#include "meta/offers/OfferButton.h"
#include "meta/offers/OfferMenu.h"
#include "platform/scene/Scenes.h"
#include "services/economy/GoldStore.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

namespace Match3Core::Offer {

OfferManager::OfferManager() {
    Scenes::loaded().add(this, &OfferManager::addHudButton);
}

void OfferManager::init(const Json& offersData, int session) {
    sessionNumber = session;
    Utils::TryRead("offers", [&] { updateOffers(offersData); });
}

UpdateKeys OfferManager::updateKeys() {
    return {{"offers", {this, &OfferManager::updateOffers}}};
}

void OfferManager::updateOffers(const Json& list) {
    // New offers wait here and go to the end in the order they came, so those already known keep
    // their priority.
    std::vector<OfferPtr> unknown;
    for (const OfferPtr& offer : OfferData::vectorFromArray(list)) {
        const int index = OfferData::getFirstIndFromVectorById(_offersData, offer->id);
        if (index < 0) {
            // A retired offer that this player never had stays retired.
            if (!offer->removed)
                unknown.push_back(offer);
        } else if (!offer->removed) {
            _offersData[index]->updateFromObject(*offer);
        } else {
            // Cleared before the erase, or the button would go on opening a retired offer.
            if (_offersData[index] == curOffer) {
                curOffer = nullptr;
                removeHudButton();
            }
            _offersData.erase(_offersData.begin() + index);
        }
    }
    _offersData.insert(_offersData.end(), unknown.begin(), unknown.end());
}

void OfferManager::showPointReached(const std::string& showPointType) {
    // The list is emptied before the stores are destroyed, so a store that unregisters itself
    // meanwhile cannot disturb the loop.
    for (const auto& store : std::exchange(_goldStores, {}))
        store->Destroy();
    const std::optional<int> count = _showPointsData.reach(showPointType);
    // No count means that this show point opens nothing.
    if (!count)
        return;
    for (const OfferPtr& offer : _offersData) {
        if (offer->mustShow(showPointType, *count, sessionNumber)) {
            showOffer(offer, showPointType);
            return;
        }
    }
}

// Taken by value, because the button passes `curOffer` itself, which is overwritten here.
void OfferManager::showOffer(OfferPtr offerData, const std::string& showPointType) {
    curOffer = std::move(offerData);
    manager<MenuManager>().AddMenu(MenuType::OFFER_MENU, ShowPriority::High, OfferMenuParams(curOffer, showPointType),
                                   {}, {this, &OfferManager::addHudButton});
}

void OfferManager::offerTaken(const OfferPtr& offerData) {
    // Buying an older offer leaves the button of a newer one alone.
    if (offerData && offerData == curOffer) {
        curOffer = nullptr;
        removeHudButton();
    }
}

void OfferManager::addGoldStore(std::shared_ptr<GoldStore> goldStore) {
    // A store added twice is watched once, so one cancelled purchase counts as one show point.
    if (std::find(_goldStores.begin(), _goldStores.end(), goldStore) == _goldStores.end()) {
        goldStore->onPurchaseCanceled.add(this, &OfferManager::onBankCanceled);
        _goldStores.push_back(std::move(goldStore));
    }
}

void OfferManager::removeGoldStore(const std::shared_ptr<GoldStore>& goldStore) {
    goldStore->onPurchaseCanceled.remove(this, &OfferManager::onBankCanceled);
    std::erase(_goldStores, goldStore);
}

void OfferManager::onBankCanceled() {
    showPointReached(ShowPointType::BANK_CANCELED);
}

void OfferManager::addButtonContainer() {
    if (curOffer)
        addHudButton();
}

void OfferManager::addHudButton() {
    const SceneObject* found = SceneObject::find(OfferButton::OBJECT_NAME);
    offerButton = found ? found->get<OfferButton>() : nullptr;
    if (!offerButton)
        return;
    // The same button may be found again after a menu closes; without this, each round would add
    // one more handler.
    offerButton->button->onClick.clear();
    offerButton->button->onClick.add(this, [this] {
        // Checked at the click, since the offer can be gone by then.
        if (curOffer)
            showOffer(curOffer, ShowPointType::BY_BUTTON);
    });
    offerButton->VisibleButton(curOffer != nullptr);
    if (curOffer)
        offerButton->popIn();
}

void OfferManager::removeHudButton() {
    if (offerButton)
        offerButton->VisibleButton(false);
}

} // namespace Match3Core::Offer
