/*
 * Holds what the tutorial steps share, and the step that waits for a button. A step readies the
 * overlay through prepareView, blocks the game and then shows itself. The overlay's callbacks come
 * back here, and the outcome goes on through onSkiped and onComplete.
 */
#include "level/tutorial/BasicTutorial.h"

#include "board/PlayField.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/tutorial/TutorialTypes.h"
#include "platform/core/Log.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

namespace Match3Core::Tutorial {

GPTutorialView* BasicTutorial::prepareView() {
    GPTutorialView* view = manager<MenuManager>().gpTutorialView;
    if (!view) {
        Log::error("GPTutorialView NULL");
        return nullptr;
    }
    view->onComplete = {this, &BasicTutorial::onTutorialCompleted};
    view->onSkip = {this, &BasicTutorial::onTutorialSkiped};
    view->Init(_showSkipBtn);
    return view;
}

void BasicTutorial::blockGame(bool value) {
    // A menu keeps the game blocked until it closes.
    if (!value && manager<MenuManager>().menuIsShowed())
        return;
    EventManager::BlockHud(value);
    if (!_playField)
        return;
    _playField->SetElementsTouchEnabled(!value);
    if (value)
        _playField->StopShowHint();
    else
        _playField->StartShowMoveHint();
}

void BasicTutorial::onTutorialCompleted() {
    // A board step ends with a turn, whose own end gives the game back.
    if (type() == StepType::GUI)
        blockGame(false);
    onComplete();
}

// A skipped board step has no turn whose end would give the game back, so it is given back here
// for both kinds of step. onSkiped has to run first: Tutorial closes itself there, before the
// completion arrives.
void BasicTutorial::onTutorialSkiped() {
    blockGame(false);
    onSkiped();
    onComplete();
}

int TutorialController::type() const {
    return StepType::GUI;
}

void TutorialController::show(PlayField* board, SceneObject* triggerTarget,
                              const std::vector<SceneObject*>& /*targets*/) {
    _playField = board;
    // Without an overlay nothing is blocked, so the player can still play on.
    if (GPTutorialView* view = prepareView()) {
        blockGame(true);
        view->Show(triggerTarget, _description);
    }
}

} // namespace Match3Core::Tutorial
