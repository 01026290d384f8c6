#include "meta/comics/ComicsMenu.h"

#include "meta/comics/ComicsManager.h"
#include "meta/comics/views/CharacterViews.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "services/lang/LangManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/screen/AspectRatioUtil.h"

namespace Match3Core::Menu::Comics {
namespace {

constexpr float FADE_TIME = 1;
/// A tap on Next so soon after the first line appears began before the player could see it: input is read before the
/// frame that draws the line, and a window that has stalled catches up several frames at once.
constexpr float FIRST_LOOK = 0.25f;
constexpr const char* DEFAULT_CHARACTER = "Characters/GirlDress1";
const Vec2 SKIP_HIDDEN{-110, -200};
const Vec2 SKIP_SHOWN{-110, 60};

} // namespace

void ComicsMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<ComicsMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    if (!AspectRatioUtil::isPhone) {
        points[PositionsType::LEFT]->rect().anchoredPosition.x = 500;
        points[PositionsType::RIGHT]->rect().anchoredPosition.x = -500;
    }
    _onCompleteShow = params.onCompleteShowCallback;
    _currentDialogIndex = 0;
    ending_ = false;
    clearStage();

    SceneLoadController* curtain = manager<MenuManager>().SceneLoadingMenu;
    if (curtain && curtain->object().activeSelf())
        curtain->Hide({}, false);
    _comicsData = manager<ComicsManager>().LoadComics(params.episodeId, params.comicsType).value_or(ComicsData());
}

void ComicsMenu::clearStage() {
    stopAllRoutines();
    cancelInvoke(&ComicsMenu::takeNext);
    characters.clear();
    stage->destroyChildren();
    dialog->object().setActive(false);
    nextButton->object().setActive(false);
    killTweens(*blurBackground);
    blurBackground->color = Color().withAlpha(0);
    killTweens(skip->object());
    skip->object().rect().anchoredPosition = SKIP_HIDDEN;
}

void ComicsMenu::StartShowAnimation() {
    // The manager shows a menu again when another closes above or below it. A fade-out that is under way goes on.
    if (ending_)
        return;
    clearStage();
    // Skip takes presses as soon as it can be seen. A finger that was already down, on the map say, started no press
    // on it, so its lift skips nothing.
    skip->interactable = true;
    nextButton->interactable = false;
    object().setActive(true);
    startRoutine(enter());
}

Routine ComicsMenu::enter() {
    // By then the map has placed its camera, on which the stage points depend.
    co_await nextFrame();
    if (_comicsData.dialogData.empty()) {
        CloseComplete();
        co_return;
    }
    CreateComics();
    tweenFade(*blurBackground, 1, FADE_TIME).onComplete({this, &ComicsMenu::ShowComplete});
    slideSkipButton(SKIP_SHOWN);
    for (const auto& character : characters)
        character->AwakeMove();
}

void ComicsMenu::CreateComics() {
    const auto& paths = manager<ComicsManager>().charsUrls;
    for (const CharData& placement : _comicsData.charsData) {
        const auto path = paths.find(std::to_string(placement.charId));
        ComicsCharacterController* character = path == paths.end() ? nullptr : makeCharacter(*stage, path->second);
        if (!character)
            character = makeCharacter(*stage, DEFAULT_CHARACTER);
        const Vec3 point = points.at(static_cast<std::size_t>(placement.position))->position();
        character->object().setPosition(point + Vec3(std::copysign(character->OFFSTAGE, point.x), 0, 0));
        character->positionIndex = placement.position;
        character->id = placement.charId;
        character->defaultPosition = point;
        character->Show();
        characters.emplace_back(character);
    }
}

void ComicsMenu::ShowComplete() {
    ShowNextSpeech();
    invoke(&ComicsMenu::takeNext, FIRST_LOOK);
}

void ComicsMenu::takeNext() {
    if (!ending_)
        nextButton->interactable = true;
}

const DialogData* ComicsMenu::currentLine() const {
    return _currentDialogIndex < _comicsData.dialogData.size() ? &_comicsData.dialogData[_currentDialogIndex] : nullptr;
}

void ComicsMenu::ShowNextSpeech() {
    const DialogData& line = *currentLine();
    ComicsCharacterController* speaker = nullptr;
    for (const auto& character : characters)
        if (character->id == line.charId)
            speaker = character;
    for (const auto& character : characters) {
        if (character.get() == speaker) {
            dialog->SetDialogText(localized(line.speachId), speaker->isOnLeft());
            speaker->Show({this, &ComicsMenu::SpeechShowed});
        } else if (characters.size() <= 2) {
            character->Hide();
        } else if (&character == &characters.front()) {
            character->Hide(speaker && character->positionIndex == speaker->positionIndex);
        } else if (character->isShowed) {
            character->Hide(true);
        }
    }
}

void ComicsMenu::SpeechShowed(ComicsCharacterController& character) {
    if (const DialogData* line = currentLine())
        character.ChangeEmotion(line->emotion);
}

void ComicsMenu::SpeachCompleted() {
    ++_currentDialogIndex;
    if (currentLine())
        ShowNextSpeech();
    else
        SkipAll();
}

void ComicsMenu::SkipAll() {
    skip->interactable = false;
    nextButton->interactable = false;
    StartCloseAnimation();
}

void ComicsMenu::StartCloseAnimation() {
    if (std::exchange(ending_, true))
        return;
    stopAllRoutines();
    if (StatisticManager::SendMessageOnce(StatisticEventsTypes::dialogWatched, "dialog_watched_event"))
        StatisticManager::CollectStatisticsEvent("comics_watched");
    for (const auto& character : std::exchange(characters, {}))
        character->Remove();
    dialog->object().setActive(false);
    nextButton->object().setActive(false);
    // A fade-in that is still running would go on to the first line.
    killTweens(*blurBackground);
    tweenFade(*blurBackground, 0, FADE_TIME).onComplete({this, &ComicsMenu::CloseComplete});
    slideSkipButton(SKIP_HIDDEN);
}

void ComicsMenu::CloseComplete() {
    ending_ = true;
    std::exchange(_onCompleteShow, {})();
    // Unless the callback has gone straight on to other comics.
    if (ending_)
        CloseBeforeCallback();
}

void ComicsMenu::slideSkipButton(Vec2 target) {
    killTweens(skip->object());
    tweenAnchoredPosition(skip->object(), target, FADE_TIME);
}

} // namespace Match3Core::Menu::Comics
