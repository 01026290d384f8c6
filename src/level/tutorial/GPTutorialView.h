#pragma once

#include "board/model/Point.h"
#include "board/model/TokenList.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Text.h"

class BoosterButton;
class Button;
class PlayField;
class StandartMenu;

/// The overlay of every tutorial step: it dims the screen around a move or a button, and waits for the player there.
class GPTutorialView final : public Component {
public:
    void Init(bool showSkipBtn);
    /// A board step: only the pieces of `swapedPair` take a touch.
    void Show(PlayField& playField, const std::vector<Point>& move, const std::vector<Point>& swapedPair,
              const std::string& tutorialText);
    /// A screen step: `triggerTarget` is the button to press.
    void Show(SceneObject* triggerTarget, const std::string& desc);

    /// Ends the step as watched.
    void Hide();
    void Skip();
    /// Takes the step down and tells nobody.
    void Dismiss();
    bool isShowing() const { return !completed; }

    void lateUpdate() override;
    void onDisable() override;

    OnComplete onComplete;
    OnComplete onSkip;

    Ref<HoleMask> mask;
    Ref<SceneObject> skipBtn;
    Ref<SceneObject> descriptionContainer;
    Ref<Text> descriptionText;
    /// Stands on the edge of the holes and points at them with its down direction; `arrowImage` bobs inside it.
    Ref<SceneObject> arrow;
    Ref<SceneObject> arrowImage;

private:
    void BeginShow(const std::string& text);
    void EndShow();
    void placeAroundHoles();
    void SetDescriptionPosition(const Rect& holes);
    void listenTo(SceneObject& target);
    void BoosterButtonClick(BoosterButton& button);
    void stopListening();
    void fadeOut();
    void end(OnComplete callback);
    void restoreMenu();
    void SwitchOff();

    std::vector<Ref<BasicToken>> _swapedPairTokens;
    /// The holes follow these, as a menu may still be growing or the camera moving.
    Ref<PlayField> _playField;
    std::vector<Point> litCells;
    Ref<SceneObject> litButton;
    Ref<StandartMenu> disabledMenu;
    bool completed = true;
};
