/*
 * Tries labels not only with the text they show but with the others that could stand there. For
 * each label, inspectScreen lays out its own text, then looks for families that contain exactly
 * that text, marks them as tried and lays out all their texts in the same label. Families are read
 * once, problems gather over all screens, and problems() adds the families that no label matched.
 * Since the match is exact, a family must hold its texts just as the labels show them, with every
 * added word and space.
 */
#include "dev/shots/LabelCheck.h"

#include "dev/lint/Lint.h"
#include "level/LevelConfig.h"
#include "level/boosters/BoostersInfo.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLayout.h"
#include "services/economy/PackagesInfo.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/menus/MenuTexts.h"

namespace Shots {

namespace {

using Texts = std::set<std::string>;

/// A text is hard to read when it has shrunk below both: this share of its label's size, and this size.
constexpr float SMALLEST_SHARE = 0.75f;
constexpr float READABLE_SIZE = 28;

// The keys are the text ids; ids with the same wording leave one entry in the set.
Texts textsOfKeys(const Lint::Names::Uses& uses, const std::string& ending = {}) {
    Texts texts;
    for (const auto& [id, user] : uses)
        texts.insert(localized(id) + ending);
    return texts;
}

// Here the ids are the table's values, and start and ending are joined on without a space, so
// callers bring their own.
Texts textsOfValues(const std::map<std::string, std::string>& table, const std::string& start = {},
                    const std::string& ending = {}) {
    Texts texts;
    for (const auto& [key, id] : table)
        texts.insert(start + localized(id) + ending);
    return texts;
}

Texts textsStartingWith(const Lint::Content& content, std::initializer_list<const char*> prefixes) {
    Texts texts;
    // The English table only supplies the ids; the wording comes from localized. A prefix also
    // takes in every longer id that begins with it.
    for (const auto& [id, text] : content.texts.at("en").items()) {
        for (const char* prefix : prefixes)
            if (id.starts_with(prefix))
                texts.insert(localized(id));
    }
    return texts;
}

/// The forms of a counted noun that the language has.
Texts formsOf(const std::string& word) {
    // Forms that the language lacks are left out, so the set may hold fewer than four.
    Texts texts;
    for (const char* ending : {"_single_nom", "_plural_nom", "_single_gen", "_plural_gen"})
        if (LangManager::instance().hasLocaleString(word + ending))
            texts.insert(localized(word + ending));
    return texts;
}

Texts levelTargets(const Lint::Content& content) {
    Texts texts;
    for (const Json& level : content.levels) {
        // dump writes the type as JSON, so a numeric type 2 gives the key
        // levelTargetsDescription2. The points are the first entry of scoreNeeded.
        texts.insert(
            MenuTexts::withPoints("levelTargetsDescription" + level.at("type").dump(), level.at("scoreNeeded").at(0)));
    }
    return texts;
}

/// The level's score as the HUD writes it: none yet, and the highest that a level of the campaign asks for.
Texts levelScores(const Lint::Content& content) {
    // Levels that need 100, 300 and 200, 250 give 300; with no levels it stays 0 and the set holds
    // one line.
    int highest = 0;
    for (const Json& level : content.levels)
        for (const Json& needed : level.at("scoreNeeded"))
            highest = std::max(highest, needed.get<int>());
    Texts texts;
    for (const int score : {0, highest})
        texts.insert(MenuTexts::scoreLine(score));
    return texts;
}

} // namespace

// A family's name serves the reports alone. One whose set comes out empty can match no label, so
// it ends up among the problems.
std::vector<LabelCheck::Family> LabelCheck::readFamilies() {
    const Lint::Content content = Lint::Content::shipped();
    const std::string opensSoon = " " + localized("openEpisodeMenuTitle1") + " " + localized("openEpisodeMenuTitle2");
    const std::string add = localized("addForBuyText") + " ";
    return {
        {"story lines", textsOfKeys(Lint::storyLines(content))},
        {"tutorial steps", textsOfKeys(Lint::tutorialSteps(content))},
        {"quest titles", textsOfKeys(Lint::questTitles(content))},
        {"quest tasks", textsOfKeys(Lint::questTasks(content))},
        {"quest tutorials", textsOfKeys(Lint::questTutorials(content))},
        {"episode names", textsOfKeys(Lint::episodeNames(content))},
        {"coming episodes", textsOfKeys(Lint::episodeNames(content), opensSoon)},
        {"level targets", levelTargets(content)},
        {"level scores", levelScores(content)},
        {"booster names", textsOfValues(BoostersInfo::BOOSTER_NAMES)},
        {"pack names", textsOfValues(PackagesInfo::PACKAGE_NAMES)},
        {"pack descriptions", textsOfValues(PackagesInfo::PACKAGE_DESCRIPTIONS)},
        {"play-on offers", textsOfValues(LevelConfig::buyBoostersKeys, add, " " + localized("toContinueForBuyText"))},
        {"reasons for a loss", textsStartingWith(content, {"levelLooseMenuRison"})},
        {"rating questions", textsStartingWith(content, {"RatingRequestText"})},
        {"captions of a win", textsStartingWith(content, {"winMenuSuperb", "winMenuMovesLeft", "winMenuBonusScore"})},
        {"social buttons", textsStartingWith(content, {"facebookBtn", "episodeMenuBtn"})},
        {"moves captions", formsOf("levelHudMoves")},
    };
}

// The families stay as they were on the first call, so one LabelCheck can serve only one language.
void LabelCheck::inspectScreen() {
    // The texts are those of the running game's language.
    if (families_.empty())
        families_ = readFamilies();
    for (const auto& root : World::current().roots) {
        for (const Text* label : root->getAllInChildren<Text>()) {
            // The label's own text is tried first because it may belong to no family.
            tryText(*label, label->text);
            for (Family& family : families_) {
                if (!family.texts.contains(label->text))
                    continue;
                // The search goes on after a match, since one text can stand in several families.
                family.tried = true;
                for (const std::string& text : family.texts)
                    tryText(*label, text);
            }
        }
    }
}

void LabelCheck::tryText(const Text& label, const std::string& text) {
    const TextLayout layout(text, label.style, label.rect().size());
    // A label of size 40 laid out at 26 has a share of 0.65 and is reported, as 26 is also below
    // 28; one of size 80 laid out at 50 has 0.625 but passes.
    const float share = layout.size / label.style.size;
    if (!layout.fits)
        problems_.insert(fmt::format("text leaves its box: {}: {}", label.object().name, text));
    else if (share < SMALLEST_SHARE && layout.size < READABLE_SIZE)
        problems_.insert(fmt::format("text shrinks to {:.0f} %: {}: {}", share * 100, label.object().name, text));
}

// Ask only after the last screen: until then, families whose label is still to come are named as
// missing too.
std::set<std::string> LabelCheck::problems() const {
    std::set<std::string> all = problems_;
    for (const Family& family : families_)
        if (!family.tried)
            all.insert("no picture shows one of the " + family.name);
    return all;
}

} // namespace Shots
