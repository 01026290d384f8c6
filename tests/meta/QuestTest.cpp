/*
 * Plays the hidden object quests on the map: finding objects, the side panel that counts them, the
 * reward and the tutorial. A test brings an object into view by moving the camera, taps it and
 * waits until its task is marked as found, or calls the task's completion directly to skip the
 * flight. The state is then read from the panel, the quest managers and the gold. Several tests
 * launch the game again midway, because finds must last and a reward must be paid once.
 */
#include "builtin/ServerContent.h"
#include "meta/camera/CameraParallaxScroll.h"
#include "meta/map/MapManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "meta/quests/QuestsManager.h"
#include "meta/quests/QuestsPanelController.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "support/Found.h"
#include "support/ServedGameTest.h"

namespace {

class Quests : public ServedGameTest {
protected:
    static HiddenQuestManager& quests() { return manager<HiddenQuestManager>(); }
    static QuestsPanelController& panel() { return *found(MapManager::find()).hiddenQuestsPanelController; }
    // Read from the content that the server hands out, so a change of the reward does not break
    // the tests.
    static int firstReward() { return ServerContent::initial("quests")[0]["reward"][0]["count"]; }
    static std::string label(const char* name) {
        return found(found(panel().object().findChild(name)).get<Text>()).text;
    }

    /// Brings the object to the middle of the screen.
    SceneObject& lookAt(const std::string& type) {
        SceneObject& object = found(SceneObject::find("Hidden_" + type));
        auto& camera = found(Camera::main().object().getInParents<CameraParallaxScroll>());
        // Sets the camera directly instead of dragging, so no coasting or drag state gets in the
        // way of the tap that follows.
        camera.SetPosition({0, camera.GetCameraPositionForTransform(object).y});
        game.robot.wait(0.5f);
        return object;
    }

    void collect(const std::string& type) {
        game.robot.tap(lookAt(type));
        // Returns as soon as the task is marked as found, which can be before the panel has
        // closed; callers rely on that to see the map still blocked.
        game.waitUntil(type, [&type] { return found(quests().getTaskByType(type)).finded; });
    }

