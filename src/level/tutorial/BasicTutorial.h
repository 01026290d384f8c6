#pragma once

#include "platform/scene/SceneObject.h"

class GPTutorialView;
class PlayField;

namespace Match3Core::Tutorial {

/// One step of a tutorial.
class BasicTutorial : public Object {
public:
    BasicTutorial(std::string description, bool showSkipBtn)
        : _description(std::move(description)), _showSkipBtn(showSkipBtn) {}

    /// A StepType.
    virtual int type() const = 0;
    /// `board` is null outside a level; `triggerTarget` is the button of a screen step. The overlay marks the move or
    /// the button alone, whatever else the step is about.
    virtual void show(PlayField* board, SceneObject* triggerTarget, const std::vector<SceneObject*>& targets) = 0;

    OnComplete onComplete;
    /// A skipped step also completes, after this.
    OnComplete onSkiped;

protected:
    /// The overlay, made ready for this step; null when there is none.
    GPTutorialView* prepareView();
    /// Takes the pieces' touches, the HUD and the hint away, or gives them back.
    void blockGame(bool value);

    std::string _description;
    Ref<PlayField> _playField;

private:
    void onTutorialCompleted();
    void onTutorialSkiped();

    bool _showSkipBtn;
};

/// A screen step: it waits for a press of one button.
class TutorialController final : public BasicTutorial {
public:
    using BasicTutorial::BasicTutorial;

    int type() const override;
    void show(PlayField* board, SceneObject* triggerTarget, const std::vector<SceneObject*>& targets) override;
};

} // namespace Match3Core::Tutorial
