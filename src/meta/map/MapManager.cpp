/*
 * Runs the map scene. awake collects the managers, picks the section of the selected level and
 * subscribes to events; start then places the camera and the avatar, updates the gates and loads
 * the quests. Blocking goes through the EventManager::BlockMap event, which setEnabled raises and
 * BlockMap answers. Events of the hidden quests are passed on to the quests panel, along with the
 * count of active tasks.
 */
#include "meta/map/MapManager.h"

#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "meta/quests/HiddenQuestComponent.h"
#include "meta/quests/HiddenQuestManager.h"
#include "meta/quests/QuestsPanelController.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "services/analytics/StatisticManager.h"
#include "services/review/ReviewManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/navigation/UIManager.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

constexpr float HOME_TIME = 0.4f;

} // namespace

MapManager* MapManager::find() {
    const SceneObject* map = SceneObject::find(OBJECT_NAME);
    // Null when there is no object of that name, so callers have to check.
    return map ? map->get<MapManager>() : nullptr;
}

void MapManager::awake() {
    if (!Managers::init()) {
        // The qualifier matters: the setEnabled of this class hides the component's own and would
        // only raise BlockMap.
        Component::setEnabled(false);
        GameSceneManager::LoadPreloader();
        return;
    }
    manager<MenuManager>().SceneLoadingMenu->Hide();
    if (!AspectRatioUtil::isPhone)
        Camera::main().fieldOfView = 50;
    progressManager = manager<GameProgressManager>();
    episodesManager = manager<EpisodesManager>();
    nextLevelId = manager<UIManager>().nextLevelId;
    cameraScroll = Camera::main().object().get<CameraParallaxScroll>();

    loadedSections = object().getAllInChildren<MapSection>();
    // The last section is the fallback when none contains the selected level, so at least one
    // section has to be loaded.
    _sectionManager.currentMapSection = loadedSections.back();
    for (MapSection* section : loadedSections)
        if (section->CheckForContein(manager<UserDataManager>().selectedLevel))
            _sectionManager.currentMapSection = section;
    cameraScroll->SetParallaxObjectsPosition();

    EventManager::BlockMap.add(this, &MapManager::BlockMap);
    // The quest manager is optional here; without it the map simply gets no quest events.
    if (auto* quests = findManager<HiddenQuestManager>()) {
        quests->objectFinded.add(this, &MapManager::onObjectFinded);
        quests->onQuestObjectActivated.add(this, &MapManager::onQuestObjectActivated);
        quests->onQuestActivated.add(this, &MapManager::onQuestsActivated);
        quests->onQuestCompleted.add(this, &MapManager::onQuestCompleted);
        quests->onObjectCollected.add(this, &MapManager::onQuestObjectCollected);
    }
    ReviewManager::instance().CheckShowReviewRequest();
}

void MapManager::start() {
    ShowNewLevelStars();
    SetCameraPosition();
    // This may start a button's glow before the gates are updated, but the glow waits 0.3 s before
    // it asks isWaitingAtGate, so it sees the gates as the loop below left them.
    SetAvatarPosition();
    for (MapSection* section : loadedSections) {
        section->UpdateGates();
        section->LoadQuests(progressManager->userLevel);
    }
    StatisticManager::SendStatisticsEventsToServer();
}

void MapManager::update() {
    // Every menu that closes unblocks the map, also in the middle of the sequence.
    if (sequenceRunning_ && !isBlocked())
        setEnabled(false);
    updateHomeButton();
}

void MapManager::setEnabled(bool value) {
    // The event carries the opposite value: enabling the map sends false, for "not blocked".
    EventManager::BlockMap(!value);
}

void MapManager::BlockMap(bool block) {
    controls->interactable = !block;
    // Hidden objects have a switch of their own beside the controls. They are looked up on each
    // call, so one added later keeps its setting until the next event.
    for (HiddenQuestComponent* hidden : object().getAllInChildren<HiddenQuestComponent>())
        hidden->item_enabled = !block;
}

void MapManager::CheckSections() {
    for (MapSection* section : loadedSections)
        section->UpdateGates();
}

bool MapManager::isWaitingAtGate() const {
    return std::ranges::any_of(loadedSections, [](const MapSection* section) {
        return std::ranges::any_of(section->_gates, [](const auto& gate) { return gate->activated; });
    });
}

