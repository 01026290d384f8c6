/*
 * Declares one maker for each dialog and waiting cover. Each builds its objects under `parent` and
 * returns the component that runs them; forward declarations are enough, since only references
 * pass through here.
 */
#pragma once

class AlertMenu;
class ErrorMenu;
class LongResponseAlert;
class NoLivesMenu;
class QuitMenu;
class RateUsMenu;
class RewardedAdMenu;
class SceneLoadController;
class SceneObject;

ErrorMenu& makeErrorMenu(SceneObject& parent);
AlertMenu& makeAlertMenu(SceneObject& parent);
QuitMenu& makeQuitMenu(SceneObject& parent);
RateUsMenu& makeRateUsMenu(SceneObject& parent);
/// One for each of its two ids; `title` is a caption.
NoLivesMenu& makeNoLivesMenu(SceneObject& parent, const char* name, const char* title);
RewardedAdMenu& makeRewardedAdMenu(SceneObject& parent);

LongResponseAlert& makeLongResponseAlert(SceneObject& parent);
SceneLoadController& makeSceneLoadingMenu(SceneObject& parent);
