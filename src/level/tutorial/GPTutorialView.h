#pragma once

#include "board/model/Point.h"
#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

class BoosterButton;
class PlayField;
class StandartMenu;
class TutorialOverlay;

/// Shows every tutorial step: it dims the screen around a move or a button, and waits for the player there.
class GPTutorialView final : public Component {
public:
    /// What the text of a board step speaks of beside its move: pieces or marks on the board, and parts of the HUD.
    struct Named {
        std::vector<Point> cells;
        std::vector<SceneObject*> parts;
    };

    void Init(bool showSkipBtn);
    /// A board step: only the pieces of `swapedPair` take a touch. What is `named` is lit as well, and nothing of the
    /// step lies over it.
    void Show(PlayField& playField, const std::vector<Point>& move, const std::vector<Point>& swapedPair,
              const std::string& tutorialText, const Named& named = {});
    /// A screen step: `triggerTarget` is the button to press.
    void Show(SceneObject* triggerTarget, const std::string& desc);

    /// Ends the step as watched.
    void Hide();
    void Skip();
    /// Takes the step down and tells nobody.
    void Dismiss();
    bool isShowing() const { return !completed; }
    /// The cells to swap or to tap; none in a screen step.
    const std::vector<Point>& swapedPair() const { return _swapedPair; }

    void lateUpdate() override;
    void onDisable() override;

    OnComplete onComplete;
    OnComplete onSkip;

    Ref<TutorialOverlay> overlay;

private:
    void BeginShow();
    void EndShow(const std::string& text);
    void listenTo(SceneObject& target);
    void BoosterButtonClick(BoosterButton& button);
    void ButtonClick();
    void end(OnComplete callback);
    void stopListening();
    void SwitchOff();

    std::vector<Ref<BasicToken>> _swapedPairTokens;
    std::vector<Point> _swapedPair;
    // The holes follow these from frame to frame, as the camera may still be moving.
    Ref<PlayField> _playField;
    std::vector<Point> litCells;
    std::vector<Point> namedCells;
    std::vector<Ref<SceneObject>> namedParts;
    Ref<SceneObject> litButton;
    /// The menu of a booster button, which takes no other input until the tutorial lets go of it.
    Ref<StandartMenu> disabledMenu;
    /// Takes no press until the step that its press has started is over; with that menu, it works again.
    Ref<BoosterButton> pressedBooster;
    bool completed = true;
};
