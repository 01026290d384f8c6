/*
 * Presents a won level: the stars light up one by one, and the buttons lead on to the next level
 * or to Facebook. The Facebook button signs in a player who is not logged in and shares the result
 * for one who is. A login is followed by a CLIENT_INIT request, and the window stays locked until
 * that succeeds or is given up. Once it succeeds, dontLoadNextLevel changes what the next button
 * does. Sharing ends in an animation that removes the Facebook button and centres the other, and
 * Init puts both back.
 */
#include "shell/menus/level/LevelCompletedMenu.h"

#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "platform/core/Strings.h"
#include "platform/motion/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/PostingManager.h"
#include "services/social/PostingTypes.h"
#include "services/sound/SoundManager.h"
#include "services/util/GameSettings.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/navigation/UIManager.h"
#include "shell/screen/WindowFit.h"

namespace {

constexpr float BUTTONS_X = 140;
constexpr float SHARED_X = -350;
constexpr float SLIDE_TIME = 1;

// Moves a button sideways only; its y is read when the tween is built and kept.
Tween slide(SceneObject& button, float x) {
    return tweenAnchoredPosition(button, {x, button.rect().anchoredPosition.y}, SLIDE_TIME);
}

} // namespace

void LevelCompletedMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<LevelCompleteMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    lid = params.lid;
    score = params.scoreToAdd;
    starsCount = params.collectedStarsCount;
    dontLoadNextLevel = false;

    const std::string level = localized("levelCompleteMenuLevelLabel");
    // Levels are shown counting from one: lid 0 reads as level 1.
    levelName->text = level + " " + std::to_string(lid + 1);
    levelCompletedText->text = Strings::toUpper(level + " " + localized("levelCompleteMenuCompleteLabel"));
    resultScoreTitle->text =
        MenuTexts::gold(localized("levelCompleteMenuScoreLabel")) + " " + MenuTexts::grouped(score);
    ClearStars();

    // A share animation still running would go on moving the buttons and finally hide the one set
    // up below.
    shareSequence.kill();
    fbButtonText->text = localized(FacebookManager::IsLogin() ? "episodeMenuBtn" : "facebookBtn");
    fbButton->setActive(true);
    fbButton->opacity = 1;
    fbButton->rect().anchoredPosition.x = -BUTTONS_X;
    nextButton->rect().anchoredPosition.x = BUTTONS_X;

    WindowFit::enlargeOnWideScreen(object());
}

void LevelCompletedMenu::ShowComplete() {
    StandartMenu::ShowComplete();
    startRoutine(SetStars());
}

void LevelCompletedMenu::SimulateStars(int count) {
    // Stops a SetStars still under way, which would otherwise light stars alongside the new one.
    stopAllRoutines();
    ClearStars();
    starsCount = count;
    startRoutine(SetStars());
}

void LevelCompletedMenu::ClearStars() {
    for (const Ref<Image>& star : stars)
        star->sprite = starOff;
}

Routine LevelCompletedMenu::SetStars() {
    co_await seconds(0.2f);
    // Bounded by the stars in the scene as well as by the count. With three stars they light at
    // 0.2, 0.7 and 1.2 seconds.
    for (int i = 0; i < starsCount && i < std::ssize(stars); ++i) {
        stars[i]->sprite = starOn;
        stars[i]->object().get<Animator>()->setTrigger(STAR_CLIP);
        stars[i]->object().getInChildren<ParticleSystem>()->play();
        playSound(SoundType::STAR);
        co_await seconds(0.5f);
    }
}

void LevelCompletedMenu::NextButtonAction() {
    SoundManager::instance().PlayButtonSound();
    // The next level is only noted in UIManager here, before the close starts. After lid 4, shown
    // as level 5, the noted id is 5, shown as level 6.
    if (!dontLoadNextLevel) {
        auto& ui = manager<UIManager>();
        ui.playNextLevel = true;
        ui.nextLevelId = lid + 1;
    }
    StartCloseAnimation();
}

void LevelCompletedMenu::StartCloseAnimation() {
    StandartMenu::StartCloseAnimation();
    manager<MenuManager>().HideFbOffer();
}

void LevelCompletedMenu::FacebookButtonAction() {
    if (FacebookManager::IsLogin()) {
        Share();
        return;
    }
    // Locked during the login; LoginCancel unlocks it, while LoginCallback goes on to NewInit,
    // which keeps it locked.
    setInteractable(false);
    FacebookManager::instance().Login({this, &LevelCompletedMenu::LoginCallback},
                                      {this, &LevelCompletedMenu::LoginCancel});
}

void LevelCompletedMenu::LoginCallback() {
    fbButtonText->text = localized("episodeMenuBtn");
    NewInit();
    manager<MenuManager>().HideFbOffer();
}

void LevelCompletedMenu::LoginCancel() {
    setInteractable(true);
}

void LevelCompletedMenu::NewInit() {
    // A failed attempt has cleared it.
    SyncManager::updateAfterSync = true;
    // Needed again on a retry from the error window as well as after a login.
    setInteractable(false);
    manager<NetworkManager>().GetRequest(RequestURLS::CLIENT_INIT, {this, &LevelCompletedMenu::NewInitResult});
}

void LevelCompletedMenu::NewInitResult(const Json& response, const ServerErrors& errors) {
    SyncManager::updateAfterSync = false;
    if (!errors.empty()) {
        ErrorManager::HandleErrors(errors);
        // Offers two ways on: NewInit sends the request again, and LoginCancel unlocks the window
        // without it.
        ErrorManager::ShowError(errors.front(), {this, &LevelCompletedMenu::NewInit},
                                {this, &LevelCompletedMenu::LoginCancel});
        return;
    }
    FacebookManager::TakeAppUrl(response);
    setInteractable(true);
    dontLoadNextLevel = true;
}

void LevelCompletedMenu::Share() {
    const std::string type = PostingTypes::LEVEL_BEATEN;
    // The type must be a key in names, imageFiles, captions and descriptions, since each is read
    // with at.
    std::string name = localized(PostingTypesInfo::names.at(type));
    name = Strings::replaceAll(name, "%points%", MenuTexts::grouped(score));
    name = Strings::replaceAll(name, "%lid%", std::to_string(lid + 1));
    const std::optional<PostItem> post = manager<PostingManager>().GetPostingDataByType(type);
    // The link comes from the posting data for this type, or from the socialPageUrl setting when
    // there is none.
    FacebookManager::instance().FBSharing(
        post ? post->link : gameSetting("socialPageUrl"), PostingTypesInfo::imageFiles.at(type),
        {this, &LevelCompletedMenu::ShareComplete}, name, localized(PostingTypesInfo::captions.at(type)),
        localized(PostingTypesInfo::descriptions.at(type)));
}

void LevelCompletedMenu::ShareComplete() {
    fbButton->get<Button>()->interactable = false;
    shareSequence.kill();
    // The Facebook button slides and fades from 0 to 1 second, then is switched off. The next
    // button starts at 0.2, when the other has begun to clear the way, and reaches the centre at
    // 1.2.
    shareSequence = Sequence(this)
                        .append(slide(*fbButton, SHARED_X))
                        .join(tweenOpacity(*fbButton, 0, SLIDE_TIME))
                        .insert(0.2f, slide(*nextButton, 0))
                        .insertCallback(SLIDE_TIME, {this, [this] { fbButton->setActive(false); }});
}
