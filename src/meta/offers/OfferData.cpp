/*
 * Reads offers from JSON and ties their pack ids to packages of the catalogue. The offers are
 * shared pointers, so an update by id changes the same object that a menu or a button may already
 * hold.
 */
#include "meta/offers/OfferData.h"

#include "services/economy/IPurchasablePackageManager.h"
#include "services/util/RecordReading.h"
#include "shell/Managers.h"

namespace Match3Core::Offer {

OfferPtr OfferData::fromObject(const Json& object) {
    auto offer = std::make_shared<OfferData>();
    // A missing text gets a default instead of failing the whole offer.
    offer->id = textMemberOr(object, "id", "-1");
    offer->type = textMemberOr(object, "type", "none");
    offer->titleId = textMemberOr(object, "title", "none");
    offer->showParams = ShowParams::vectorFromArray(member(object, "showParams"));
    offer->setPackages(readList(member(object, "packages"), Utils::Text));
    offer->removed = flagMember(object, "removed");
    return offer;
}

std::vector<OfferPtr> OfferData::vectorFromArray(const Json& list) {
    return readList(list, fromObject);
}

int OfferData::getFirstIndFromVectorById(const std::vector<OfferPtr>& list, const std::string& offerId) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const OfferPtr& offer) { return offer->id == offerId; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Both lists stay equally long and in the same order, as an unknown id leaves a null entry instead
// of being skipped.
void OfferData::setPackages(std::vector<std::string> packIds) {
    _packages = std::move(packIds);
    purchasablePackages.clear();
    for (const std::string& packId : _packages)
        purchasablePackages.push_back(manager<IPurchasablePackageManager>().getPurchasablePackageById(packId));
}

void OfferData::updateFromObject(const OfferData& other) {
    type = other.type;
    titleId = other.titleId;
    showParams = other.showParams;
    // The packages are taken over as already looked up, so firstPackage() follows the update while
    // packages() still gives the old ids.
    purchasablePackages = other.purchasablePackages;
}

bool OfferData::mustShow(const std::string& showPointType, int showPointReachedCount, int sessionNumber) const {
    return ShowParams::anyMustShow(showParams, showPointType, showPointReachedCount, sessionNumber);
}

} // namespace Match3Core::Offer
