#pragma once

#include "level/boosters/BoosterPackage.h"
#include "net/IResponsibleManager.h"
#include "platform/core/Object.h"

class ILevelState;
class PlayField;

namespace Match3Core::Boosters {

class Booster;

/// The player's boosters: the inventory as the server reports it, and the start of each booster that is used.
class BoostersManager final : public Object, public IResponsibleManager {
public:
    using Package = std::shared_ptr<BoosterPackage>;
    using Packages = std::vector<Package>;

    static constexpr const char* TOKEN_REMOVER = "TOKEN_REMOVER";
    static constexpr const char* EXTRA_MOVES5 = "EXTRA_MOVES5";
    static constexpr const char* FREE_SWITCH = "FREE_SWITCH";
    static constexpr const char* CATS_PAW = "CATS_PAW";
    static constexpr const char* BOMB_COOLER = "BOMB_COOLER";
    static constexpr const char* LADY_BUG = "LADY_BUG";
    static constexpr const char* FRUIT_BOMB = "FRUIT_BOMB";
    static constexpr const char* FRUIT_WHEEL = "FRUIT_WHEEL";
    static constexpr const char* EXTRA_TIME = "EXTRA_TIME";
    static constexpr const char* STRIPE_WRAPPED = "STRIPE_WRAPPED";
    static constexpr const char* LUCKY_CANDY = "LUCKY_CANDY";
    static constexpr const char* EXTRA_TIME_GIFT = "EXTRA_TIME_GIFT";
    static constexpr const char* EXTRA_MOVES_GIFT = "EXTRA_MOVES_GIFT";

    /// The token remover or the free switch waits for the player; `boosterActiveId` says which.
    static inline bool boosterIsActive;
    static inline std::string boosterActiveId;

    /// One of BoosterTypes, or empty for an unknown type.
    static std::string determineBoosterType(const std::string& type);

    BoostersManager();
    ~BoostersManager() override;

    UpdateKeys updateKeys() override;
    /// Takes the new counts of a "boosters" list.
    void UpdateData(const Json& data) { updateBoosterPackages(data); }
    /// Starts the boosters of an "activatedBoosters" value: one id, or a list of them.
    void UseActivatedBoosters(const Json& data);

    // The inventory

    /// From a list of records. A malformed one is logged and left out, and the others are added.
    void addBoosterPackage(const Json& records);
    /// A package of a type that is already owned only adds to the count.
    void addBoosterPackage(const Packages& packages);
    void removeBoosterPackages(const Packages& packages);
    void addBoster(const std::string& id, int count);

    Package getBoosterPackageById(const std::string& id) const;
    Packages getBoosterPackagesByType(const std::string& type) const;
    Packages getBoosterPackagesByBoosterType(const std::string& typeOfUse) const;
    /// Those that the player's progress has opened, less the types of `exseption`.
    Packages getAvailableBoosterPackageByBoosterType(const std::string& typeOfUse, int lid,
                                                     const std::vector<std::string>& exseption = {}) const;
    Packages getAvailableBoosterPackagesByLevelType(const std::string& typeOfUse, int levelType) const;
    /// The one that becomes available on that level, if any.
    Package getJustOpenedBoosterPackage(int levelId) const;
    std::vector<std::string> getSelectedBoostersIds() const;

    // The running level

    /// Starts the boosters that were activated before the board was ready.
    void initialize(PlayField& board, ILevelState& level);
    /// Forgets the level and drops its boosters: activations wait for the next one. A booster that still waits for
    /// the player is given back.
    void deinitialize();
    /// Asks the server to use one booster; its reply starts the effect.
    void useBooster(const std::string& id);
    void useActivatedBoosters(const std::vector<std::string>& ids);
    /// Of the boosters started in this level.
    void setEnableBoosters(bool value);
    /// Ends a booster that waits for the player, without its effect, and gives it back to the player.
    void endWaitingBoosters();
    /// Whether a booster's animation is on its way, which gives input back when it ends.
    bool isBoosterFlying() const;

private:
    void updateBoosterPackages(const Json& data);
    void UseBoosterRequest(const std::string& id);
    /// Gives the booster that was used last back to the player.
    void requestRefund();
    std::unique_ptr<Booster> getBoosterByType(const std::string& id) const;

    Packages boosterPackageList;
    std::vector<std::string> boosterInTurn;
    Ref<PlayField> playField;
    Ref<ILevelState> levelState;
    /// Those started in this level.
    std::vector<std::unique_ptr<Booster>> activatedBoosters;
};

} // namespace Match3Core::Boosters

using Match3Core::Boosters::BoostersManager;
