#pragma once

#include "level/boosters/BoostersManager.h"
#include "level/hud/LevelHud.h"
#include "level/progress/LevelProgressManager.h"
#include "meta/progress/GameProgressManager.h"
#include "net/NetworkManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "support/Found.h"
#include "support/LevelTest.h"

/// A drawn level, with the HUD and the menus around it.
class LevelPlayTest : public LevelTest {
protected:
    /// As `start`, for a player who has `count` of every booster and has chosen those of `selected`.
    void startWithBoosters(const LevelPicture& picture, const std::vector<std::string>& selected = {}, int count = 2) {
        launchWithBoosters(picture, selected, count);
        openLevel();
        finishTurn();
    }

    void launchWithBoosters(const LevelPicture& picture, const std::vector<std::string>& selected, int count = 2) {
        launch(picture);
        Json records;
        for (const auto& [type, name] : BoostersInfo::BOOSTER_NAMES) {
            const Json restrictions = {{"availableInLevel", 1}, {"freeCount", 0}, {"levelTypes", Json::array()}};
            records.push_back({{"id", type}, {"type", type}, {"count", count}, {"restrictions", restrictions}});
        }
        manager<NetworkManager>().UpdateVirtualServerData({{"boosters", records}});
        manager<BoostersManager>().UpdateData(records);
        manager<GameProgressManager>().userLevel = 100;
        for (const std::string& id : selected)
            found(manager<BoostersManager>().getBoosterPackageById(id)).selectBooster();
    }

    static int owned(const std::string& booster) {
        return found(manager<BoostersManager>().getBoosterPackageById(booster)).count();
    }
    static std::string_view topMenu() { return manager<MenuManager>().topMenuId(); }
    LevelHud& hud() const { return level().hud(); }

    void press(std::string_view path) { EXPECT_TRUE(robot().tap(path)) << path; }
    void waitForMenu(std::string_view id) {
        EXPECT_TRUE(robot().waitUntil([id] { return topMenu() == id; })) << id << ", not " << topMenu();
    }

    /// Declines any offer, and waits for the last menu of the level.
    void seeEndingThrough() {
        const auto isLast = [] {
            return topMenu() == MenuType::LOOSE_MENU || topMenu() == MenuType::LEVEL_COMPLETED_MENU;
        };
        ASSERT_TRUE(robot().waitUntil([&] { return isLast() || topMenu() == MenuType::LEVEL_LOSE_MENU; })) << topMenu();
        if (!isLast())
            press("LevelLoseMenu/CloseButton");
        ASSERT_TRUE(robot().waitUntil(isLast)) << topMenu();
        robot().wait(2);
    }

    /// The results that were reported to the server.
    std::vector<int> results() const {
        std::vector<int> codes;
        for (const Json& report : session->endReports())
            codes.push_back(report.at("result"));
        return codes;
    }

    /// The statistics records of that type that wait for their upload.
    static std::vector<Json> statistics(const std::string& type) {
        manager<NetworkManager>().SaveAllDataManagers();
        const Json queued = Json::parse(dataFolder().read("statistics.json").value());
        std::vector<Json> records;
        std::copy_if(queued.begin(), queued.end(), std::back_inserter(records),
                     [&type](const Json& record) { return member(record, "t") == type; });
        return records;
    }

    /// Whether a piece, a booster button or the settings button would take a touch.
    bool takesInput() const {
        const TokenList all = board().GetAllTokens();
        return std::any_of(all.begin(), all.end(), [](const BasicToken* piece) { return piece->touchEnabled; }) ||
               Robot::findTappable("SettingsButton") || Robot::findTappable("Booster_EXTRA_MOVES5");
    }

    void playSpareMove() { play({8, 8}, {7, 8}); }
};
