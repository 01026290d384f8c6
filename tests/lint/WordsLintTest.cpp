/*
 * Tests the checks on words: translations against English and the font, and the names that code
 * and data use for texts, sprites and sounds. The first test uses a tiny set of texts, the second
 * damages the shipped content and adds made-up sources. Both compare the whole set of complaints,
 * so a false alarm fails them just as a missed fault does.
 */
#include "dev/lint/Lint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Lint;
using testing::UnorderedElementsAre;

TEST(WordsLint, HoldsEveryLanguageToEnglishAndToTheFont) {
    // The Russian `goal` passes although its placeholder stands elsewhere, since only the set of
    // placeholders counts. Russian is not asked for `pip_plural_nom`, but needs `pip_plural_gen`,
    // which English lacks.
    const Content content{.texts = Json::parse(R"({
        "en": {"goal": "Score %n%", "win": "<color=#FF0000>Yes</color>", "pip_single_nom": "pip", "pip_plural_nom": "pips"},
        "ru": {"goal": "%n% нужно", "win": "Да", "pip_single_nom": "очко", "pip_single_gen": "очка"},
        "de": {"goal": "Hol %m%", "old": "Alt", "pip_single_nom": "", "pip_plural_nom": "点"}})")};

    EXPECT_THAT(
        checkTranslations(content),
        UnorderedElementsAre("ru pip_plural_gen: is missing", "de win: is missing",
                             "ru win: its placeholders and markup differ from the English [</color> <color=#FF0000>]",
                             "de goal: its placeholders and markup differ from the English [%n%]",
                             "de old: English has no such text", "de pip_single_nom: must be a text, and not empty",
                             "de pip_plural_nom: the font cannot draw U+70B9"));
}

TEST(WordsLint, FindsWhatCodeAndContentNameInVain) {
    Content content = Content::shipped();
    content.texts["en"].erase("boosterNameCatsPaw");
    content.texts["en"]["spare"] = "Spare";
    // Index 2 is reported as episode 2, while index 9 of the quests below comes out as quest 10.
    content.comics["final"][2]["dialogs"].push_back({{"characterId", 0}, {"emotion", 0}, {"speachId", "noLine"}});
    content.server["quests"][9]["tasks"][0]["type"] = "wand";
    // The missing clip is reported for View.cpp, which plays `PLAYED`, and not for this header;
    // `IDLE` is played nowhere here and must stay unreported.
    content.sources["new/SoundType.h"] =
        R"(constexpr const char* PLAYED = "noClip"; constexpr const char* IDLE = "idle";)";
    // Several strings must cause no complaint: a call inside a comment, names of objects, the
    // operand of a comparison, a name joined with a suffix, and the placeholder given to
    // `replaceAll`. Both results of the conditional are looked up, so `noPicture` is found beside
    // `coin`.
    content.sources["View.cpp"] = R"code(
        // localized("inAComment")
        addImage(find(a, "Parent"), "ObjectName", kind == "compared" ? "coin" : "noPicture", at(0, 0));
        addIcon(parent, "Icon", "joined" + suffix, {});
        ParticleSettings{.sprites = {"sparkle", "noSpark"}};
        Kit::addButton(parent, "Button", "%noCaption%", {});
        label = Strings::replaceAll(localized("noText"), "%placeholder%", "5");
        playSound(SoundType::PLAYED);)code";

    // The match is exact, so a complaint about an untouched part of the shipped content fails this
    // test too.
    EXPECT_THAT(checkNames(content),
                UnorderedElementsAre(
                    R"(the table row of CATS_PAW: there is no text "boosterNameCatsPaw")",
                    "spare: nothing uses this text", R"(the final of episode 2: there is no text "noLine")",
                    R"(quest 10: there is no sprite "quest_wand")", R"(View.cpp: there is no sprite "noPicture")",
                    R"(View.cpp: there is no sprite "noSpark")", R"(View.cpp: there is no text "noCaption")",
                    R"(View.cpp: there is no text "noText")", R"(View.cpp: there is no sound "noClip")"));
}

} // namespace
