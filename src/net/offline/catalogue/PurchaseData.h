#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Purchase {

/// The names of the play-on packs: the kind of loss, then its number in the row of losses.
/// The offer is picked by a pack's `result` and `count`, not by these.
namespace PurchaseDataConst {
constexpr const char* TYPE_END_MOVES_1 = "2552_1";
constexpr const char* TYPE_END_MOVES_2 = "2552_2";
constexpr const char* TYPE_END_MOVES_3 = "2552_3";
constexpr const char* TYPE_END_BOMB_1 = "4513_1";
constexpr const char* TYPE_END_BOMB_2 = "4513_2";
constexpr const char* TYPE_END_BOMB_3 = "4513_3";
constexpr const char* TYPE_END_TIME_1 = "456_1";
constexpr const char* TYPE_END_TIME_2 = "456_2";
constexpr const char* TYPE_END_TIME_3 = "456_3";
} // namespace PurchaseDataConst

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
