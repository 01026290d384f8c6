#pragma once

class LevelCompletedMenu;
class LevelGoalMenu;
class LevelLoseMenu;
class LevelWinMenu;
class LooseMenu;
class SceneObject;
class StartGameMenu;

// The menus around a level, in the order in which a player meets them.
StartGameMenu& makeStartGameMenu(SceneObject& parent);
LevelGoalMenu& makeLevelGoalMenu(SceneObject& parent);
LevelWinMenu& makeLevelWinMenu(SceneObject& parent);
LevelCompletedMenu& makeLevelCompletedMenu(SceneObject& parent);
LevelLoseMenu& makeLevelLoseMenu(SceneObject& parent);
LooseMenu& makeLooseMenu(SceneObject& parent);

/// Makes room in the play-on sentence for one picture, or for two.
void arrangePlayOnSentence(LevelLoseMenu& menu, bool twoPictures);
