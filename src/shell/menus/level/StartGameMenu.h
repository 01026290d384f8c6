#pragma once

#include "level/data/LevelDataShort.h"
#include "platform/render/Sprite.h"
#include "shell/menus/StandartMenu.h"

class BoosterButton;
class Image;
class ScrollView;
class Text;

struct StartGameMenuParams : MenuParams {
    StartGameMenuParams(LevelDataShort level, OnComplete abort)
        : levelData(std::move(level)), startGameAbort(std::move(abort)) {}

    LevelDataShort levelData;
    /// Called when the player closes the menu without playing.
    OnComplete startGameAbort;
};

/// Stands between the map and a level: its goal, the player's best result, and the boosters to start with.
class StartGameMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void StartCloseAnimation() override;
    void CloseComplete() override;

    void PlayButtonAction();

    Ref<Text> levelName;
    Ref<Text> targetScore;
    Ref<Text> targetDescription;
    Ref<Text> selectBoostersLabel;
    Ref<SceneObject> playBtn;
    std::vector<Ref<Image>> stars;
    Sprite starOn;
    Sprite starOff;
    /// Its content has the grid of booster buttons.
    Ref<ScrollView> scrollRect;

private:
    void SetStars(int starsCount);
    void createBoosterBtns(const std::vector<std::string>& boostersExseption);
    void ClearBoosters();
    void SetContentWidth();
    void NormalizePosition();
    void BoosterButtonHandler(BoosterButton& button);
    void UpdateBoostersButtons();
    void showBoosterTutorials();
    void onFirstStepWatched();
    void GameStartCompleteHandler();

    LevelDataShort _levelData;
    OnComplete startGameAbort;
    std::vector<Ref<BoosterButton>> boosterButtons;
};