    void closePanel() {
        // The button toggles the panel, and the pause lets it slide out before anything is
        // measured.
        game.tap("QuestButton");
        game.robot.wait(1);
    }
};

TEST_F(Quests, ObjectsFlyIntoThePanelStayFoundAndTheLastPaysOnce) {
    game.launchToMap({.level = 14, .gold = 0});
    EXPECT_EQ(label("Count"), "3");
    collect("teapot");
    EXPECT_TRUE(game.isMapBlocked());
    EXPECT_EQ(label("Count"), "2");

    // The find must already be stored at this point: the object is gone from the map after the
    // launch, and the count goes on from 1/3.
    relaunchToMap();
    EXPECT_FALSE(SceneObject::find("Hidden_teapot"));
    EXPECT_EQ(label("Progress"), "1/3");
    collect("spoon");
    EXPECT_EQ(label("Progress"), "2/3");
    closePanel();
    // Closed, no edge of the window peeks in at the side of the map.
    EXPECT_GE(found(panel().subPanel->findChild("Window")).rect().screenRect().min.x, Screen::width());
    EXPECT_TRUE(panel().activeTaskBadge->activeSelf());
    collect("apron");
    // With nothing left to find the badge goes, rather than show a red 0.
    EXPECT_FALSE(panel().activeTaskBadge->activeSelf());
    // Time for the reward to play out. Only then is the gold compared and the map expected to be
    // free again.
    game.robot.wait(6);
    EXPECT_EQ(gold(), firstReward());
    EXPECT_FALSE(game.isMapBlocked());
    EXPECT_FALSE(panel().IsQuestButtonActive());

    // The finished quest is loaded once more and must neither pay again nor bring its button back.
    relaunchToMap();
    EXPECT_EQ(gold(), firstReward());
    EXPECT_FALSE(panel().IsQuestButtonActive());
}

TEST_F(Quests, QuittingRightAfterTheLastObjectStillPaysOnce) {
    game.launchToMap({.level = 14, .gold = 0});
    for (const char* type : {"teapot", "spoon", "apron"}) {
        // Completes the tasks without any frames in between, so the reward sequence has no time to
        // run and the gold is still 0 below.
        found(quests().getTaskByType(type)).onCompleteMove();
    }
    EXPECT_EQ(gold(), 0);
    // The first launch makes up for the reward that was missed; the second shows that it is not
    // paid twice.
    for (int run = 0; run < 2; ++run) {
        relaunchToMap();
        EXPECT_EQ(gold(), firstReward());
    }
}

TEST_F(Quests, AnObjectOfAnotherQuestDoesNotDivertTheReward) {
    game.launchToMap({.level = 29, .gold = 0});
    // The basket belongs to another quest and comes last, after the first quest is complete but
    // before its reward is paid. The reward must still be the first quest's, and the other quest
    // stays open.
    for (const char* type : {"teapot", "spoon", "apron", "basket"}) {
        found(quests().getTaskByType(type)).onCompleteMove();
    }
    game.robot.wait(6);
    EXPECT_EQ(gold(), firstReward());
    EXPECT_TRUE(found(manager<QuestsManager>().getQuestDataById(2)).isOpen());
    EXPECT_TRUE(panel().IsQuestButtonActive());
}

TEST_F(Quests, AnObjectIgnoresTapsBeforeItsLevelAfterADragAndOnABlockedMap) {
    game.launchToMap({.level = 3});
    // Nothing is checked after each attempt. The three are made in a row and the tasks are
    // examined once at the end, as a tap that was wrongly taken would leave its task found.
    game.robot.tap(lookAt("spoon"));

    const Vec2 teapot = lookAt("teapot").screenPosition();
    // Starts exactly on the object, so only the movement of the finger tells this from a tap.
    game.robot.drag(teapot, teapot + Vec2(0, 120));
    game.robot.wait(2);

    const SceneObject& blocked = lookAt("teapot");
    found(MapManager::find()).setEnabled(false);
    game.robot.tap(blocked);

    game.robot.wait(3);
    EXPECT_FALSE(found(quests().getTaskByType("spoon")).finded);
    EXPECT_FALSE(found(quests().getTaskByType("teapot")).finded);
}

TEST_F(Quests, ANewObjectIsAnnouncedAndItsTutorialHoldsTheMapUntilTheButtonIsPressed) {
    game.launchToMap({.level = 1});
    // Puts the player on the very level where the teapot becomes available, whatever the content
    // says, so that it counts as new.
    const int level = manager<GameProgressManager>().userLevel =
        found(quests().getTaskByType("teapot")).availableOnLevel;
    EXPECT_TRUE(quests().tryActivateNewQuestObject(level));
    // The second call for the same level must refuse, or the tutorial would start again on later
    // visits.
    EXPECT_FALSE(quests().tryActivateNewQuestObject(level));
    game.robot.wait(1);
    // A tap beside the button must not end the tutorial. After the button has been pressed, a
    // similar tap leaves the map free.
    game.robot.tap(Vec2(100, 300));
    EXPECT_TRUE(panel().isTutorialShowing());
    EXPECT_TRUE(game.isMapBlocked());

    game.tap("QuestButton");
    game.robot.wait(1);
    game.robot.tap(Vec2(60, 300));
    EXPECT_FALSE(game.isMapBlocked());
}

TEST_F(Quests, TheClosedWindowIsOutOfSightWhileTheButtonItsBadgeAndTheArrowOfTheTutorialAreWhole) {
    const auto within = [](const Rect& box) {
        return box.min.x >= 0 && box.max.x <= Screen::width() && box.min.y >= 0 && box.max.y <= Screen::height();
    };
    game.launchToMap({.level = 1});
    const int level = manager<GameProgressManager>().userLevel =
        found(quests().getTaskByType("teapot")).availableOnLevel;
    ASSERT_TRUE(quests().tryActivateNewQuestObject(level));
    // The narrowest and the widest screen are the extremes of the layout; a window placed for one
    // width could peek in at the other.
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        Engine::current().screenWidth = width;
        game.robot.wait(1);
        const Rect button = found(SceneObject::find("QuestButton")).rect().screenRect();
        EXPECT_TRUE(within(button)) << width;
        EXPECT_TRUE(within(panel().activeTaskBadge->rect().screenRect())) << width;
        EXPECT_GE(found(panel().subPanel->findChild("Window")).rect().screenRect().min.x, Screen::width()) << width;

        // The arrow's point goes out into the button's rim, and no further than its middle.
        float reach = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game.robot.step(1);
            // The arrow moves, so its furthest right edge over sixty frames is kept; a single
            // frame might catch it on its way back.
            reach = std::max(reach, panel().tutorial->arrow->rect().screenRect().max.x);
        }
        EXPECT_GT(reach, button.min.x) << width;
        EXPECT_LT(reach, button.center().x) << width;
    }
}

