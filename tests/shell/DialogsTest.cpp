/*
 * Opens the shell's windows over the map and checks what remains when they close: the gold paid,
 * the music, the settings and whether the map takes taps again. The constructor has already
 * launched to the map with 100 gold, so the balances below are to be read against 100. Adverts
 * come from the local kit, which a test can make skip its videos or run out of them. Map music
 * starting again tells a test that an advert is over.
 */
#include "shell/ShellTest.h"

#include "platform/sdk/Kits.h"
#include "platform/sdk/LocalAdKit.h"
#include "services/economy/CurrencyManager.h"
#include "services/sound/SoundManager.h"
#include "shell/SettingsButtonManager.h"
#include "shell/menus/dialogs/RateUsMenu.h"
#include "shell/navigation/SceneLoadController.h"
#include "support/Found.h"

namespace {

class Dialogs : public ShellTest {
protected:
    Dialogs() { game.launchToMap({.level = 10, .gold = 100}); }

    // Casting to a reference throws if the kit is not the local one, so a wrong setup fails at
    // once.
    static LocalAdKit& adKit() { return dynamic_cast<LocalAdKit&>(*kits().adverts); }
    int musicStarts() { return game.machine.audio.played[SoundType::MAP_THEME]; }

    // The count is taken before the tap, since only a start after it may end the wait. The music
    // comes back even when there was no advert to show, so the test with a dry kit can use this as
    // well.
    void watchAdvert() {
        const int before = musicStarts();
        game.tap("WatchButton");
        game.waitUntil("the music to come back", [&] { return musicStarts() > before; });
    }
};

TEST_F(Dialogs, AdvertGoldIsPaidOnceAndLasts) {
    game.tap("RewardVideoBtn");
    watchAdvert();
    // A window pays for one video and closes when its gold has landed; the next one takes another window.
    game.waitForNoMenu();
    EXPECT_EQ(user().balance(), 110);
    // The kit needs time to have the next advert ready; without the wait the second window could
    // open with nothing to play.
    game.waitUntil(
        "another advert", [] { return adKit().isReady(AdKit::Format::Rewarded, ""); }, 60);
    game.tap("RewardVideoBtn");
    // The second video is skipped, and its 10 gold is expected all the same.
    adKit().videosAreSkipped = true;
    watchAdvert();
    game.tap("RewardedAdMenu/CloseButton");
    game.waitForNoMenu();
    EXPECT_EQ(user().balance(), 120) << "closing in mid-flight ends on the whole reward";
    EXPECT_EQ(CurrencyManager::instance().userGold(), 120);

    // A new launch reads the saved player, so the gold has to have been stored and not just shown.
    game.launch();
    game.waitForStartScreen();
    EXPECT_EQ(user().balance(), 120);
}

TEST_F(Dialogs, WithoutAnAdvertTheMusicGoesOnAndNothingIsPaid) {
    game.tap("RewardVideoBtn");
    // Runs out after the window has opened, so the watch button is there but has no advert behind
    // it.
    adKit().runDry();
    watchAdvert();
    game.tap("RewardedAdMenu/CloseButton");
    game.waitForNoMenu();
    EXPECT_EQ(user().balance(), 100);
}

TEST_F(Dialogs, RateUsIsAskedAgainOnlyAfterAnOpenAnswer) {
    const struct {
        const char* first;
        const char* second;
        // Two equal answers settle the matter and two different ones leave it open.
        bool forGood;
    } answers[] = {{"YesButton", "YesButton", true},
                   {"YesButton", "NoButton", false},
                   {"NoButton", "YesButton", false},
                   {"NoButton", "NoButton", true}};
    for (const auto& answer : answers) {
        // Removes the stored answer, so that each row starts like a first asking.
        settingsStore().remove(RateUsMenu::ANSWERED_KEY);
        ui().TryShowRateUsMenu();
        game.tap(answer.first);
        game.tap(answer.second);
        game.waitForNoMenu();

        ui().TryShowRateUsMenu();
        EXPECT_EQ(menus().menuIsShowed(), !answer.forGood) << answer.first << ' ' << answer.second;
        // Closes the question if it came up again, so that the next row starts on a bare map.
        game.settleOnMap();
    }
    EXPECT_TRUE(game.machine.device.openedUrls.empty()) << "no address is set";
}

TEST_F(Dialogs, TheWaitingOverlayUndimsOnlyAnEmptyScreen) {
    for (const bool menuBeneath : {false, true}) {
        if (menuBeneath) {
            menus().AddMenu(MenuType::RATE_US_MENU, ShowPriority::Low);
        }
        // Told to close right after it was added, before it has had time to appear fully. It must
        // still go away completely.
        found(menus().AddMenu(MenuType::LONG_RESPONSE_ALERT, ShowPriority::Low, {}, {}, {}, true))
            .StartCloseAnimation();
        game.robot.wait(1);
        EXPECT_FALSE(SceneObject::find("LongResponseAlert"));
        // Over an empty screen the map has to be tappable again. With a menu beneath, the settings
        // button must stay out of reach.
        EXPECT_EQ(Robot::findTappable("SettingsButton") == nullptr, menuBeneath);
    }
}

TEST_F(Dialogs, TheSceneCoverSwallowsTapsOnlyWhileItIsWanted) {
    SceneLoadController& cover = *menus().SceneLoadingMenu;
    int loads = 0;
    cover.Hide();
    // Shown directly after being hidden: the later call wins, and its callback runs once.
    cover.Show(unowned<>([&] { ++loads; }));
    game.robot.wait(1);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Robot::findTappable("SettingsButton"));
    cover.Hide();
    game.tap("SettingsButton");

    // The cover is still up when the preloader loads, and the start screen has to come through it.
    cover.Show({});
    GameSceneManager::LoadPreloader();
    game.waitForStartScreen();
}

TEST_F(Dialogs, TheSettingsPanelSwitchesSoundAndFoldsAway) {
    const auto& settings = found(found(SceneObject::find("SettingsButton")).get<SettingsButtonManager>());
    game.tap("SettingsButton");
    game.robot.wait(1);
    game.tap("MusicButton");
    EXPECT_FALSE(SoundManager::instance().musicOn());
    // One switch must not move the other: the music is marked as off while the sounds stay on.
    EXPECT_TRUE(settings.musicOffImg->activeSelf());
    EXPECT_FALSE(settings.soundsOffImg->activeSelf());
    EXPECT_TRUE(settings.menuIsOpen());

    // A tap near the right edge, away from the panel, folds it.
    game.robot.tap(Vec2(Screen::width() - 2, 400));
    EXPECT_FALSE(settings.menuIsOpen());
    game.tap("SettingsButton");
    // Even a call that lifts the block folds the open panel.
    menus().SetBlockEnabled(false);
    EXPECT_FALSE(settings.menuIsOpen());
}

} // namespace
