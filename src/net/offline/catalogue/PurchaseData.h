#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Purchase {

/// One pack of the catalogue.
class PurchaseData final : public ManagerData {
public:
    static PurchaseData fromObject(const Json& obj);
    Json getObjectData() const override;

    std::string id;
    /// What the client buys it by.
    std::string code;
    /// A list of {"type", "count"}, or null.
    Json items;
    float finalPrice = 0;
    /// Gold on top of the pack's gold.
    int freeCount = 0;
    /// A play-on pack is offered for this kind of loss, at this loss in a row; -1 on other packs.
    int result = -1;
    int count = -1;

private:
    std::string name;
    std::string type;
    bool isActive = false;
    bool isDisposable = false;
    int paymentMethod = 0;
    float price = 0;
    int sort = 0;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Purchase
