/*
 * Shows an error with one of two outcomes for its main button, repeating the request or loading
 * the preloader, and passes both buttons through CloseThen.
 */
#include "shell/menus/dialogs/ErrorMenu.h"

#include "net/ServerError.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/sound/SoundManager.h"
#include "shell/navigation/GameSceneManager.h"

void ErrorMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<ErrorMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));

    const bool outOfStep = params.errorCode == ServerErrorCodes::SYNC_STATUS;
    // A retry needs a function and a code other than SYNC_STATUS. With SYNC_STATUS the button
    // still reads as a retry, but it restarts, and there is no close button.
    canRetry = params.retryFunction && !outOfStep;
    retryFucntion = canRetry ? params.retryFunction : nullptr;
    onDismissed = params.onDismissed;

    errorText->text = params.errorText;
    buttonText->text = canRetry || outOfStep ? localized("RetryBtnLabel") : "OK";
    closeBtn->setActive(canRetry);
}

void ErrorMenu::RetryAction() {
    // Read before closing, because a listener of the close may open the dialog again and change
    // `canRetry`.
    const bool restart = !canRetry;
    CloseThen(retryFucntion);
    if (restart)
        GameSceneManager::LoadPreloader();
}

void ErrorMenu::DismissAction() {
    CloseThen(onDismissed);
}

void ErrorMenu::CloseThen(OnComplete next) {
    SoundManager::instance().PlayButtonSound();
    // Cleared before the close, which runs at once here, so that callbacks set by a reopening are
    // not lost; `next` is a separate copy.
    retryFucntion = {};
    onDismissed = {};
    StartCloseAnimation();
    next();
}
