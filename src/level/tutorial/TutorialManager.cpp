#include "level/tutorial/TutorialManager.h"

#include "board/PlayField.h"
#include "level/tutorial/GPTutorialController.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/tutorial/Tutorial.h"
#include "net/Register.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

namespace Match3Core::Tutorial {
namespace {

const Json& required(const Json& record, const char* key) {
    const Json& value = member(record, key);
    if (value.is_null())
        throw FormatError(fmt::format("a tutorial lacks \"{}\"", key));
    return value;
}

bool readFlag(const Json& value) {
    if (!value.is_null() && !value.is_boolean())
        throw FormatError("a tutorial's flag is no boolean");
    return value == true;
}

std::vector<Point> readCells(const Json& list) {
    std::vector<Point> cells;
    for (const Json& cell : list)
        cells.push_back({Utils::Int(required(cell, "x")), Utils::Int(required(cell, "y"))});
    return cells;
}

std::unique_ptr<BasicTutorial> readStep(const Json& step) {
    const std::string text = localized(Utils::Text(required(step, "desriptionInd")));
    const bool showSkipBtn = readFlag(member(step, "showSkipBtn"));

    const Json* litCells = findMember(step, "tokensToIlluminate");
    const Json* pair = findMember(step, "swapedPair");
    if (litCells && pair) {
        return std::make_unique<GPTutorialController>(text, showSkipBtn, GPTutorialController::FixedMove{readCells(*litCells), readCells(*pair)});
    }
    if (const Json* count = findMember(step, "tokenCount")) {
        GPTutorialController::SearchedMove move;
        move.tokensCount = Utils::Int(*count);
        move.withElementsToRemove = readFlag(member(step, "withElementsToClear"));
        for (const Json& type : member(step, "specToken"))
            move.specTokens.push_back(Utils::Int(type));
        return std::make_unique<GPTutorialController>(text, showSkipBtn, move);
    }
    return std::make_unique<TutorialController>(text, showSkipBtn);
}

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
    const bool firstList = !std::exchange(listed, true);
    for (const Json& entry : initData) {
        const int id = Utils::Int(required(entry, "id"));
        const bool completed = readFlag(required(entry, "completed"));
        Tutorial* tutorial = getTutorialById(id);
        if (firstList) {
            if (!tutorial)
                tutorial = &add(id, 0);
            tutorial->completed = completed || !Register::enableTutorials;
            if (const Json* lid = findMember(entry, "lid"))
                tutorial->lid = Utils::Int(*lid);
        } else if (tutorial) {
            tutorial->completed = completed;
        }
    }
}

void TutorialManager::updateTutorialData(const Json& initData, int lid) {
    if (Register::local && !Register::ENABLE_TUTORIALS)
        return;
    const int id = Utils::Int(required(initData, "id"));
    Tutorial* tutorial = getTutorialById(id);
    if (tutorial && tutorial->lid != 0 && tutorial->lid != lid)
        return;

    const Json* records = findMember(initData, "steps");
    const bool completed = readFlag(member(initData, "completed")) || !records;
    std::vector<std::unique_ptr<BasicTutorial>> steps;
    if (records && !(tutorial && tutorial->hasSteps())) {
        for (const Json& record : *records)
            steps.push_back(readStep(record));
    }

    if (!tutorial)
        tutorial = &add(id, lid);
    tutorial->lid = lid;
    // A level's block is the same for every player, so it cannot take a completion back.
    tutorial->completed = tutorial->completed || completed;
    for (auto& step : steps)
        tutorial->addStep(std::move(step));
}

Tutorial& TutorialManager::add(int id, int lid) {
    return *_tutorials.emplace_back(std::make_unique<Tutorial>(id, lid));
}

Tutorial* TutorialManager::getTutorialById(int id) const {
    const auto found = std::find_if(_tutorials.begin(), _tutorials.end(), [id](const auto& each) { return each->id == id; });
    return found == _tutorials.end() ? nullptr : found->get();
}

bool TutorialManager::checkTutorialComplete(int tutorialId, int lid) const {
    const Tutorial* tutorial = getTutorialById(tutorialId);
    return !tutorial || tutorial->lid != lid || tutorial->completed;
}

// Showing

void TutorialManager::setPlayField(PlayField& board) {
    _playField = board;
}

void TutorialManager::showTutorial(int stepType, int tutorialId, int lid, OnComplete onCompleteStep,
                                   SceneObject* triggerTarget, int step) {
    const bool anotherRuns = _currentTutorial && _currentTutorial->id != tutorialId && !_currentTutorial->completed;
    if (anotherRuns || checkTutorialComplete(tutorialId, lid))
        return;
    _currentTutorial = getTutorialById(tutorialId);
    _currentTutorial->onStepWatched = std::move(onCompleteStep);
    _currentTutorial->onComplete = {this, &TutorialManager::onTutorialComplete};
    _currentTutorial->show(stepType, _playField, triggerTarget, step);
}

void TutorialManager::checkShowIngredientTutorial(int stepType, int lid, OnComplete onCompleteStep, int step) {
    if (tutorialType != TutorialTypes::STRIPED)
        showTutorial(stepType, TutorialTypes::INGREDIENTS, lid, std::move(onCompleteStep), nullptr, step);
}

void TutorialManager::onTutorialComplete() {
    if (const Tutorial* finished = std::exchange(_currentTutorial, nullptr)) {
        const std::string text = fmt::format("Закончен туториал с  id: {}", finished->id);
        StatisticManager::SendMessage({"Воронки", {{"Туториалы", text}}});
    }
}

bool TutorialManager::tutorialIsShow() const {
    return _currentTutorial && showingView();
}

void TutorialManager::reset() {
    if (Tutorial* current = std::exchange(_currentTutorial, nullptr))
        current->onComplete = {};
}

void TutorialManager::endLevel() {
    reset();
    if (GPTutorialView* view = showingView())
        view->Dismiss();
}

} // namespace Match3Core::Tutorial
