#pragma once

#include "shell/menus/StandartMenu.h"

namespace Match3Core::Level {
struct LevelData;
}
class Text;

struct LevelGoalsMenuParams : MenuParams {
    explicit LevelGoalsMenuParams(const Match3Core::Level::LevelData& level) : levelData(level) {}

    const Match3Core::Level::LevelData& levelData;
};

/// Tells the goals as a level opens, and goes by itself or at a touch.
class LevelGoalMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void StartCloseAnimation() override;
    void CloseComplete() override;

    void update() override;

    Ref<SceneObject> backgroundImage;
    /// Has a grid with one cell to a row.
    Ref<SceneObject> objectivesContainer;
    Ref<Text> levelName;

private:
    void createObjectiveItem(const Match3Core::Level::LevelData& levelData);
    Routine FakeAnim();

    bool closed = false;
    /// Fully shown, and listening for a touch.
    bool isOpen = false;
    RoutineHandle fakeAnimEnumerator;
};
