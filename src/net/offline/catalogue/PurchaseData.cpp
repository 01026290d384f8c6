/*
 * Converts a pack between its JSON object and its fields. Reading fills gaps with defaults, and
 * writing uses the same keys, so that a saved pack can be loaded by the same reader.
 */
#include "net/offline/catalogue/PurchaseData.h"

#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Purchase {

PurchaseData PurchaseData::fromObject(const Json& obj) {
    PurchaseData pack;
    pack.id = Fields::text(obj, "id", "");
    pack.code = Fields::text(obj, "code", "");
    pack.name = Fields::text(obj, "name", "");
    pack.type = Fields::text(obj, "type", "");
    pack.isActive = Fields::flag(obj, "isActive", false);
    pack.isDisposable = Fields::flag(obj, "isDisposable", false);
    pack.items = Fields::items(obj, "items");
    pack.paymentMethod = Fields::integer(obj, "paymentMethod", 0);
    // Neither price is given a default here, so how an absent one reads is up to Utils::Float.
    pack.price = Utils::Float(member(obj, "price"));
    pack.sort = Fields::integer(obj, "sort", 0);
    pack.finalPrice = Utils::Float(member(obj, "finalPrice"));
    pack.freeCount = Fields::amount(obj, "freeCount", 0);
    pack.result = Fields::integer(obj, "result", -1);
    pack.count = Fields::integer(obj, "count", -1);
    return pack;
}

Json PurchaseData::getObjectData() const {
    Json obj = {
        {"id", id},
        {"code", code},
        {"name", name},
        {"type", type},
        {"isActive", isActive},
        {"isDisposable", isDisposable},
        {"items", items},
        {"paymentMethod", paymentMethod},
        {"price", Fields::decimal(price)},
        {"sort", sort},
        {"finalPrice", Fields::decimal(finalPrice)},
        {"freeCount", freeCount},
    };
    // In both fields -1 stands for an absent key, so it is not written; reading the object back
    // yields -1 again.
    if (result != -1)
        obj["result"] = result;
    if (count != -1)
        obj["count"] = count;
    return obj;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Purchase
