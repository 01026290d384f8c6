/*
 * Keeps the catalogue of packs, answers queries on it and starts purchases from it. Server updates
 * under the key "purchases" reach UpdateData(), which merges them: known packs change in place or
 * are removed, new ones are appended. The packs are shared, so whoever holds one sees the merged
 * values without asking again. Lists given out are copies of the pointers, and reordering them
 * leaves the catalogue as it is.
 */
#include "services/economy/PurchasablePackageManager.h"

#include "platform/core/Log.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/util/RecordReading.h"

UpdateKeys PurchasablePackageManager::updateKeys() {
    return {{"purchases", {this, &PurchasablePackageManager::UpdateData}}};
}

void PurchasablePackageManager::UpdateData(const Json& value) {
    // Accepts a single pack as well as a list. A lone object is wrapped, since the merge loops
    // over records and would otherwise walk through the object's fields.
    if (!value.is_null())
        updatePurchasablePackage(value.is_array() ? value : Json::array({value}));
}

// Does not look for ids that are already present, so loading the same list twice stores each pack
// twice, and a search by id finds the earlier one. Use the update to merge.
void PurchasablePackageManager::loadPurchasablePackages(const Json& list) {
    if (!list.is_array())
        return;
    // Each record is read under its own TryRead, so a failure costs that record only.
    for (const Json& object : list)
        Utils::TryRead("a pack", [&] { _purchasablePackages.push_back(PurchasablePackage::fromObject(object)); });
}

void PurchasablePackageManager::updatePurchasablePackage(const Json& list) {
    // New records are gathered here and loaded after the loop, which leaves the reading and the
    // appending to one method.
    Json unknown = Json::array();
    for (const Json& object : list) {
        // A pack is read whole before a known one changes, so a bad one is left out and the rest still merge.
        Utils::TryRead("a pack", [&] {
            const PackagePtr known = getPurchasablePackageById(Utils::Text(requiredMember(object, "id")));
            if (!known)
                unknown.push_back(object);
            else if (flagMember(object, "removed"))
                removePurchasablePackage(known);
            else
                known->updateFromObject(object);
        });
    }
    loadPurchasablePackages(unknown);
}

PackagePtr PurchasablePackageManager::getPurchasablePackageById(const std::string& id) const {
    return PurchasablePackage::getFirstFromVectorById(_purchasablePackages, id);
}

// An empty result is logged as an error but still returned, so callers must cope with an empty
// list. The variant for several types does not log.
PackageList PurchasablePackageManager::getPurchasablesPackageByType(const std::string& type) const {
    PackageList packs = getPurchasablesPackageByTypes({type});
    if (packs.empty())
        Log::error("Отсутствуют пакеты покупок с заданным типом {}", type);
    return packs;
}

PackageList PurchasablePackageManager::getPurchasablesPackageByTypes(const std::vector<std::string>& types) const {
    PackageList packs;
    for (const PackagePtr& pack : _purchasablePackages)
        if (std::find(types.begin(), types.end(), pack->type) != types.end())
            packs.push_back(pack);
    PurchasablePackage::sortBySortIndex(packs);
    return packs;
}

// The callbacks are set before purchase() because that call can already end the purchase: a pack
// that is not paid in gold is cancelled before it returns. The local pointer holds the processor
// only until this method ends, and the result does not own it.
Ref<PurchaseProcessor> PurchasablePackageManager::buyPurchasablePackage(const std::string& id,
                                                                        OnPurchaseComplete onComplete,
                                                                        OnGoldChanged onCanceled,
                                                                        std::vector<std::string> apply,
                                                                        std::optional<std::string> lid, int origin) {
    const PackagePtr pack = getPurchasablePackageById(id);
    if (!pack) {
        Log::error("Отсутствует пакет покупок с заданным id");
        return nullptr;
    }
    const auto processor = std::make_shared<PurchaseProcessor>();
    processor->onPurchaseComplete = std::move(onComplete);
    processor->onPurchaseCanceled = std::move(onCanceled);
    processor->purchase(pack, std::move(apply), std::move(lid), origin);
    return processor.get();
}

// Compares pointers, not ids, so a copy of a pack is not found. A null pointer matches nothing,
// which is how removal by an unknown id does no harm. Others who hold the pack keep it.
void PurchasablePackageManager::removePurchasablePackage(const PackagePtr& pack) {
    const auto found = std::find(_purchasablePackages.begin(), _purchasablePackages.end(), pack);
    if (found != _purchasablePackages.end())
        _purchasablePackages.erase(found);
}

void PurchasablePackageManager::removePurchasablePackageById(const std::string& id) {
    removePurchasablePackage(getPurchasablePackageById(id));
}

void PurchasablePackageManager::removePurchasablePackagesByType(const std::string& type) {
    std::erase_if(_purchasablePackages, [&type](const PackagePtr& pack) { return pack->type == type; });
}
