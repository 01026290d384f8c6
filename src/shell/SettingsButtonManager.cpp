/*
 * Folds a panel of buttons out of the settings button and back, and switches music and sound from
 * there. `menuIsOpen_` decides the direction and changes as soon as an animation starts, not when
 * it ends; `animationSequence` holds the animation, which the next Open or Close kills. A press
 * outside the interface, the exit button and the two blocking events also fold the panel. Without
 * a `scrollView`, Open and Close do nothing.
 */
#include "shell/SettingsButtonManager.h"

#include "platform/scene/Input.h"
#include "platform/ui/Button.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

constexpr float FOLD_TIME = 0.2f;
constexpr float FIRST_BUTTON_DELAY = 0.05f;
constexpr float BUTTON_INTERVAL = 0.1f;

} // namespace

void SettingsButtonManager::awake() {
    // OnEvent takes no value, so it folds an open panel when the blocking is lifted as well as
    // when it is set.
    EventManager::BlockHud.add(this, &SettingsButtonManager::OnEvent);
    EventManager::BlockPlayField.add(this, &SettingsButtonManager::OnEvent);
    if (GameSceneManager::ActiveScene() == GameScene::Game)
        PlaceInLevel();
    if (scrollView)
        scrollView->setScale(0);
}

void SettingsButtonManager::PlaceInLevel() {
    SceneObject& frame = *object().parent();
    RectTransform& box = frame.rect();
    if (AspectRatioUtil::isPhone) {
        box.anchorMin = box.anchorMax = Anchor::TopRight;
        box.anchoredPosition = PHONE_OFFSET;
        frame.setScale(1);
        return;
    }
    // On a tablet the panel unfolds sideways.
    box.anchorMin = box.anchorMax = Anchor::BottomLeft;
    box.anchoredPosition = {-200, 70};
    frame.setScale(0.7f);
    if (scrollView)
        scrollView->setAngle(-90);
    for (const Ref<SceneObject>& button : buttons)
        button->setAngle(90);
}

void SettingsButtonManager::start() {
    SetMusicImage();
    SetSoundImage();
}

void SettingsButtonManager::update() {
    // A press on the interface is left to the buttons: if it closed the panel here, the settings
    // button's own action could find it closed and open it again.
    if (menuIsOpen_ && Input::pointerDown() && !Input::isPointerOverUi())
        Close();
}

void SettingsButtonManager::setInteractable(bool value) {
    interactable_ = value;
    object().get<Button>()->interactable = value;
}

void SettingsButtonManager::SettingButtonAction() {
    if (!interactable_)
        return;
    SoundManager::instance().PlayButtonSound();
    if (menuIsOpen_)
        Close();
    else
        Open();
}

void SettingsButtonManager::MusicButtonAction() {
    SoundManager::instance().PlayButtonSound();
    SoundManager::instance().SwitchMusic();
    SetMusicImage();
}

void SettingsButtonManager::SoundButtonAction() {
    SoundManager::instance().PlayButtonSound();
    SoundManager::instance().SwitchSound();
    SetSoundImage();
}

void SettingsButtonManager::ExitButtonAction() {
    SoundManager::instance().PlayButtonSound();
    manager<MenuManager>().AddMenu(MenuType::QUIT_MENU, ShowPriority::Low);
    // Blocking by the new menu may have folded the panel already, and then this does nothing. It
    // matters when AddMenu finds no window and so blocks nothing.
    OnEvent();
}

void SettingsButtonManager::Open() {
    if (!scrollView)
        return;
    animationSequence.kill();
    animationSequence = Sequence(this).append(tweenScale(*scrollView, 1, FOLD_TIME));
    // The panel takes 0.2 s, so the buttons start at 0.25, 0.35, 0.45 s and so on; each grows for
    // 0.2 s and overlaps the next by half.
    float time = FOLD_TIME + FIRST_BUTTON_DELAY;
    for (const Ref<SceneObject>& button : buttons) {
        button->setScale(0);
        animationSequence.insert(time, tweenScale(*button, 1, FOLD_TIME));
        time += BUTTON_INTERVAL;
    }
    menuIsOpen_ = true;
}

void SettingsButtonManager::Close() {
    if (!scrollView)
        return;
    animationSequence.kill();
    // Only the panel shrinks. The buttons keep the scale they have reached, and the next Open sets
    // them to 0.
    animationSequence = Sequence(this).append(tweenScale(*scrollView, 0, FOLD_TIME));
    menuIsOpen_ = false;
}

void SettingsButtonManager::OnEvent() {
    if (menuIsOpen_)
        Close();
}

void SettingsButtonManager::SetMusicImage() {
    musicOffImg->setActive(!SoundManager::instance().musicOn());
}

void SettingsButtonManager::SetSoundImage() {
    soundsOffImg->setActive(!SoundManager::instance().soundOn());
}
