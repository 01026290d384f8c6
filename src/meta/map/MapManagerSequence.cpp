/*
 * Carries the map through the steps of an entry, each method handing control on by a direct call,
 * a coroutine or a callback. A newly won level leads from its stars to the avatar's walk, the
 * unlock and the booster menu; CheckOpenEpisode and TryOpenEpisode then decide between opening an
 * episode and loadLevel. Opening an episode sends control back to NewStarsShowed for another pass.
 * The steps share nextLevelId, sequenceRunning_ and the progress manager's level counters, where
 * lastOpenedLevel below newOpenedLevel means that a walk is due. beginSequence blocks the map, and
 * the branch that ends the chain has to unblock it or leave that to a menu.
 */
#include "meta/map/MapManager.h"

#include "level/LevelConfig.h"
#include "level/boosters/AvailableBoosterMenu.h"
#include "level/boosters/BoostersManager.h"
#include "meta/comics/ComicsManager.h"
#include "meta/comics/ComicsMenu.h"
#include "meta/comics/ComicsShown.h"
#include "meta/episodes/EpisodeCompleteMenu.h"
#include "meta/episodes/OpenEpisodeMenu.h"
#include "meta/offers/OfferManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "meta/quests/QuestsPanelController.h"
#include "net/Register.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/navigation/UIManager.h"

namespace {

constexpr float WALK_TIME = 2;
constexpr float GLIDE_TIME = 1;

/// The share of the remaining way that a frame covers: it grows, and is the whole way from half of `lerpTime` on.
float blendAt(int frame, float lerpTime) {
    // The frame count times the current frame's length stands for the time passed. With frames of
    // 1/60 s and a lerpTime of 2, frame 30 covers a quarter of what is left and frame 61 all of
    // it, which lets the callers' loops end.
    const float share = static_cast<float>(frame) * Time::deltaTime / lerpTime;
    return share > 0.5f ? 1 : share;
}

} // namespace

void MapManager::ShowNewLevelStars() {
    beginSequence();
    // Taking the record out leaves no stars to replay on a later call.
    const auto won = std::exchange(progressManager->levelWithNewStars, std::nullopt);
    if (!won) {
        NewStarsShowed();
        return;
    }
    progressManager->getShortLevelData(won->lid)->stars = won->stars;
    // A first win of level 4 sets userLevel and lastOpenedLevel to 4 and newOpenedLevel to 5. That
    // gap of one is what makes NewStarsShowed start the walk. A repeated win changes the stars
    // alone.
    if (won->firstWin) {
        progressManager->userLevel = progressManager->lastOpenedLevel = won->lid;
        progressManager->newOpenedLevel = won->lid + 1;
        manager<UserDataManager>().selectedLevel = won->lid;
        // It may show open already, when an upload has replaced the progress meanwhile.
        LevelButton* next = GetLevelButtonTransformById(won->lid + 1);
        // The lookup can fall back to the previous level's button. Button numbers are one above
        // level ids, so only the number lid + 2 proves that this is the next level's.
        if (next && next->levelNumber == won->lid + 2)
            next->SetStatus(false, next->GetButtonType());
    }
    if (LevelButton* button = GetLevelButtonTransformById(won->lid))
        button->ShowNewStars(won->stars, {this, &MapManager::NewStarsShowed});
    else
        NewStarsShowed();
}

void MapManager::EpisodePurchaseComplete() {
    // Recreates the gap between the two counters, without which NewStarsShowed would skip the walk
    // into the episode.
    progressManager->lastOpenedLevel = progressManager->newOpenedLevel - 1;
    manager<UserDataManager>().selectedLevel = progressManager->newOpenedLevel;
    // A sequence that is running has yet to look for a new episode.
    if (!sequenceRunning_) {
        beginSequence();
        NewStarsShowed();
    }
}

void MapManager::NewStarsShowed() {
    for (const MapSection* section : loadedSections)
        for (LevelButton* each : section->levelsButtons)
            each->setActivated(false);
    // The walk needs a button, a level not yet walked to and an open episode. At a locked gate the
    // last condition fails, so the avatar stays and the episode check comes next.
    const int target = progressManager->newOpenedLevel;
    LevelButton* button = GetLevelButtonTransformById(target);
    if (button && progressManager->lastOpenedLevel < target && episodesManager->isLevelInOpenEpisode(target))
        startRoutine(MoveAvatarToLevelIcon(*button));
    else
        CheckOpenEpisode();
}

Routine MapManager::MoveAvatarToLevelIcon(LevelButton& button) {
    button.willActivated = true;
    const Vec3 target = button.object().position();
    int frame = 0;
    do {
        co_await nextFrame();
        avatar->setPosition(math::lerp(avatar->position(), target, blendAt(++frame, WALK_TIME)));
    } while (glm::distance(avatar->position(), target) >= 0.01f);

    // At most the target ends up active, and only if it is open already. A closed one goes through
    // CheckOpenLevel first.
    for (const MapSection* section : loadedSections)
        for (LevelButton* each : section->levelsButtons)
            each->setActivated(each == &button && button.levelIsOpen);
    // After a restart at a gate the level counts as the player's already, though its button is closed.
    if (progressManager->userLevel < progressManager->newOpenedLevel || !button.levelIsOpen) {
        co_await FocusCameraOnLevelIcon(button);
        CheckOpenLevel(button);
    } else {
        CheckOpenEpisode();
    }
}

