/*
 * Checks how a BoostersManager keeps its packages when new data arrives, and which of them it
 * offers for a level. The fixture loads three packages from JSON; the tests select, update and
 * query them directly, with no level running. The offers also depend on the player's level, so
 * that test registers a progress manager first.
 */
#include "level/boosters/BoostersManager.h"

#include "meta/progress/GameProgressManager.h"
#include "shell/Managers.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace {

using Ids = std::vector<std::string>;

Ids idsOf(const BoostersManager::Packages& packages) {
    Ids ids;
    for (const auto& package : packages)
        ids.push_back(package->id);
    return ids;
}

class BoosterInventory : public EngineTest {
protected:
    // One count is a string and one package has no restrictions, so loading has to cope with both.
    BoosterInventory() {
        boosters.addBoosterPackage(Json::parse(R"([
            {"id": "bug", "type": "LADY_BUG", "count": 2, "restrictions": {"availableInLevel": 3, "levelTypes": [4]}},
            {"id": "bomb", "type": "FRUIT_BOMB", "count": "1", "restrictions": {"availableInLevel": 6, "levelTypes": []}},
            {"id": "switch", "type": "FREE_SWITCH", "count": 1}])"));
    }

    BoostersManager boosters;
};

TEST_F(BoosterInventory, AReplyUpdatesMergesAndRemovesPackages) {
    found(boosters.getBoosterPackageById("bomb")).selectBooster();
    found(boosters.getBoosterPackageById("bug")).selectBooster();
    // A count of 0 ends the bomb's selection, and a second LADY_BUG package is merged into the one
    // already held: 2 + 3 = 5 under the old id.
    boosters.UpdateData(Json::parse(R"([
        {"id": "bomb", "type": "FRUIT_BOMB", "count": 0},
        {"id": "more bugs", "type": "LADY_BUG", "count": 3},
        {"id": "switch", "type": "FREE_SWITCH", "count": 1, "removed": true}])"));

    EXPECT_EQ(boosters.getSelectedBoostersIds(), Ids{"bug"});
    EXPECT_EQ(found(boosters.getBoosterPackageById("bug")).count(), 5);
    EXPECT_FALSE(boosters.getBoosterPackageById("more bugs"));
    EXPECT_FALSE(boosters.getBoosterPackageById("switch"));
}

TEST_F(BoosterInventory, OffersWhatThePlayerHasReachedAndTheLevelTypeAllows) {
    const auto progress = std::make_shared<GameProgressManager>();
    Managers::instance().SetManager(ManagerType::GAME_PROGRESS_MANAGER, progress);
    progress->userLevel = 4;
    EXPECT_EQ(idsOf(boosters.getAvailableBoosterPackageByBoosterType(BoosterTypes::OUTGAME, 0)), Ids{"bug"});

    // The bomb's 6 is reached at userLevel 5, one below the number in its restrictions.
    progress->userLevel = 5;
    EXPECT_EQ(found(boosters.getJustOpenedBoosterPackage(5)).id, "bomb");
    EXPECT_EQ(idsOf(boosters.getAvailableBoosterPackageByBoosterType(BoosterTypes::OUTGAME, 0, {"FRUIT_BOMB"})),
              Ids{"bug"});
    // levelTypes names the types a package is kept out of: the bug's [4] bars it from type 4 but
    // not from 3, and an empty list bars nothing.
    EXPECT_EQ(idsOf(boosters.getAvailableBoosterPackagesByLevelType(BoosterTypes::OUTGAME, 4)), Ids{"bomb"});
    EXPECT_EQ(idsOf(boosters.getAvailableBoosterPackagesByLevelType(BoosterTypes::OUTGAME, 3)), (Ids{"bug", "bomb"}));
}

} // namespace
