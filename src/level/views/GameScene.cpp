/*
 * Creates the main camera, a perspective one, the HUD and then the level state, which is handed
 * the HUD and so has to come after it.
 */
#include "level/LevelState.h"
#include "level/hud/LevelHud.h"
#include "level/views/HudViews.h"
#include "level/views/LevelViews.h"
#include "meta/camera/Camera3DController.h"
#include "platform/scene/Camera.h"

void buildGameScene() {
    Assembly assembly;
    Camera::addMain();

    SceneObject& perspective = SceneObject::create("3DCamera");
    // HudFrame::setBoosterCount looks this camera up by its tag.
    perspective.tag = "3DCamera";
    perspective.add<Camera>().orthographic = false;
    perspective.add<Camera3DController>().useCustomProjectMaxtix = true;

    LevelHud& hud = makeLevelHud();
    SceneObject::create("LevelState").add<LevelState>()._hud = hud;
}
