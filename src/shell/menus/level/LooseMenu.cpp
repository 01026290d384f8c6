/*
 * Fills the window with the goals of the lost level and offers two ways out, both through Leave,
 * which closes the window before the next screen is requested.
 */
#include "shell/menus/level/LooseMenu.h"

#include "level/progress/LevelMenuParams.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/navigation/UIManager.h"
#include "shell/screen/WindowFit.h"
#include "shell/views/GoalViews.h"

void LooseMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<LooseMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    levelId = params.levelId;
    WindowFit::stretchOnPhone(*backgroundImage);
    GoalViews::AddObjectives(*objectivesContainer, params.objectives());
}

void LooseMenu::ShowComplete() {
    playSound(SoundType::WINDOW_OPEN);
    playSound(SoundType::GAME_OVER);
    StandartMenu::ShowComplete();
}

void LooseMenu::TryAgain() {
    Leave();
    // levelId counts from 0 but ShowLevelStartMenu counts from 1, so a stored 4 goes out as 5.
    manager<UIManager>().ShowLevelStartMenu(levelId + 1);
}

void LooseMenu::CloseComplete() {
    Leave();
    GameSceneManager::LoadMap();
}

void LooseMenu::Leave() {
    playSound(SoundType::WINDOW_CLOSE);
    SoundManager::instance().PlayButtonSound();
    // Names the base class, since a plain CloseComplete would call the override above and recurse
    // without end.
    StandartMenu::CloseComplete();
}
