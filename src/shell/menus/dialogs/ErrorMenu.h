#pragma once

#include "shell/menus/dialogs/InstantMenu.h"

class Text;

struct ErrorMenuParams : MenuParams {
    ErrorMenuParams(std::string text, OnComplete retry, int code, OnComplete dismissed = {})
        : errorText(std::move(text)), retryFunction(std::move(retry)), errorCode(code),
          onDismissed(std::move(dismissed)) {}

    std::string errorText;
    OnComplete retryFunction;
    int errorCode;
    /// Called when the player closes the dialog instead of retrying.
    OnComplete onDismissed;
};

/// Shows an error. Its button repeats the request where that is possible, and otherwise restarts the game.
class ErrorMenu final : public InstantMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;

    void RetryAction();
    void DismissAction();

    Ref<Text> errorText;
    Ref<Text> buttonText;
    Ref<SceneObject> closeBtn;

private:
    void CloseThen(OnComplete next);

    bool canRetry = false;
    OnComplete retryFucntion;
    OnComplete onDismissed;
};
