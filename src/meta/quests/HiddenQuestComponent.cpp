#include "meta/quests/HiddenQuestComponent.h"

#include "meta/camera/CameraParallaxScroll.h"
#include "meta/map/MapManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Camera.h"
#include "shell/Managers.h"
#include "shell/views/SortingLayer.h"

namespace Match3Core::Map::Quest {
namespace {

constexpr float FLIGHT_SECONDS = 1;

bool mapWasDragged() {
    const auto* scroller = Camera::main().object().getInParents<CameraParallaxScroll>();
    return scroller && scroller->cameraWasScrolled;
}

} // namespace

void HiddenQuestComponent::start() {
    const auto* quests = findManager<HiddenQuestManager>();
    ho = quests ? quests->getTaskByType(type) : nullptr;
    if (ho && ho->finded)
        object().setActive(false);
}

void HiddenQuestComponent::update() {
    glint->setActive(ho && ho->activated);
}

void HiddenQuestComponent::OnRelease() {
    if (!item_enabled || finded || mapWasDragged() || !ho || !ho->activated)
        return;
    finded = true;
    ho->playFindeAnimation();
    FlyToCentre();
}

void HiddenQuestComponent::FlyToCentre() {
    if (originSprite)
        picture->sprite = originSprite;
    for (Renderer* part : object().getAllInChildren<Renderer>(true))
        part->setSorting(SortingLayer::TopLayer, 100);
    tweenScale(object(), 2, FLIGHT_SECONDS).ease(Ease::InOutCubic);
    tweenMove(object(), Camera::main().object().position() + Vec3(0, 0, 10), FLIGHT_SECONDS)
        .ease(Ease::InOutCubic)
        .onComplete({this, &HiddenQuestComponent::FlyToPanel});
}

void HiddenQuestComponent::FlyToPanel() {
    const MapManager* map = MapManager::find();
    tweenScale(object(), 0.5f, FLIGHT_SECONDS).ease(Ease::InQuart);
    tweenMove(object(), map ? map->GetTaskPositionByType(type) : Vec3(), FLIGHT_SECONDS)
        .ease(Ease::InQuart)
        .onComplete({this, &HiddenQuestComponent::Arrive});
}

void HiddenQuestComponent::Arrive() {
    object().setActive(false);
    if (ho)
        ho->onCompleteMove();
}

} // namespace Match3Core::Map::Quest
