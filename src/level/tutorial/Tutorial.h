#pragma once

#include "level/tutorial/GPTutorialController.h"

namespace Match3Core::Tutorial {

/// The steps that teach one thing on one level, and how far the player has come through them.
class Tutorial final : public Object {
public:
    Tutorial(int tutorialId, int levelId) : id(tutorialId), lid(levelId) {}

    /// A screen step.
    void addTutorialStep(std::string description, bool showSkipBtn);
    /// A board step that looks for its move.
    void addGPTutorialStep(GPTutorialController::SearchedMove move, std::string description, bool showSkipBtn);
    /// A board step on given cells.
    void addMoveStep(GPTutorialController::FixedMove move, std::string description, bool showSkipBtn);
    void removeAllSteps() { _tutorialControllers.clear(); }
    bool hasSteps() const { return !_tutorialControllers.empty(); }
    /// The index of the next step.
    int currentStep() const { return _step; }
    /// The StepType of the next step, which must exist.
    int currentStepType() const { return _tutorialControllers.at(_step)->type(); }

    /// Shows the next step if it is of `stepType`. When `step` is neither -1 nor the next, the tutorial ends.
    void show(int stepType, PlayField* playField, SceneObject* triggerTarget, const std::vector<SceneObject*>& targets,
              int step);

    const int id;
    /// 0 until it is bound to a level.
    int lid;
    bool completed = false;

    OnComplete onComplete;
    OnComplete onStepWatched;

private:
    void addStep(std::unique_ptr<BasicTutorial> step);
    int stepCount() const { return static_cast<int>(_tutorialControllers.size()); }
    void onTutorialStepCompleted();
    void onTutorialSkiped();
    void onTutorialCompleted();
    void report(const char* event) const;
    /// Also marks the tutorial as done in the offline server.
    void reportDone(const char* event) const;

    std::vector<std::unique_ptr<BasicTutorial>> _tutorialControllers;
    int _step = 0;
};

} // namespace Match3Core::Tutorial
