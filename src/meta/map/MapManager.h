#pragma once

#include "meta/map/MapSection.h"
#include "meta/progress/EpisodesManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

class GameProgressManager;

namespace Match3Core::Map::Quest::UI {
class QuestsPanelController;
}

/// The controller of the scene "Map". On each entry it plays what the latest progress asks for, one thing after
/// another: new stars, the walk to the next level, its unlock, a new booster, an episode's start or end, an offer, a
/// quest, and the next level's start menu.
class MapManager final : public Component {
public:
    /// The name of its object, which is also the scene's.
    static constexpr const char* OBJECT_NAME = "Map";
    /// The quest panel explains itself for this many objects.
    static constexpr int TUTORED_OBJECTS = 5;

    /// Null in any other scene.
    static MapManager* find();

    /// Goes on into an episode that gold or its countdown has opened.
    void EpisodePurchaseComplete();
    /// Blocks or unblocks the map, through the event bus.
    void setEnabled(bool value);
    void CheckSections();
    void HomeButtonAction();

    // For the scene's controls and animations to call.
    void switchSection() { setEnabled(false); }
    void onOpenEpisodeAnimationComplete() { NewStarsShowed(); }
    void moveQuestObjectToTraget();

    /// The level's button or, failing that, the previous level's.
    LevelButton* GetLevelButtonTransformById(int levelId) const;
    /// Where the quest panel shows that kind of hidden object.
    Vec3 GetTaskPositionByType(const std::string& type) const;

    bool isBlocked() const { return !controls->interactable; }
    /// Whether the player has finished an episode and the next is still locked.
    bool isWaitingAtGate() const;

    void awake() override;
    void start() override;
    void update() override;

    Ref<SceneObject> avatar;
    Ref<Button> homeButton;
    /// Above every button of the map.
    Ref<CanvasGroup> controls;
    Ref<Match3Core::Map::Quest::UI::QuestsPanelController> hiddenQuestsPanelController;
    /// The next entry reaches the offers' show point "levelLose".
    bool levelLose = false;

private:
    void BlockMap(bool block);
    void SetCameraPosition();
    void SetAvatarPosition();
    LevelButton* reachableButton(int levelId) const;
    void updateHomeButton();

    // The entry sequence, in its order: MapManagerSequence.cpp.
    void ShowNewLevelStars();
    void NewStarsShowed();
    Routine MoveAvatarToLevelIcon(LevelButton& button);
    Routine FocusCameraOnLevelIcon(LevelButton& button);
    void CheckOpenLevel(LevelButton& button);
    void checkShowNewBoosterMenu();
    void CheckOpenEpisode();
    void TryOpenEpisode(int episodeId);
    void onComicsComplete();
    void openEpisode(int episodeId);
    void loadLevel();
    std::optional<int> takeFinishedEpisode();
    /// False when no menu has to be waited for.
    bool showEpisodeEnd(int episodeId);
    void reachEntryShowPoint();
    void tryActivateQuestObject();
    void loadNextLevel();
    void levelPickedHandler(int levelId);
    void dropNextLevel();
    void beginSequence();
    void endSequence() { sequenceRunning_ = false; }

    void onObjectFinded(int questId, int objectId);
    void onQuestCompleted(int questId);
    void onQuestObjectCollected(int questId, int objectId);
    void onQuestObjectActivated(int questId, const std::string& type, const std::string& textId);
    void onQuestsActivated(const std::vector<int>& questIds);
    void showTaskCount(bool animated);

    Ref<GameProgressManager> progressManager;
    Ref<EpisodesManager> episodesManager;
    Ref<CameraParallaxScroll> cameraScroll;
    Match3Core::Map::SectionManager _sectionManager;
    std::vector<MapSection*> loadedSections;
    /// The level to open at the end of the sequence; -1 for none.
    int nextLevelId = -1;
    /// The sequence has an animation or a menu of its own still to finish.
    bool sequenceRunning_ = false;
};
