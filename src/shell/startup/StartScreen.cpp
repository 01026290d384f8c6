/*
 * Runs the start screen from the moment start-up shows its buttons until the player enters the map
 * or the first level. Play and PlayAsGuest lock the buttons, then either enter the game or go
 * through a login or logout, whose success leads to NewInit and a fresh initial request.
 * NewInitResult redraws the buttons for the new login state and takes a member straight into the
 * game. Each failure callback unlocks the buttons, so the player can try again.
 */
#include "shell/startup/StartScreen.h"

#include "meta/comics/ComicsTypes.h"
#include "meta/comics/characters/GirlController.h"
#include "meta/progress/GameProgressManager.h"
#include "net/NetworkManager.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "platform/core/Strings.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/social/FacebookManager.h"
#include "services/sound/SoundManager.h"
#include "services/util/SettingKeys.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/navigation/UIManager.h"
#include "shell/startup/IntroScene.h"

namespace {

constexpr float LABEL_MARGIN = 45;
constexpr float LABEL_MARGIN_BESIDE_ICON = 145;

} // namespace

void StartScreen::Configure(const StartScreenOptions& options) {
    showSecondSet = options.showSecondSet;
    mobSocialAuthCount = options.mobSocialAuthCount;
    bonusText->text = Strings::replaceAll(localized("startScreenBonusTest"), "%replaceArea%",
                                          std::to_string(options.freeGoldSocialLogin));
}

void StartScreen::PreSetupPlayButtons() {
    // Uses the count that Configure stores; until then it is 0 and the bonus line shows.
    bonusText->object().setActive(mobSocialAuthCount == 0);
    SetPlayBtnView();
}

void StartScreen::ShowPlayButtons() {
    waitForIntroEnd = true;
    playButtonsShown = true;
    const bool loggedIn = FacebookManager::IsLogin();
    playAsGuestText->text = localized(loggedIn ? "LogOutFb" : "Guest");
    playAsGuestText->object().parent()->setActive(!loggedIn);
    (loggedIn ? playButtonsSet1 : playButtonsSet2)->setActive(true);
}

void StartScreen::SetPlayBtnView() {
    const bool loggedIn = FacebookManager::IsLogin();
    for (const PlayButton& button : playButtons) {
        button.fbImage->setActive(!loggedIn);
        RectTransform& label = button.playText->rect();
        const float left = loggedIn ? LABEL_MARGIN : LABEL_MARGIN_BESIDE_ICON;
        // With the icon, left is 145, so x is 50 and sizeDelta.x is -190; without it, they are 0
        // and -90. Around a centred pivot this moves the left edge by 100 and keeps the right edge
        // in place.
        label.anchoredPosition.x = (left - LABEL_MARGIN) / 2;
        label.sizeDelta.x = -left - LABEL_MARGIN;
    }
}

void StartScreen::update() {
    // Set by ShowPlayButtons and cleared here before the jump, so the girl reacts once, and not
    // before both the buttons are there and the intro is over.
    if (waitForIntroEnd && !intro->playing()) {
        waitForIntroEnd = false;
        JumpGirl();
    }
    // A development aid, heard from the first frame on.
    if (Input::keyDown(Key::E))
        Logout();
}

void StartScreen::JumpGirl() {
    girl->ChangeEmotion(EmotionsType::HAPPY);
}

void StartScreen::BlockButtons(bool blocked) {
    for (Button* button : object().getAllInChildren<Button>(true))
        button->interactable = !blocked;
}

void StartScreen::Play() {
    SoundManager::instance().PlayButtonSound();
    // Locked before the login starts, so a second tap cannot start another while the first is
    // still waiting for its answer.
    BlockButtons(true);
    if (FacebookManager::IsLogin())
        EnterAsMember();
    else
        FacebookManager::instance().Login({this, &StartScreen::NewInit}, {this, &StartScreen::UnblockButtons});
}

void StartScreen::PlayAsGuest() {
    SoundManager::instance().PlayButtonSound();
    BlockButtons(true);
    if (FacebookManager::IsLogin())
        Logout();
    else
        EnterGame(settingsStore().has(SettingKeys::FIRST_MATCH));
}

void StartScreen::EnterAsMember() {
    // Opened levels count as well as the local mark, so a member without that mark on this device
    // still goes to the map. A guest is judged by the mark alone.
    EnterGame(settingsStore().has(SettingKeys::FIRST_MATCH) || manager<GameProgressManager>().lastOpenedLevel > 0);
}

void StartScreen::EnterGame(bool hasPlayed) {
    auto& network = manager<NetworkManager>();
    // Saved before either way out of the screen, so the texts and the managers' data are stored
    // before another scene loads.
    network.SaveLocalization();
    network.SaveAllDataManagers();
    if (hasPlayed) {
        manager<MenuManager>().SceneLoadingMenu->Show({this, &StartScreen::LoadMap});
    } else {
        // The cover takes over from here; a start that fails must leave the buttons usable.
        UnblockButtons();
        manager<UIManager>().StartGame(0, {this, [this] { BlockButtons(true); }});
    }
}

void StartScreen::LoadMap() {
    manager<UIManager>().LoadMapScene();
}

void StartScreen::Logout() {
    BlockButtons(true);
    FacebookManager::instance().Logout({this, &StartScreen::LogoutCallback}, {this, &StartScreen::UnblockButtons});
}

void StartScreen::LogoutCallback() {
    // Relabelled before the request goes out, so the guest button is right even if NewInit fails.
    playAsGuestText->text = localized("Guest");
    playAsGuestText->object().parent()->setActive(true);
    NewInit();
}

void StartScreen::NewInit() {
    BlockButtons(true);
    manager<NetworkManager>().GetRequest(RequestURLS::CLIENT_INIT, {this, &StartScreen::NewInitResult});
}

void StartScreen::NewInitResult(const Json& reply, const ServerErrors& errors) {
    SyncManager::updateAfterSync = false;
    // Comes before the error check: the login state has already changed even when this request
    // failed, and the buttons must match it and be usable.
    SetPlayBtnView();
    UnblockButtons();
    if (!errors.empty())
        return;
    FacebookManager::TakeAppUrl(reply);
    if (FacebookManager::IsLogin()) {
        // Undoes the unlock above, so that nothing can be tapped before EnterAsMember runs.
        BlockButtons(true);
        // The offline server takes this reply only after this callback, and must have it before it is saved.
        invoke(&StartScreen::EnterAsMember, 0);
    } else if (showSecondSet && playButtonsShown) {
        // A sign-out while the levels still download leaves the buttons to start-up, which shows the guest's set.
        playButtonsSet1->setActive(false);
        playButtonsSet2->setActive(true);
    }
}
