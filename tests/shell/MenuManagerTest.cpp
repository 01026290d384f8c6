/*
 * Drives a MenuManager over four bare windows and checks which window is on the screen, whether
 * the shade behind it takes taps, and what is broadcast through EventManager::BlockMap. The
 * fixture fills the manager by hand and names the window objects after their menu ids, so
 * visible() can be compared with ids directly. Tests queue menus with AddMenu(), let the robot run
 * the animations and use close() to make room for the next one in the queue. The last tests leave
 * these windows aside and press the back key, which brings up a dialog that asks before the game
 * quits.
 */
#include "shell/menus/MenuManager.h"
#include "level/boosters/BoostersManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "shell/EventManager.h"
#include "shell/menus/dialogs/AlertMenu.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace {

constexpr auto Low = ShowPriority::Low;
constexpr auto High = ShowPriority::High;

class MenuManagerTest : public EngineTest {
protected:
    MenuManagerTest() {
        Assembly assembly;
        SceneObject& canvas = SceneObject::create("Canvas");
        menus = canvas.add<MenuManager>();
        menus->background = addShade(canvas, "Dimming", Color());
        for (const char* id : {"a", "b", "c", MenuType::COMICS_MENU}) {
            SceneObject& window = canvas.addChild(id);
            menus->menus[id] = window.add<StandartMenu>();
            // Starts hidden, so visible() stays empty until AddMenu() opens a window.
            window.setActive(false);
        }
        EventManager::BlockMap.add(unowned<bool>([this](bool value) { blocked = value; }));
    }

    void close(const char* id) {
        found(menus->GetMenu(id)).StartCloseAnimation();
        // Gives the closing animation time to end and the next waiting window time to open, so
        // callers can check the screen at once.
        robot.wait(1);
    }

    /// The ids of the windows on the screen.
    std::string visible() const {
        // The names run together without a separator: two open windows "a" and "b" would give
        // "ab". A match with one id therefore also proves that no other window is open.
        std::string ids;
        for (const StandartMenu* menu : menus->object().getAllInChildren<StandartMenu>()) {
            ids += menu->object().name;
        }
        return ids;
    }

    bool dimmed() const { return menus->background->raycastTarget; }

    void expectScreenFree() const {
        EXPECT_EQ(visible(), "");
        EXPECT_FALSE(menus->menuIsShowed());
        EXPECT_FALSE(dimmed());
        EXPECT_FALSE(blocked);
    }

    Ref<MenuManager> menus;
    bool blocked = false;
};

TEST_F(MenuManagerTest, LowMenusWaitAndHighOnesCutIn) {
    std::string calls;
    menus->AddMenu("a", Low, {}, unowned<>([&] { calls += "shown "; }), unowned<>([&] { calls += "closed"; }));
    menus->AddMenu("b", Low);
    // c is added last, but as High it covers a, which had begun to open, and passes b, which still
    // waits. After c, the Low ones follow in the order they were added.
    menus->AddMenu("c", High);
    robot.wait(1);
    EXPECT_EQ(visible(), "c");
    EXPECT_EQ(calls, "") << "a menu that was covered while it grew has not been shown";

    close("c");
    EXPECT_EQ(visible(), "a");
    EXPECT_TRUE(blocked && dimmed());
    close("a");
    EXPECT_EQ(visible(), "b");
    EXPECT_EQ(calls, "shown closed");
    close("b");
    expectScreenFree();
}

TEST_F(MenuManagerTest, AMenuIsNeverListedTwice) {
    for (const char* id : {"a", "a", "b", "b", "c"}) {
        menus->AddMenu(id, Low);
    }
    // c already waits as Low behind a and b. Adding it again as High moves it to the front instead
    // of listing it twice, so the order becomes c, a, b.
    menus->AddMenu("c", High);
    for (const char* id : {"c", "a", "b"}) {
        EXPECT_EQ(visible(), id);
        close(id);
    }
    expectScreenFree();
}

TEST_F(MenuManagerTest, AMenuCanBeOpenedAgainWhileOrAsItCloses) {
    int closes = 0;
    found(menus->AddMenu("a", Low, {}, {}, unowned<>([&] { ++closes; }))).StartCloseAnimation();
    // The second opening is asked for while the first window is still closing. Its own close
    // callback asks for a third, which has no callback, so the chain ends there and the second
    // close() below frees the screen.
    menus->AddMenu("a", Low, {}, {}, unowned<>([&] { menus->AddMenu("a", Low); }));
    robot.wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(visible(), "a");

    close("a");
    EXPECT_EQ(visible(), "a");
    close("a");
    expectScreenFree();
}

