#pragma once

#include "net/ServerError.h"
#include "platform/core/Json.h"
#include "platform/render/Sprite.h"
#include "shell/menus/StandartMenu.h"

class Image;
class Text;

struct LevelCompleteMenuParams : MenuParams {
    LevelCompleteMenuParams(int levelId, int stars, int score)
        : lid(levelId), collectedStarsCount(stars), scoreToAdd(score) {}

    int lid;
    int collectedStarsCount;
    /// The final score of this play.
    int scoreToAdd;
};

/// The result of a won level: its stars and score, the way on, and sharing.
class LevelCompletedMenu final : public StandartMenu {
public:
    /// What a star's animator plays as it lights up.
    static constexpr const char* STAR_CLIP = "Pop";

    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void StartCloseAnimation() override;

    void NextButtonAction();
    /// Signs the player in, or shares the result when that has been done.
    void FacebookButtonAction();
    // These play the stars again, to look at them.
    void SimulateOneStar() { SimulateStars(1); }
    void SimulateTwoStar() { SimulateStars(2); }
    void SimulateThreeStar() { SimulateStars(3); }

    Ref<Text> levelName;
    Ref<Text> resultScoreTitle;
    Ref<Text> levelCompletedText;
    /// Each has an animator, and a particle effect below it.
    std::vector<Ref<Image>> stars;
    Sprite starOn;
    Sprite starOff;
    Ref<SceneObject> nextButton;
    Ref<SceneObject> fbButton;
    Ref<Text> fbButtonText;
    Ref<SceneObject> starsContainer;
    Ref<SceneObject> scoresContainer;

private:
    Routine SetStars();
    void SimulateStars(int count);
    void ClearStars();
    void LoginCallback();
    void LoginCancel();
    void NewInit();
    void NewInitResult(const Json& response, const ServerErrors& errors);
    void Share();
    void ShareComplete();

    int lid = 0;
    int score = 0;
    int starsCount = 0;
    /// After a login the progress may be another one, so Next only returns to the map.
    bool dontLoadNextLevel = false;
    Sequence shareSequence;
};