Routine MapManager::FocusCameraOnLevelIcon(LevelButton& button) {
    const SceneObject& camera = cameraScroll->object();
    // The loop below ends only when the camera is at this point, so it has to be one that
    // SetPosition can bring the camera to.
    const Vec3 target = cameraScroll->CalculatePosition(cameraScroll->GetCameraPositionForTransform(button.object()));
    int frame = 0;
    do {
        co_await nextFrame();
        cameraScroll->SetPosition(math::lerp(camera.position(), target, blendAt(++frame, GLIDE_TIME)));
    } while (!math::equal(camera.position(), target));
}

void MapManager::CheckOpenLevel(LevelButton& button) {
    if (episodesManager->isLevelInOpenEpisode(progressManager->newOpenedLevel)) {
        // The progress is updated before the animation starts; the booster check waits for the
        // animation's callback and reads userLevel after the update.
        progressManager->openNewLevel();
        button.ShowUnblockAnimation({this, &MapManager::checkShowNewBoosterMenu});
    } else {
        CheckOpenEpisode();
    }
}

void MapManager::checkShowNewBoosterMenu() {
    if (const auto booster = manager<BoostersManager>().getJustOpenedBoosterPackage(progressManager->userLevel)) {
        manager<MenuManager>().AddMenu(MenuType::AVAILABLE_BOOSTER_MENU, ShowPriority::Low,
                                       AvailableBoosterMenuParams(booster), {}, {this, &MapManager::CheckOpenEpisode});
    } else {
        CheckOpenEpisode();
    }
}

void MapManager::CheckOpenEpisode() {
    const int justOpened = episodesManager->justOpenedEpisodeId();
    // firstEnter is used up only when an episode has just opened. Until then it stays set, and
    // each pass tries lastOpenedEpisode instead.
    if (!Register::firstEnter || justOpened == -1) {
        TryOpenEpisode(episodesManager->lastOpenedEpisode);
        return;
    }
    Register::firstEnter = false;
    // On a run's first entry the story waits for the way from the first level to the second. A later entry of the
    // run asks for it as for any episode, so it can begin there before the first level is won.
    if (justOpened == 0 && progressManager->userLevel != 1) {
        endSequence();
        setEnabled(true);
    } else {
        TryOpenEpisode(justOpened);
    }
}

void MapManager::TryOpenEpisode(int episodeId) {
    setEnabled(false);
    const MapEpisodeData* episode = episodesManager->GetEpisodeById(episodeId);
    // Four outcomes: a missing or long open episode goes on to loadLevel; an unseen intro that
    // loads is played first; a locked episode without one opens at once; an unlocked one that has
    // just opened, but has no intro left to play, also goes on to loadLevel.
    if (!episode || (episode->unlocked && !episode->justOpened)) {
        loadLevel();
    } else if (!ComicsShown::intro(episodeId) && manager<ComicsManager>().LoadComics(episodeId, ComicsType::INTRO)) {
        const ComicsMenuParams intro(episodeId, ComicsType::INTRO, {this, &MapManager::onComicsComplete});
        manager<MenuManager>().AddMenu(MenuType::COMICS_MENU, ShowPriority::High, intro);
        ComicsShown::markIntro(episodeId);
    } else if (!episode->unlocked) {
        openEpisode(episodeId);
    } else {
        loadLevel();
    }
}

void MapManager::onComicsComplete() {
    setEnabled(false);
    openEpisode(episodesManager->lastOpenedEpisode);
}

void MapManager::openEpisode(int episodeId) {
    if (MapEpisodeData* record = episodesManager->GetEpisodeById(episodeId)) {
        // These two flags end the cycle: when NewStarsShowed leads back to TryOpenEpisode for this
        // episode, it counts as open and control goes on to loadLevel.
        record->unlocked = true;
        record->justOpened = false;
    }
    CheckSections();
    for (const MapSection* section : loadedSections) {
        const MapEpisode* episode = section->GetEpisodeById(episodeId);
        if (!episode)
            continue;
        const int firstLevel = episode->startLevelId;
        auto& ui = manager<UIManager>();
        ui.playNextLevel = true;
        // A level that was picked earlier is kept; the episode's first level only fills the gap.
        if (ui.nextLevelId == -1)
            ui.nextLevelId = firstLevel;
        nextLevelId = ui.nextLevelId;
        // An episode that opened before the map was entered has left the avatar at its gate.
        if (progressManager->newOpenedLevel == firstLevel && !section->GetButtonTransformById(firstLevel)->levelIsOpen)
            progressManager->lastOpenedLevel = firstLevel - 1;
    }
    NewStarsShowed();
}

