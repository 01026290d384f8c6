/*
 * Plays the map scene from the outside. A typical test launches the game on stored progress, acts
 * through taps, drags or a reported win, and reads the outcome from the level buttons, the avatar,
 * the camera and the top menu. A win goes to the server before the map is loaded again, so the map
 * has to catch up on screen with progress that is already known. The comics tests open their menu
 * straight through MenuManager and mostly count endings with a callback. Level numbers passed to
 * the helpers start at 1, while ids in the managers and in JSON start at 0.
 */
#include "meta/MapTest.h"

#include "builtin/BuiltInServer.h"
#include "level/boosters/AvailableBoosterMenu.h"
#include "meta/comics/ComicsManager.h"
#include "meta/comics/ComicsMenu.h"
#include "net/SyncManager.h"
#include "platform/core/Flaws.h"
#include "platform/core/Strings.h"
#include "platform/io/Resources.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "support/Found.h"

using namespace std::chrono_literals;

namespace {

TEST_F(MapTest, AFirstWinShowsItsStarsWalksOnAndOpensTheNextLevel) {
    game.launchToMap({.level = 3});
    win(4, 2);
    // Only two frames have run since the map was loaded, so these checks see the state before the
    // walk: the stars are on, but the avatar and button 5 have not moved on yet.
    EXPECT_EQ(starsOn(4), 2);
    EXPECT_TRUE(avatarIsAt(4));
    EXPECT_FALSE(button(5).levelIsOpen);

    // The expectation sits inside the polled condition, so the map has to be blocked at every poll
    // from the win until the start menu is up, not just at the end.
    game.waitUntil("the start menu", [this] {
        EXPECT_TRUE(map().isBlocked());
        return !game.topMenu().empty();
    });
    expectStartMenuOf(5);
    EXPECT_TRUE(avatarIsAt(5));
    EXPECT_TRUE(button(5).levelIsOpen && button(5).activated());
    EXPECT_FALSE(button(4).activated());

    // The request to play on is spent.
    game.settleOnMap();
    // Entering the map again without a new win must open nothing; a request that was still set
    // would bring the start menu back on every entry.
    reenterMap();
    EXPECT_EQ(game.topMenu(), "");
    EXPECT_FALSE(map().isBlocked());
}

TEST_F(MapTest, ANewPlayerMeetsTheStoryAfterTheFirstLevel) {
    game.launch();
    game.passStartScreen();
    // JustReturn leaves playNextLevel alone, so the start menu expected after the comics does not
    // depend on the player having asked to play on.
    win(1, 1, JustReturn);
    skipComics();
    expectStartMenuOf(1);
}

TEST_F(MapTest, AWinIsStillPlayedWhenAnUploadHasReplacedTheProgress) {
    game.launchToMap({.level = 0});
    reportWin(1, 1);
    // While this flag is set, UpdateData takes the record as a replacement of the whole state
    // rather than as news to hold back for the map. It is static, so it is put back before the map
    // is loaded.
    SyncManager::updateAfterSync = true;
    // The keys count from 0: "0" is button 1 with its star, "1" is button 2, already unlocked. The
    // replacement thus contains the win, and the map must still open button 2 as a visible step.
    progress().UpdateData(Json::parse(R"({"0": {"score": 1, "stars": 1, "unlocked": true},
                                          "1": {"score": 0, "stars": 0, "unlocked": true}})"));
    SyncManager::updateAfterSync = false;
    reenterMap();
    EXPECT_FALSE(button(2).levelIsOpen);

    game.settleOnMap();
    EXPECT_TRUE(button(2).levelIsOpen && avatarIsAt(2));
}

TEST_F(MapTest, ImprovingAnOldLevelChangesOnlyItsStars) {
    // Twenty levels are won with one star each, so the player stands on button 21, whose id is 20.
    // Winning level 3 again must not move that.
    game.launchToMap({.level = 20, .stars = 1});
    win(3, 3, JustReturn);
    game.settleOnMap();

    EXPECT_EQ(starsOn(3), 3);
    EXPECT_EQ(found(progress().getShortLevelData(2)).stars, 3);
    EXPECT_EQ(progress().userLevel, 20);
    EXPECT_TRUE(button(4).levelIsOpen);
    // The stars end the glow; the avatar stays with the player's level.
    EXPECT_TRUE(avatarIsAt(21));
    EXPECT_FALSE(button(21).activated() || button(3).activated());
}

TEST_F(MapTest, ANewBoosterIsAnnouncedBeforeItsLevel) {
    game.launchToMap({.level = 5});
    // The win asks for level 7, but the booster menu comes first; the start menu appears only
    // after its button is pressed.
    win(6, 1);
    game.waitForMenu(MenuType::AVAILABLE_BOOSTER_MENU);
    // Level 7 brings the token remover: its picture and what it does, between the title and the button.
    const auto& menu = dynamic_cast<const AvailableBoosterMenu&>(
        found(manager<MenuManager>().GetMenu(MenuType::AVAILABLE_BOOSTER_MENU)));
    EXPECT_EQ(menu.boosterIcon->sprite.name(), "lolliPopIcon_");
    std::vector<std::string> texts;
    for (const Text* text : menu.object().getAllInChildren<Text>())
        texts.push_back(text->text);
    // ElementsAre fixes both the number and the order of the texts, so an extra or swapped text
    // fails as well.
    EXPECT_THAT(texts,
                testing::ElementsAre(localized("availableBoosterTitle"), localized("tokenRemoverPackDescription"),
                                     localized("availableBoosterButton")));
    game.tap("AvailableBoosterMenu/PlayOnButton");
    expectStartMenuOf(7);
}

TEST_F(MapTest, TheQuestTutorialTakesThePlaceOfTheNextLevel) {
    game.launchToMap({.level = 1});
    win(2, 1);
    // The wait is long enough for a start menu to have come up if one were on its way. The request
    // is spent although no level was opened, so it cannot fire later.
    game.robot.wait(10);
    EXPECT_EQ(game.topMenu(), "");
    EXPECT_TRUE(map().isBlocked());
    EXPECT_FALSE(manager<UIManager>().playNextLevel);
}

TEST_F(MapTest, ALockedNextLevelLeavesTheMapUsable) {
    game.launchToMap({.level = 3});
    manager<UIManager>().playNextLevel = true;
    // Id 9 is button 10, far beyond button 4 where this player stands. The request is set by hand
    // because no win could lead there.
    manager<UIManager>().nextLevelId = 9;
    reenterMap();
    EXPECT_EQ(game.topMenu(), "");
    EXPECT_FALSE(map().isBlocked());
}

TEST_F(MapTest, TheMapFollowsADragCoastsOnAndOpensNoLevel) {
    game.launchToMap({.level = 20});
    const Vec2 grip = button(21).object().screenPosition();
    const float start = cameraY();

    game.robot.press(grip);
    game.robot.press(grip + Vec2(0, 160));
    // A finger that moves 160 down the screen lowers the camera by 2, which makes 80 screen units
    // to one unit of the map.
    EXPECT_NEAR(cameraY(), start - 2, 1e-3);
    EXPECT_NEAR(button(21).object().screenPosition().y, grip.y + 160, 4);
    // The finger returns to the button where it came down. Judged by its end points alone this
    // would be a tap, so the press must remember that it has become a drag.
    game.robot.press(grip);
    game.robot.release(grip);
    game.robot.wait(2);
    EXPECT_EQ(game.topMenu(), "");

    const float before = cameraY();
    game.robot.drag({360, 900}, {360, 420});
    game.robot.wait(2);
    // The drag covers 480 screen units, which is 480 / 80 = 6 on the map. The further 3 can only
    // come from coasting after the release.
    EXPECT_GT(cameraY(), before + 6 + 3);
    // The sky passes slower than the map, and the camera keeps its distance from the leaning map.
    const auto& scroll = found(Camera::main().object().get<CameraParallaxScroll>());
    EXPECT_NEAR(scroll.background->localPosition().y, -CameraParallaxScroll::BACKGROUND_SPEED * cameraY(), 1e-3);
    EXPECT_NEAR(Camera::main().object().position().z, cameraY() * scroll.parallaxFactor - scroll.cameraDistance, 1e-3);

    game.tap("HomeButton");
    // Episodes hold 15 levels, so the sixth button of Episode1 is level 15 + 6 = 21.
    game.tap("Episode1/6");
    expectStartMenuOf(21);
    const float behindMenu = cameraY();
    // With a menu open the map must not move at all, hence the exact comparison.
    game.robot.drag({10, 900}, {10, 420});
    EXPECT_EQ(cameraY(), behindMenu);
}

TEST_F(MapTest, ADragThatBeginsOnTheHudMovesTheMapAndPressesNothing) {
    game.launchToMap({.level = 20});
    const Vec2 advert = Robot::middleOf(found(SceneObject::find("RewardVideoBtn")));
    const float start = cameraY();

    game.robot.press(advert);
    game.robot.press(advert + Vec2(0, 160));
    EXPECT_NEAR(cameraY(), start - 2, 1e-3);
    game.robot.press(advert);
    game.robot.release(advert);
    game.robot.wait(2);
    EXPECT_EQ(game.topMenu(), "");

    // A plain tap on the same point does open the menu, which shows that the drag above was
    // ignored because it was a drag and not because the button was dead.
    game.robot.tap(advert);
    game.waitForMenu(MenuType::REWARDED_ADD_MENU);
}

TEST_F(MapTest, TheCameraSpringsBackAndReachesEveryButton) {
    game.launchToMap({.level = 0});
    const auto& scroll = found(Camera::main().object().get<CameraParallaxScroll>());
    // A long pull down from the lowest levels takes the camera below minY, which is a limit to
    // spring back to and not a hard stop.
    game.robot.drag({360, 100}, {360, 1000});
    EXPECT_LT(cameraY(), scroll.minY - 1);
    // A finger that rests on the HUD holds the map where it is.
    const Vec2 onHud = found(found(SceneObject::find("Lives")).findChild("Back")).screenPosition();
    game.robot.press(onHud);
    const float held = cameraY();
    game.robot.wait(1);
    EXPECT_EQ(cameraY(), held);
    game.robot.release(onHud);
    // Each frame it closes 1/60 of the way: after a second it is on its way still, a few later it is there.
    game.robot.wait(1);
    EXPECT_LT(cameraY(), scroll.minY - 0.5f);
    EXPECT_GT(cameraY(), held + 0.5f);
    // At sixty frames a second (59/60)^60, about 0.36, of the distance is left after one second,
    // and about 0.002 after six. That is why the halfway checks come after the first wait and the
    // final one after this.
    game.robot.wait(5);
    EXPECT_NEAR(cameraY(), scroll.minY, 0.01);

    for (int level = 1; level <= 150; ++level) {
        // Also proves that the lookup by id and the number on the button agree, since the helper
        // asks for id level - 1.
        ASSERT_EQ(button(level).levelNumber, level);
        const float y = scroll.GetCameraPositionForTransform(button(level).object()).y;
        EXPECT_TRUE(y >= scroll.minY && y <= scroll.maxY) << level;
    }
    game.tap("Episode0/2");
    EXPECT_EQ(game.topMenu(), "") << "a closed level opened";
}

TEST_F(MapTest, TheLifeCountdownGivesALifeAtZero) {
    game.launchToMap({.level = 3, .lives = 3});
    // Moves the clock to exactly 3 seconds before the next life. Half a second later 2.5 seconds
    // remain, shown rounded down as 0:02.
    game.machine.clock.time += manager<UserDataManager>().lifeAddTime() - wallClock().now() - 3s;
    game.robot.wait(0.5f);
    EXPECT_EQ(game.text("LivesTime"), "0:02");

    // The life arrives 2.5 seconds into this wait, and the next countdown has then run for about
    // 1.5 seconds. Only the first four characters are compared, so a second more or less does not
    // matter.
    game.robot.wait(4);
    EXPECT_EQ(game.text("LivesCount"), "4");
    EXPECT_EQ(game.text("LivesTime").substr(0, 4), "29:5");
}

TEST_F(MapTest, TheLastLevelEndsTheStoryOnAUsableMap) {
    game.launchToMap({.level = 149});
    // This asks for id 150, which no button has, as the ids end at 149. The map must come out of
    // it usable all the same.
    win(150, 3);
    skipComics();
    game.tap("EpisodeCompleteMenu/ContinueButton");
    game.tap("Episode9/15");
    expectStartMenuOf(150);

    restart();
    game.settleOnMap();
    // The avatar rests on the last button after a new launch too, instead of looking for a level
    // 151.
    EXPECT_TRUE(avatarIsAt(150));
}

TEST_F(MapTest, EveryComicsPlaysToItsEndWithItsTextsAndCharacters) {
    game.launchToMap({.level = 3});
    // Drops whatever was recorded up to here, so that the check at the end covers the comics
    // alone.
    Flaws::take();
    for (int episode = 0; episode < 10; ++episode) {
        for (const char* type : {ComicsType::INTRO, ComicsType::FINAL}) {
            int endings = 0;
            std::set<std::string> lines;
            manager<MenuManager>().AddMenu(MenuType::COMICS_MENU, ShowPriority::High,
                                           ComicsMenuParams(episode, type, unowned<>([&] { ++endings; })));
            // Presses Next until it can no longer be tapped within 1.5 seconds, which is how the
            // loop notices the end. A set holds the lines, so a comics that repeats one text does
            // not reach three.
            while (game.robot.tap("ComicsMenu/NextButton", 1.5f)) {
                lines.insert(game.text("Speech"));
                Robot::drawNowhere();
            }
            EXPECT_EQ(endings, 1) << type << episode;
            EXPECT_GE(lines.size(), 3u) << type << episode;
        }
    }
    EXPECT_EQ(Flaws::take(), std::set<std::string>());
}

TEST_F(MapTest, ComicsSurviveAnInterruptionAndAMissingScript) {
    game.launchToMap({.level = 3});
    auto& menus = manager<MenuManager>();
    int endings = 0;
    const OnComplete count = unowned<>([&] { ++endings; });

    // Episode 77 has no script. The callback must still come, within two frames, because whoever
    // opened the comics waits for it.
    menus.AddMenu(MenuType::COMICS_MENU, ShowPriority::High, ComicsMenuParams(77, ComicsType::FINAL, count));
    game.robot.step(2);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(map().isBlocked());

    menus.AddMenu(MenuType::COMICS_MENU, ShowPriority::High, ComicsMenuParams(0, ComicsType::INTRO, count));
    game.tap("ComicsMenu/NextButton");
    const std::string line = game.text("Speech");
    manager<UIManager>().ShowGoldStoreMenu();
    game.tap("GoldStoreMenu/CloseButton");
    game.waitUntil("the same line", [&] { return game.text("Speech") == line; });
    // Coming back from the store shows the same line with two characters; building the scene anew
    // on top of the old one would leave four.
    EXPECT_EQ(found(SceneObject::find("ComicsMenu")).getAllInChildren<ComicsCharacterController>().size(), 2u);
    skipComics();
    // One ending from the absent script and one from the skip: the interruption itself must not
    // count as an end.
    EXPECT_EQ(endings, 2);
}

TEST_F(MapTest, ComicsSkipAtOnceAndTakeOnlyPressesThatBeginOnALiveControl) {
    game.launchToMap({.level = 3});
    auto& menus = manager<MenuManager>();
    // Taken once and used through all four openings, so the test relies on the menu object staying
    // the same while it opens and closes.
    const auto& comics = dynamic_cast<const ComicsMenu&>(found(menus.GetMenu(MenuType::COMICS_MENU)));
    int endings = 0;
    const auto open = [&] {
        menus.AddMenu(MenuType::COMICS_MENU, ShowPriority::High,
                      ComicsMenuParams(0, ComicsType::INTRO, unowned<>([&] { ++endings; })));
    };
    const std::string first = localized("comicsIntro0_1");
    // Gives an empty string while the bubble is absent or hidden, so it can be polled before the
    // first line is there.
    const auto speech = [this] {
        const SceneObject* bubble = SceneObject::find("Speech");
        return bubble && bubble->activeInHierarchy() ? game.text("Speech") : "";
    };
    const auto firstLineShows = [&] { return game.robot.waitUntil([&] { return speech() == first; }, 3); };
    // Next's reach covers the screen.
    const Vec2 middle = Screen::size() / 2.f;

    // Skip takes a press as soon as it comes into sight, before any line.
    open();
    const auto skipInSight = [&] { return Rect{{}, Screen::size()}.contains(Robot::middleOf(comics.skip->object())); };
    ASSERT_TRUE(game.robot.waitUntil(skipInSight, 1));
    game.robot.tap(comics.skip->object());
    // Stops at the end of the comics or at the first line, whichever is sooner; the next check
    // tells which of the two it was.
    ASSERT_TRUE(game.robot.waitUntil([&] { return endings == 1 || !speech().empty(); }, 3));
    EXPECT_EQ(speech(), "") << "a Skip in sight waited for the first line";
    game.waitUntil("the comics to end", [&] { return endings == 1; });

    // Next waits a moment after the first line: a tap so soon after it appeared is not taken,
    open();
    ASSERT_TRUE(firstLineShows());
    game.robot.wait(0.1f);
    game.robot.tap(middle);
    game.robot.wait(0.5f);
    EXPECT_EQ(speech(), first);
    game.robot.tap(middle);
    EXPECT_EQ(speech(), localized("comicsIntro0_2"));
    // Measured while the button is at rest, because the last case needs the point before the menu
    // is open.
    const Vec2 skipAtRest = Robot::middleOf(comics.skip->object());
    game.robot.tap(skipAtRest);
    game.waitUntil("the comics to end", [&] { return endings == 2; });

    // nor a press that began then and is let go once Next is live.
    open();
    ASSERT_TRUE(firstLineShows());
    game.robot.press(middle);
    game.robot.wait(0.6f);
    game.robot.release(middle);
    game.robot.wait(0.5f);
    EXPECT_EQ(speech(), first);
    game.robot.tap(skipAtRest);
    game.waitUntil("the comics to end", [&] { return endings == 3; });

    // A finger that came down on the map where Skip comes to rest, and is let go once both controls are live.
    game.robot.press(skipAtRest);
    open();
    ASSERT_TRUE(firstLineShows());
    game.robot.wait(0.6f);
    // Makes sure Skip really lies under the finger at the release; otherwise the checks below
    // would pass without testing anything.
    ASSERT_LT(glm::distance(Robot::middleOf(comics.skip->object()), skipAtRest), 1.f);
    game.robot.release(skipAtRest);
    game.robot.wait(0.5f);
    EXPECT_EQ(speech(), first);
    EXPECT_EQ(endings, 3);
    skipComics();
}

TEST_F(MapTest, ABrokenTutorialCostsNoProgress) {
    game.useServer([](const HttpRequest& request) {
        HttpResponse response = BuiltInServer()(request);
        // Renames one key in the replies of the built-in server, so the tutorial data lacks a
        // field while the progress in the same session is intact.
        response.body = Strings::replaceAll(response.body, "desriptionInd", "somethingElse");
        return response;
    });
    game.launchToMap({.level = 20});
    EXPECT_TRUE(avatarIsAt(21) && button(21).levelIsOpen);
}

TEST_F(MapTest, WithThreeCharactersOnlyTheSpeakerIsInFront) {
    game.launchToMap({.level = 3});
    Json script = Json::parse(Resources::text(ComicsManager::SCRIPT).value());
    // A reference into the script, so the edits below are part of the dump, and the loop further
    // down reads the very lines that are played.
    Json& comics = script["intro"][0];
    comics["charPosition"].push_back({{"position", 0}, {"charId", 2}});
    comics["dialogs"][2]["characterId"] = 2;
    manager<ComicsManager>().initComicsProperties(script.dump());
    manager<MenuManager>().AddMenu(MenuType::COMICS_MENU, ShowPriority::High, ComicsMenuParams(0, ComicsType::INTRO));

    for (const Json& line : comics["dialogs"]) {
        // Gives the line time to settle, as colour and position are checked against their final
        // values: full brightness for the speaker only, and everyone at their default place.
        game.robot.wait(2.5f);
        const auto characters = found(SceneObject::find("ComicsMenu")).getAllInChildren<ComicsCharacterController>();
        ASSERT_EQ(characters.size(), 3u);
        for (const ComicsCharacterController* each : characters) {
            EXPECT_EQ(each->mainColor().r > 0.99f, line["characterId"] == each->id) << line << each->id;
            EXPECT_NEAR(each->object().position().x, each->defaultPosition.x, 0.01f) << line << each->id;
        }
        game.tap("ComicsMenu/NextButton");
    }
    game.waitForNoMenu();
}

} // namespace
