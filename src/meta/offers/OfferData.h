#pragma once

#include "services/ads/ShowParams.h"
#include "services/economy/PurchasablePackage.h"

namespace Match3Core::Offer {

class OfferData;
using OfferPtr = std::shared_ptr<OfferData>;

/// A special deal, and the rules that say when it pops up.
class OfferData {
public:
    /// Both throw FormatError. A value that is not a list gives no offers.
    static OfferPtr fromObject(const Json& object);
    static std::vector<OfferPtr> vectorFromArray(const Json& list);
    /// -1 when there is none.
    static int getFirstIndFromVectorById(const std::vector<OfferPtr>& list, const std::string& offerId);

    const std::vector<std::string>& packages() const { return _packages; }
    /// Looks the ids up in the catalogue as it is now.
    void setPackages(std::vector<std::string> packIds);
    /// The pack that it sells; null when it has none, or the catalogue did not know it.
    PackagePtr firstPackage() const { return purchasablePackages.empty() ? nullptr : purchasablePackages.front(); }

    /// Keeps its own `id`, `removed` and pack ids.
    void updateFromObject(const OfferData& other);
    bool mustShow(const std::string& showPointType, int showPointReachedCount, int sessionNumber) const;

    /// Null for an id that the catalogue did not know.
    PackageList purchasablePackages;
    std::vector<ShowParams> showParams;
    std::string titleId;
    std::string type;
    std::string id;
    bool removed = false;

private:
    std::vector<std::string> _packages;
};

} // namespace Match3Core::Offer

using Match3Core::Offer::OfferData;
