/*
 * Checks services that the rest of the game shares: the manager registry, object pools, sound and
 * music, and the language texts. The tests run on the engine without launching the game, so each
 * makes the scenes, objects or strings that it needs. Where a setting has to last, the test
 * relaunches and looks again.
 */
#include "board/model/RecycleParams.h"
#include "platform/scene/Scenes.h"
#include "services/lang/LangManager.h"
#include "services/pool/PoolManager.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace {

using SharedServices = EngineTest;

TEST_F(SharedServices, TheRegistryKeepsComponentsAcrossScenesAndEndsReplacedOnes) {
    EXPECT_FALSE(Managers::init());
    const auto registerOne = [] {
        auto& made = SceneObject::create("Manager").add<PoolObject>();
        Managers::instance().SetManager(ManagerType::UI_MANAGER, made);
        return Ref(made);
    };
    const auto first = registerOne();
    // Takes the UI_MANAGER place from the first component, which must then end. Its Ref turns
    // false once it has.
    const auto second = registerOne();
    Scenes::add("Empty", [] {});
    // Loading a scene ends the objects of the old one, and the registered component has to outlive
    // that.
    Scenes::load("Empty");
    robot.step();
    EXPECT_FALSE(first);
    EXPECT_EQ(&manager<PoolObject>(), second.get());
    // The place holds a PoolObject, so asking for another type gives nothing instead of a wrongly
    // typed pointer.
    EXPECT_FALSE(Managers::instance().GetManager<SoundManager>(ManagerType::UI_MANAGER));
    relaunch();
    EXPECT_FALSE(Managers::init());
}

TEST_F(SharedServices, APoolReusesItsOldestFreeObjectAndGrowsOnlyWhenAllAreInUse) {
    PoolManager pools;
    const PoolTemplate make = []() -> PoolObject& { return SceneObject::create("Piece").add<PoolObject>(); };
    EXPECT_TRUE(pools.AddPool(3, make, 1));
    // A type keeps its first template, so a second one is refused. Type 4 was never added and
    // gives nothing.
    EXPECT_FALSE(pools.AddPool(3, make));
    EXPECT_FALSE(pools.GetObjectByType(4, {}));
    PoolObject* first = &found(pools.GetObjectByType(3, {}));
    PoolObject* second = &found(pools.GetObjectByType(3, {}));
    EXPECT_NE(first, second);
    // Freed in the opposite order to their making, so getting the first one back shows that age
    // decides, not the time of release.
    second->object().setActive(false);
    first->object().setActive(false);
    EXPECT_EQ(pools.GetObjectByType(3, {}), first);
    EXPECT_TRUE(first->object().activeSelf());
}

TEST_F(SharedServices, SoundPlayersAreReusedAndTheSwitchesLast) {
    AudioSource* first = playSound(SoundType::STAR);
    // The delayed sound needs a player of its own, since the first is still busy.
    EXPECT_NE(playSound(SoundType::STAR, {.delay = 2}), first);
    robot.wait(1);
    EXPECT_EQ(playSound(SoundType::STAR), first);
    SoundManager::instance().SwitchSound();
    robot.wait(2);
    // Three were asked for and two sounded: the switch came after one second, before the delay of
    // two had run out.
    EXPECT_EQ(machine.audio.played[SoundType::STAR], 2) << "the delayed one went with its player";
    relaunch();
    EXPECT_FALSE(playSound(SoundType::STAR));
}

TEST_F(SharedServices, MusicThatIsSwitchedOffStaysOffAfterAVideo) {
    SoundManager& sound = SoundManager::instance();
    Scenes::add("Map", [] {});
    Scenes::load("Map");
    robot.step();
    sound.SwitchMusic();
    sound.StopMusic();
    sound.PlayMusic();
    // The one start came from loading the map. PlayMusic adds none while the music is switched
    // off.
    EXPECT_EQ(machine.audio.played[SoundType::MAP_THEME], 1);
    EXPECT_FALSE(machine.audio.muted);
    sound.SwitchSound();
    // The audio is muted only now that both switches are off; with the music alone off, sounds
    // must still be heard.
    EXPECT_TRUE(machine.audio.muted);
}

TEST_F(SharedServices, TheLanguageIsAlwaysOneOfTheSix) {
    machine.device.language = "de";
    EXPECT_EQ(LangManager::instance().lang(), "de");
    // The stored choice goes before the device's language, and a text that names no known language
    // gives English.
    settingsStore().setString("lang", "../../x");
    EXPECT_EQ(LangManager::instance().lang(), "en");
}

TEST_F(SharedServices, CountsTakeTheirRussianWordForms) {
    LangManager& texts = LangManager::instance();
    texts.setLang("ru");
    texts.SetStrings(
        {{"a_single_nom", "one"}, {"a_single_gen", "few"}, {"a_plural_gen", "many"}, {"b_plural_gen", "“many”…"}});
    // The last digit picks the form, but the teens take the plural: 21 is "one" and 104 "few",
    // while 11, 12 and 112 are "many".
    const std::pair<int, const char*> forms[] = {{0, "many"},  {1, "one"},  {4, "few"},   {11, "many"},
                                                 {12, "many"}, {21, "one"}, {104, "few"}, {112, "many"}};
    for (const auto& [count, form] : forms) {
        EXPECT_EQ(texts.setWordNumber("a", count), form) << count;
    }
    // 21 asks for the singular, which b lacks, so its plural is used. Curly quotes and the
    // ellipsis character are replaced on the way.
    EXPECT_EQ(texts.setWordNumber("b", 21), "«many»...");
    EXPECT_EQ(texts.getLocaleString("absent"), "%absent%");
}

} // namespace
