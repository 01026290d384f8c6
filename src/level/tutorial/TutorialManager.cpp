/*
 * Keeps the player's tutorials and decides which of them may show on a level. init takes the list
 * with its completed marks, and updateTutorialData binds a tutorial to a level and gives it steps.
 * showTutorial then runs one tutorial at a time, asking for its step by type and passing it the
 * board from setPlayField. _currentTutorial links the running tutorial to its callbacks, and it is
 * let go on completion or at the level's end.
 */
#include "level/tutorial/TutorialManager.h"

#include "board/PlayField.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/tutorial/Tutorial.h"
#include "net/Register.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "services/lang/LangManager.h"
#include "services/util/RecordReading.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

namespace Match3Core::Tutorial {
namespace {

Point readCell(const Json& cell) {
    return {Utils::Int(requiredMember(cell, "x")), Utils::Int(requiredMember(cell, "y"))};
}

// The members present choose the kind of step. Lit cells together with a pair give a fixed move,
// otherwise a tokenCount gives a searched one, and with neither it is a screen step. Lit cells
// without a pair do not count as a fixed move.
void addStepTo(Tutorial& tutorial, const Json& step) {
    const std::string text = localized(Utils::Text(requiredMember(step, "desriptionInd")));
    const bool showSkipBtn = flagMember(step, "showSkipBtn");

    const Json* litCells = findMember(step, "tokensToIlluminate");
    const Json* pair = findMember(step, "swapedPair");
    if (litCells && pair) {
        tutorial.addMoveStep({readList(*litCells, readCell), readList(*pair, readCell)}, text, showSkipBtn);
    } else if (const Json* count = findMember(step, "tokenCount")) {
        const auto types = readList(member(step, "specToken"), [](const Json& type) { return Utils::Int(type); });
        tutorial.addGPTutorialStep({Utils::Int(*count), types, flagMember(step, "withElementsToClear")}, text,
                                   showSkipBtn);
    } else {
        tutorial.addTutorialStep(text, showSkipBtn);
    }
}

// Looks the menus up with findManager and passes on null when they, the view or a running step are
// absent, so callers need a single check.
GPTutorialView* showingView() {
    const MenuManager* menus = findManager<MenuManager>();
    GPTutorialView* view = menus ? menus->gpTutorialView.get() : nullptr;
    return view && view->isShowing() ? view : nullptr;
}

} // namespace

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

// Data

UpdateKeys TutorialManager::updateKeys() {
    return {{"tutorials", {this, &TutorialManager::UpdateData}}};
}

void TutorialManager::init(const Json& initData) {
    if (initData.is_null())
        return;
    // Only the first list that is not null may add tutorials and bind them to levels. Later ones
    // just refresh the completed mark of those already known.
    const bool firstList = !std::exchange(listed, true);
    for (const Json& entry : initData) {
        Utils::TryRead("a tutorial", [&] {
            const int id = Utils::Int(requiredMember(entry, "id"));
            const bool completed = requiredMember(entry, "completed").get<bool>();
            Tutorial* tutorial = getTutorialById(id);
            if (firstList) {
                if (!tutorial)
                    tutorial = &add(id, 0);
                // With tutorials turned off, each entry of the first list counts as completed,
                // whatever it says.
                tutorial->completed = completed || !Register::enableTutorials;
                if (const Json* lid = findMember(entry, "lid"))
                    tutorial->lid = Utils::Int(*lid);
            } else if (tutorial) {
                tutorial->completed = completed;
            }
        });
    }
}

void TutorialManager::updateTutorialData(const Json& initData, int lid) {
    if (Register::local && !Register::ENABLE_TUTORIALS)
        return;
    const int id = Utils::Int(requiredMember(initData, "id"));
    Tutorial* tutorial = getTutorialById(id);
    // A tutorial bound to another level is left untouched: data for level 15 does not move one
    // bound to level 12. A lid of 0 is still free and gets bound below.
    if (tutorial && tutorial->lid != 0 && tutorial->lid != lid)
        return;

    const Json* records = findMember(initData, "steps");
    const std::optional<bool> completed =
        findMember(initData, "completed") ? std::optional(flagMember(initData, "completed")) : std::nullopt;
    if (!tutorial)
        tutorial = &add(id, lid);
    tutorial->lid = lid;
    // A block that says whether the tutorial is completed knows better than the list, either way.
    tutorial->completed = !records || completed.value_or(tutorial->completed);
    // Steps are read only into an empty tutorial, so a repeated block does not append them a
    // second time.
    if (records && !tutorial->hasSteps())
        for (const Json& step : *records)
            addStepTo(*tutorial, step);
}

// Each tutorial is allocated on its own, so the returned reference stays good when the list grows.
Tutorial& TutorialManager::add(int id, int lid) {
    return *_tutorials.emplace_back(std::make_unique<Tutorial>(id, lid));
}

Tutorial* TutorialManager::getTutorialById(int id) const {
    const auto found =
        std::find_if(_tutorials.begin(), _tutorials.end(), [id](const auto& each) { return each->id == id; });
    return found == _tutorials.end() ? nullptr : found->get();
}

bool TutorialManager::checkTutorialComplete(int tutorialId, int lid) const {
    const Tutorial* tutorial = getTutorialById(tutorialId);
    // An unknown tutorial and one bound to a different level count as complete too, which keeps
    // showTutorial from starting them.
    return !tutorial || tutorial->lid != lid || tutorial->completed;
}

// Showing

void TutorialManager::setPlayField(PlayField& board) {
    _playField = board;
}

void TutorialManager::showTutorial(int stepType, int tutorialId, int lid, OnComplete onCompleteStep,
                                   SceneObject* triggerTarget, int step, std::vector<SceneObject*> targets) {
    // A running tutorial keeps others out: while 3 is unfinished, a request for 5 is dropped along
    // with its callback. A request for 3 itself passes, which is how its next step gets shown.
    const bool anotherRuns = _currentTutorial && _currentTutorial->id != tutorialId && !_currentTutorial->completed;
    if (anotherRuns || checkTutorialComplete(tutorialId, lid))
        return;
    // Cannot be null here, since checkTutorialComplete has turned unknown ids away.
    _currentTutorial = getTutorialById(tutorialId);
    _currentTutorial->onStepWatched = std::move(onCompleteStep);
    // Both callbacks are set before show, because show can end the tutorial at once, for instance
    // when the requested step is not the current one.
    _currentTutorial->onComplete = {this, &TutorialManager::onTutorialComplete};
    std::erase(targets, nullptr);
    _currentTutorial->show(stepType, _playField, triggerTarget, targets, step);
}

void TutorialManager::checkShowIngredientTutorial(int stepType, int lid, OnComplete onCompleteStep, int step) {
    if (tutorialType != TutorialTypes::STRIPED)
        showTutorial(stepType, TutorialTypes::INGREDIENTS, lid, std::move(onCompleteStep), nullptr, step);
}

void TutorialManager::onTutorialComplete() {
    // The current tutorial is cleared as it is read, so another one can start and a repeated call
    // reports nothing.
    if (const Tutorial* finished = std::exchange(_currentTutorial, nullptr)) {
        const std::string text = fmt::format("Закончен туториал с  id: {}", finished->id);
        StatisticManager::SendMessage({"Воронки", {{"Туториалы", text}}});
    }
}

bool TutorialManager::tutorialIsShow() const {
    // Both parts matter: between two steps a tutorial is still current while the overlay shows
    // nothing.
    return _currentTutorial && showingView();
}

void TutorialManager::reset() {
    // The tutorial is dropped, not completed. Its callback is emptied so that a late ending does
    // not come back as the end of whichever tutorial is current by then.
    if (Tutorial* current = std::exchange(_currentTutorial, nullptr))
        current->onComplete = {};
}

void TutorialManager::endLevel() {
    reset();
    // Dismiss ends the overlay's step without a callback, so leaving a level neither advances the
    // tutorial nor marks it as watched.
    if (GPTutorialView* view = showingView())
        view->Dismiss();
}

} // namespace Match3Core::Tutorial