TEST_F(Quests, RecordsAreRefreshedInPlaceAndBrokenOnesAreSkipped) {
    game.launchToMap({.level = 1});
    QuestsManager& records = manager<QuestsManager>();
    const std::size_t before = records.questsData().size();
    // The first three entries are unusable: no object, an id that is no number, and tasks that are
    // no list. 91, 92 and 93 are stored, which gives before + 3.
    records.updateQuestData(Json::parse(R"([
        7, {"id": "x"}, {"id": 90, "tasks": 3},
        {"id": 91, "type": "viral"},
        {"id": 92, "type": "Hidden_Object"},
        {"id": 93, "type": "hidden_object", "episodeId": 4, "tasks": [
            {"id": 1},
            {"id": 3, "type": "pot", "status": "", "availableOnLevel": 0, "descriptionId": "d", "count": 1},
            {"id": 3, "type": "pot", "status": "", "availableOnLevel": 0, "descriptionId": "d", "count": 1},
            {"id": 2, "type": "cup", "status": "", "availableOnLevel": 0, "descriptionId": "d", "count": 1}]}])"));
    EXPECT_EQ(records.questsData().size(), before + 3);
    // Both are kept as records but do not become hidden object quests: the type has to match
    // exactly, capitals included.
    EXPECT_FALSE(quests().getQuestById(91));
    EXPECT_FALSE(quests().getQuestById(92));
    // Of the four tasks the one with only an id is dropped and the repeated id 3 counts once,
    // which leaves the pot and the cup.
    EXPECT_EQ(found(quests().getQuestById(93)).questObjects().size(), 2u);

    // An update of a known quest takes over the status of a task, but the episode and the task's
    // type keep their first values: the episode stays 4 and the cup does not become a mug.
    records.updateQuestData(Json::parse(R"({"id": 93, "episodeId": 8, "tasks": [
        {"id": 2, "type": "mug", "status": "complete", "availableOnLevel": 0, "descriptionId": "d", "count": 1}]})"));
    EXPECT_EQ(found(records.getQuestDataById(93)).episodeId, 4);
    EXPECT_TRUE(found(quests().getTaskByType("cup")).finded);
}

TEST_F(Quests, EveryTaskOfTheServerHasAnObjectThatCanBeTapped) {
    // With 149 levels won the tasks are no longer held back by the player's level, so each object
    // has to answer a tap.
    game.launchToMap({.level = 149});
    for (const auto& quest : manager<QuestsManager>().questsData()) {
        for (const auto& task : quest->tasks) {
            game.robot.tap(lookAt(task.type));
            ASSERT_TRUE(game.isMapBlocked()) << task.type << " did not open the panel";
            // Closes the panel again, since it blocks the map and the next object could not be
            // tapped, nor the next check mean anything.
            panel().ButtonAction();
            game.robot.wait(0.5f);
        }
    }
}

} // namespace