TEST_F(MenuManagerTest, AMenuThatClosesUnderAnotherStaysClosed) {
    // Runs both orders: first the covered a starts to close before b, then the covering b starts
    // before a.
    for (const bool coverClosesFirst : {false, true}) {
        menus->AddMenu("a", Low);
        menus->AddMenu("b", High);
        found(menus->GetMenu(coverClosesFirst ? "b" : "a")).StartCloseAnimation();
        // Five steps put the second close shortly after the first, so the two closings can
        // overlap.
        robot.step(5);
        close(coverClosesFirst ? "a" : "b");
        expectScreenFree();
    }
}

TEST_F(MenuManagerTest, SomeMenusDoNotDimOrBlock) {
    menus->AddMenu(MenuType::COMICS_MENU, High);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(dimmed());
    close(MenuType::COMICS_MENU);

    // With the last argument true the window is on the screen, yet it neither blocks nor counts in
    // menuIsShowed().
    menus->AddMenu("a", Low, {}, {}, {}, true);
    EXPECT_EQ(visible(), "a");
    EXPECT_FALSE(blocked || menus->menuIsShowed());
}

TEST_F(MenuManagerTest, AWaitingBoosterKeepsTheScreenBlocked) {
    menus->AddMenu("a", Low);
    BoostersManager::boosterIsActive = true;
    close("a");
    EXPECT_TRUE(blocked);
}

TEST_F(MenuManagerTest, AnUnknownIdOrAWrongRecordOpensNothing) {
    SceneObject& window = menus->object().addChild("alert");
    window.setActive(false);
    // An AlertMenu is registered under a valid id, but the AddMenu() below passes no parameters
    // for it. That call has to fail with a log entry, while TEST_MENU fails because the fixture
    // registers no window for it.
    menus->menus["alert"] = window.add<AlertMenu>();

    const Log::Capture log;
    EXPECT_FALSE(menus->AddMenu(MenuType::TEST_MENU, Low));
    EXPECT_FALSE(menus->AddMenu("alert", Low));
    EXPECT_TRUE(log.contains("wrong parameter record"));
    expectScreenFree();
}

TEST_F(MenuManagerTest, TheBackKeyAsksBeforeItQuits) {
    robot.hitKey(Key::Back);
    // The tap has to be asserted: without a dialog, the check that no quit was requested would
    // pass for nothing.
    ASSERT_TRUE(robot.tap("DialogNo"));
    robot.wait(1);
    EXPECT_FALSE(engine->quitRequested);
    robot.hitKey(Key::Back);
    ASSERT_TRUE(robot.tap("DialogYes"));
    EXPECT_TRUE(engine->quitRequested);
}

TEST_F(MenuManagerTest, TheBackKeyClosesTheQuestionAsNoDoes) {
    robot.hitKey(Key::Back);
    robot.wait(1);
    robot.hitKey(Key::Back);
    robot.wait(1);
    EXPECT_FALSE(SceneObject::find("YesNoDialog"));
    EXPECT_FALSE(engine->quitRequested);
    // And the next press asks again.
    robot.hitKey(Key::Back);
    EXPECT_TRUE(SceneObject::find("YesNoDialog"));
}

TEST_F(MenuManagerTest, TheQuitQuestionSpeaksThePlayersLanguage) {
    for (const char* language : {"en", "ru", "de"}) {
        LangManager::instance().setLang(language);
        LangManager::instance().SetPreloaderStrings();
        robot.hitKey(Key::Back);
        const SceneObject* dialog = SceneObject::find("YesNoDialog");
        ASSERT_TRUE(dialog);
        std::string texts;
        for (const Text* text : dialog->getAllInChildren<Text>())
            texts += text->text + "|";
        EXPECT_EQ(texts, fmt::format("{}|{}|{}|{}|", localized("quitGameTitle"), localized("quitGameDescription"),
                                     localized("RatingRequestBtnLabelYes"), localized("RatingRequestBtnLabelNo")));
        // Both sides of the comparison above come from the same strings, so a stray placeholder in
        // them would match itself. This looks for one separately.
        EXPECT_EQ(texts.find('%'), std::string::npos) << texts;
        // Closes the question again; otherwise the key press of the next round would close it
        // instead of asking in the new language.
        robot.hitKey(Key::Back);
        robot.wait(1);
    }
}

} // namespace
