/*
 * Handles both answers to the quit question: each plays the button sound and starts the close, and
 * only the quit button then tells UIManager to quit the game.
 */
#include "shell/menus/dialogs/QuitMenu.h"

#include "services/sound/SoundManager.h"
#include "shell/Managers.h"
#include "shell/navigation/UIManager.h"
#include "shell/screen/WindowFit.h"

void QuitMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    WindowFit::enlargeOnWideScreen(object());
}

void QuitMenu::QuitButtonAction() {
    SoundManager::instance().PlayButtonSound();
    StartCloseAnimation();
    manager<UIManager>().QuitGame();
}

void QuitMenu::ContinueButtonAction() {
    SoundManager::instance().PlayButtonSound();
    StartCloseAnimation();
}
