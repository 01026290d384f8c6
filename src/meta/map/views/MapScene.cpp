#include "meta/map/views/MapScene.h"

#include "meta/map/MapManager.h"
#include "meta/map/views/MapHudView.h"
#include "meta/map/views/MapLayout.h"
#include "meta/map/views/SkyView.h"
#include "meta/map/views/TrailView.h"
#include "meta/quests/QuestsPanelController.h"
#include "meta/quests/views/QuestViews.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "shell/views/SortingLayer.h"

namespace {

void addMapCamera() {
    Camera& camera = Camera::addMain();
    auto& scroll = camera.object().add<CameraParallaxScroll>();
    scroll.maxY = MapLayout::gateY(MapLayout::EPISODES - 1) - 2;
    scroll.parallaxFactor = MapLayout::LEAN;
    scroll.background = addSky(camera.object());

    // At this angle a unit of the map covers as many pixels as a drag by one unit does, so the map follows the finger.
    const float halfHeight = Screen::HEIGHT / CameraParallaxScroll::PIXELS_PER_UNIT / 2;
    camera.orthographic = false;
    camera.fieldOfView = 2 * glm::degrees(std::atan(halfHeight / scroll.cameraDistance));
}

} // namespace

void buildMapScene() {
    // First, so that the camera has taken its start position by the time the map moves it to the player's level.
    addMapCamera();

    SceneObject& root = SceneObject::create(MapManager::OBJECT_NAME);
    addTrail(root);
    addClouds(root);

    auto& map = root.add<MapManager>();
    map.controls = root.add<CanvasGroup>();
    map.avatar = addAvatar(root);
    map.homeButton = addMapHud(root);
    map.homeButton->onClick.add(&map, &MapManager::HomeButtonAction);
    // Not under the map, so that it works while the map is blocked.
    map.hiddenQuestsPanelController = makeQuestPanel(Canvas::create("QuestCanvas", SortingLayer::Hud, 2).object());
}
