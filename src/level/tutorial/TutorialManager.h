#pragma once

#include "level/tutorial/TutorialTypes.h"
#include "net/IResponsibleManager.h"
#include "platform/scene/SceneObject.h"

class PlayField;

namespace Match3Core::Tutorial {

class Tutorial;

/// Keeps every tutorial with its level, and shows one at a time when the game reaches a point that asks for it.
class TutorialManager final : public Object, public IResponsibleManager {
public:
    static constexpr int NEXT_STEP = -1;

    TutorialManager();
    ~TutorialManager() override;

    UpdateKeys updateKeys() override;
    void UpdateData(const Json& data) { init(data); }

    // Both throw FormatError at malformed data.

    /// The first "tutorials" list makes the tutorials; later ones only say which are completed.
    void init(const Json& initData);
    /// Binds a level's tutorial block to that level and reads its steps.
    void updateTutorialData(const Json& initData, int lid);

    /// Shows the tutorial's next step, if the tutorial belongs to level `lid` and no other is in progress. Asking for
    /// another step than the next closes the tutorial. `triggerTarget` is the button of a screen step; `targets` are
    /// what the step is about, and may hold nulls.
    void showTutorial(int stepType, int tutorialId, int lid, OnComplete onCompleteStep = {},
                      SceneObject* triggerTarget = nullptr, int step = NEXT_STEP,
                      std::vector<SceneObject*> targets = {});
    void checkShowIngredientTutorial(int stepType, int lid, OnComplete onCompleteStep = {}, int step = NEXT_STEP);
    /// Also true when that level has no such tutorial.
    bool checkTutorialComplete(int tutorialId, int lid) const;

    /// A step is on screen.
    bool tutorialIsShow() const;
    /// Lets go of the tutorial in progress.
    void reset();
    /// The same, and takes down a step that is on screen without completing it.
    void endLevel();

    Tutorial* getTutorialById(int id) const;
    Tutorial* currentTutorial() const { return _currentTutorial; }
    void setPlayField(PlayField& board);

    int tutorialType = -1;

private:
    Tutorial& add(int id, int lid);
    void onTutorialComplete();

    std::vector<std::unique_ptr<Tutorial>> _tutorials;
    Tutorial* _currentTutorial = nullptr;
    Ref<PlayField> _playField;
    bool listed = false;
};

} // namespace Match3Core::Tutorial

using Match3Core::Tutorial::TutorialManager;