void MapManager::loadLevel() {
    // From here on EpisodePurchaseComplete has to start a sequence of its own, as this one will
    // not look for a new episode again.
    endSequence();
    if (const std::optional<int> finished = takeFinishedEpisode()) {
        // An ending takes precedence over a level waiting to start, so the start menu does not
        // open along with it.
        dropNextLevel();
        if (showEpisodeEnd(*finished))
            return;
    } else if (nextLevelId == -1) {
        reachEntryShowPoint();
    }
    tryActivateQuestObject();
}

std::optional<int> MapManager::takeFinishedEpisode() {
    const int selected = manager<UserDataManager>().selectedLevel;
    int& startLevel = LevelConfig::userStartLevel;
    // CheckEpisodeEnd comes first in the condition because it also activates the gate, whatever
    // the start level is.
    if (_sectionManager.CheckEpisodeEnd(selected, true) && selected >= startLevel) {
        // Moves the start level so that the same win stops counting. With 19 selected and a start
        // level of 19, it becomes 20 and the next call fails the test. From 12 it becomes 19
        // first, so one more call reports the episode, and showEpisodeEnd turns that down by its
        // shown mark.
        startLevel = startLevel == selected ? selected + 1 : selected;
        return _sectionManager.GetEpisodeByLevelId(selected)->id;
    }
    // The game was closed between an episode's last win and its ending, without which the gate offers nothing.
    const MapEpisodeData* ahead = episodesManager->GetEpisodeConteiningLevel(progressManager->userLevel);
    // If userLevel lies in locked episode 3 and the final comics of episode 2 are unmarked, this
    // returns 2. Episode 0 has none before it, hence the test on the id.
    if (ahead && !ahead->unlocked && ahead->id > 0 && !ComicsShown::final(ahead->id - 1))
        return ahead->id - 1;
    return std::nullopt;
}

bool MapManager::showEpisodeEnd(int episodeId) {
    if (ComicsShown::final(episodeId))
        return false;
    ComicsShown::markFinal(episodeId);
    const MapEpisodeData* next = episodesManager->GetEpisodeById(episodeId + 1);
    const OnComplete afterComics =
        next ? OnComplete(this, &MapManager::CheckSections) : OnComplete(this, [this] { setEnabled(true); });

    // The comics come to the front, so the player sees them first.
    auto& menus = manager<MenuManager>();
    menus.AddMenu(MenuType::EPISODE_COMPLETE, ShowPriority::Low, EpisodeCompleteMenuParams(episodeId));
    menus.AddMenu(MenuType::COMICS_MENU, ShowPriority::High,
                  ComicsMenuParams(episodeId, ComicsType::FINAL, afterComics));
    // After the last episode the comics' callback unblocks the map, so the caller must not go on.
    if (!next)
        return true;
    // With the next episode open, or less than 1 left on its countdown, there is no gate to offer,
    // and the caller goes on to the quest step.
    if (next->unlocked || episodesManager->episodeUnlockTime() < 1)
        return false;
    menus.AddMenu(MenuType::OPEN_EPISODE_MENU, ShowPriority::Low,
                  OpenEpisodeMenuParams(episodeId + 1, {this, &MapManager::EpisodePurchaseComplete}));
    return true;
}

void MapManager::reachEntryShowPoint() {
    // Each flag is cleared as it is used. After a lost level justLoggedIn stays set, so its show
    // point is kept for a later entry.
    if (std::exchange(levelLose, false))
        manager<OfferManager>().showPointReached(ShowPointType::LEVEL_LOSE);
    else if (std::exchange(Register::justLoggedIn, false))
        manager<OfferManager>().showPointReached(ShowPointType::ENTER_GAME);
}

void MapManager::tryActivateQuestObject() {
    if (auto* quests = findManager<HiddenQuestManager>())
        quests->tryActivateNewQuestObject(progressManager->userLevel);
    loadNextLevel();
}

void MapManager::loadNextLevel() {
    if (episodesManager->isLevelInOpenEpisode(nextLevelId))
        levelPickedHandler(nextLevelId);
    else if (!hiddenQuestsPanelController->isTutorialShowing())
        setEnabled(true);
    // Must come after levelPickedHandler, which still reads the level and the play flag from the
    // UI manager.
    dropNextLevel();
}

void MapManager::levelPickedHandler(int levelId) {
    manager<UserDataManager>().selectedLevel = levelId;
    auto& ui = manager<UIManager>();
    const LevelDataShort* level = progressManager->getShortLevelData(ui.nextLevelId);
    const bool opens = ui.playNextLevel && level && level->unlocked;
    // The map stays blocked when the level's menu is about to open over it.
    setEnabled(!opens);
    if (opens)
        ui.PlayNextLevel();
}

void MapManager::dropNextLevel() {
    auto& ui = manager<UIManager>();
    // Both copies are cleared together. A value left in the UI manager would be taken by
    // openEpisode in place of the new episode's first level.
    nextLevelId = ui.nextLevelId = -1;
    ui.playNextLevel = false;
}

void MapManager::beginSequence() {
    // While this is set, EpisodePurchaseComplete only updates the counters and does not start a
    // second chain beside this one.
    sequenceRunning_ = true;
    setEnabled(false);
}
