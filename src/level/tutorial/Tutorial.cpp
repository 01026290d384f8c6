/*
 * Leads the player through a list of steps in order. show hands the current step to its
 * controller, and the step's callbacks come back to move the index on or to end the tutorial. Both
 * watching the last step and skipping one lead to onTutorialCompleted.
 */
#include "level/tutorial/Tutorial.h"

#include "level/tutorial/TutorialManager.h"
#include "net/NetworkManager.h"
#include "net/RequestURLS.h"
#include "services/analytics/StatisticManager.h"
#include "shell/Managers.h"

namespace Match3Core::Tutorial {

void Tutorial::addTutorialStep(std::string description, bool showSkipBtn) {
    addStep(std::make_unique<TutorialController>(std::move(description), showSkipBtn));
}

void Tutorial::addGPTutorialStep(GPTutorialController::SearchedMove move, std::string description, bool showSkipBtn) {
    addStep(std::make_unique<GPTutorialController>(std::move(description), showSkipBtn, std::move(move)));
}

void Tutorial::addMoveStep(GPTutorialController::FixedMove move, std::string description, bool showSkipBtn) {
    addStep(std::make_unique<GPTutorialController>(std::move(description), showSkipBtn, std::move(move)));
}

void Tutorial::addStep(std::unique_ptr<BasicTutorial> step) {
    step->onComplete = {this, &Tutorial::onTutorialStepCompleted};
    step->onSkiped = {this, &Tutorial::onTutorialSkiped};
    _tutorialControllers.push_back(std::move(step));
}

void Tutorial::show(int stepType, PlayField* playField, SceneObject* triggerTarget,
                    const std::vector<SceneObject*>& targets, int step) {
    // NEXT_STEP accepts whichever step is current, while an explicit index must match it. With
    // _step at 1, asking for step 0 ends the tutorial and does not replay it.
    if (completed || _step >= stepCount() || (step != TutorialManager::NEXT_STEP && step != _step)) {
        onTutorialCompleted();
        return;
    }
    // A step of the other type is left waiting, and a later call with its type can show it.
    if (currentStepType() == stepType) {
        _tutorialControllers[_step]->show(playField, triggerTarget, targets);
        report("tutorial_showed");
    }
}

void Tutorial::onTutorialStepCompleted() {
    // Moved on before the callback, so that code which asks for the next step from there gets the
    // new one.
    ++_step;
    onStepWatched();
    if (_step >= stepCount()) {
        reportDone("tutorial_watched");
        onTutorialCompleted();
    }
}

void Tutorial::onTutorialSkiped() {
    reportDone("tutorial_skiped");
    onTutorialCompleted();
}

void Tutorial::onTutorialCompleted() {
    // A skipped step also reports its completion afterwards. With this callback emptied, that
    // completion no longer reaches whoever waited for the step to be watched.
    onStepWatched = {};
    completed = true;
    // Taken out before it is called, so a second arrival here does not notify the same listener
    // twice.
    std::exchange(onComplete, {})();
}

void Tutorial::report(const char* event) const {
    StatisticManager::CollectStatisticsEvent(event, {{"id", id}});
}

void Tutorial::reportDone(const char* event) const {
    report(event);
    // The statistics only go to the game server. The offline server keeps the player's tutorials from one launch to
    // the next, and learns of one that is done from the same mark.
    manager<NetworkManager>().GetRequest(RequestURLS::APP_STAT, {{"t", event}, {"id", id}}, {}, true, true);
}

} // namespace Match3Core::Tutorial
