#include "dev/shots/Shoot.h"
#include "platform/core/Flaws.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(Shots, ShowEverySceneAndMenuWithoutAFlaw) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("shots-" + std::to_string(getpid()));
    Flaws::take();
    EXPECT_THAT(Shots::takeAll({.folder = folder, .width = 135, .height = 240}), testing::IsEmpty());

    GameDriver game;
    game.launch();
    std::vector<std::string> names = {SceneName::PRELOADER, SceneName::MAP, SceneName::GAME};
    for (const auto& menu : manager<MenuManager>().menus) {
        names.push_back(menu.first);
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::exists(folder / (name + ".png"))) << name;
    }
    std::filesystem::remove_all(folder);
}