LevelButton* MapManager::GetLevelButtonTransformById(int levelId) const {
    // For level 16 all sections are searched for 16 first, and only then for 15; without either
    // button the result is null.
    for (const int id : {levelId, levelId - 1}) {
        for (const MapSection* section : loadedSections)
            if (LevelButton* button = section->GetButtonTransformById(id))
                return button;
    }
    return nullptr;
}

/// A level behind a closed gate gives the level before it.
LevelButton* MapManager::reachableButton(int levelId) const {
    // The fallback of the lookup still applies: with level 16 behind a closed gate, 15 is tried
    // and then 14.
    return GetLevelButtonTransformById(episodesManager->isLevelInOpenEpisode(levelId) ? levelId : levelId - 1);
}

void MapManager::SetCameraPosition() {
    if (const LevelButton* button = reachableButton(manager<UserDataManager>().selectedLevel))
        cameraScroll->SetPosition(cameraScroll->GetCameraPositionForTransform(button->object()));
}

void MapManager::SetAvatarPosition() {
    LevelButton* button = reachableButton(std::min(progressManager->userLevel, progressManager->levelsCount() - 1));
    avatar->setActive(button != nullptr);
    if (button) {
        avatar->setPosition(button->object().position());
        // A level that is still closed does not glow yet; reveal turns its glow on later if
        // willActivated is set.
        button->setActivated(button->levelIsOpen);
    }
}

void MapManager::updateHomeButton() {
    const float rise = avatar->position().y - cameraScroll->object().position().y;
    // The limits are uneven: an avatar 4.5 above the camera brings the button up, one 4.5 below
    // does not.
    const bool away = rise < -5 || rise > 4;
    // update calls this every frame, so the tween starts only when the state flips; restarted each
    // time, it would hardly move.
    if (away != homeButton->interactable) {
        homeButton->interactable = away;
        killTweens(homeButton->object());
        tweenScale(homeButton->object(), away ? 1.f : 0.f, HOME_TIME).ease(away ? Ease::OutBack : Ease::InBack);
    }
}

void MapManager::HomeButtonAction() {
    // The map stays blocked for the 0.4 s of the ride and is released by the end of the tween, so
    // a tween cut short would not release it here.
    setEnabled(false);
    tweenMove(cameraScroll->object(), cameraScroll->CalculatePosition({0, avatar->position().y}), HOME_TIME)
        .onComplete({this, [this] { setEnabled(true); }});
}

void MapManager::moveQuestObjectToTraget() {
    Log::warning("moveQuestObjectToTraget");
}

Vec3 MapManager::GetTaskPositionByType(const std::string& type) const {
    return hiddenQuestsPanelController->GetTaskPosition(type);
}

void MapManager::onObjectFinded(int questId, int /*objectId*/) {
    hiddenQuestsPanelController->ShowQuestUI(questId);
}

void MapManager::onQuestCompleted(int questId) {
    hiddenQuestsPanelController->QuestCompleted(questId);
}

void MapManager::onQuestObjectCollected(int questId, int objectId) {
    hiddenQuestsPanelController->QuestObjectCollected(questId, objectId);
    showTaskCount(true);
}

void MapManager::onQuestObjectActivated(int questId, const std::string& type, const std::string& /*textId*/) {
    hiddenQuestsPanelController->ActivateQuests({questId});
    showTaskCount(true);
    // The tutorial appears only while at most TUTORED_OBJECTS tasks are available at the player's
    // level. Its name is built from the type, so "Key" would give "questTutorialKey".
    if (manager<HiddenQuestManager>().getAvailabelTasksCount(progressManager->userLevel) <= TUTORED_OBJECTS) {
        dropNextLevel();
        hiddenQuestsPanelController->ShowQuestTutorial("questTutorial" + type);
    }
}

void MapManager::onQuestsActivated(const std::vector<int>& questIds) {
    hiddenQuestsPanelController->ActivateQuests(questIds);
    showTaskCount(false);
}

// A single object that is activated or collected animates the button, while a whole list of quests
// shows it without animation. A count of 0 still reaches the panel but does not bring the button
// up.
void MapManager::showTaskCount(bool animated) {
    const int count = manager<HiddenQuestManager>().getActivatedTasksCount(progressManager->userLevel);
    hiddenQuestsPanelController->ShowActiveTaskCount(count);
    if (count > 0)
        hiddenQuestsPanelController->ShowQuestBtn(true, animated);
}
