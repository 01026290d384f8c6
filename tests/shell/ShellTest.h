#pragma once

#include "meta/progress/GameProgressManager.h"
#include "platform/core/Log.h"
#include "shell/navigation/UIManager.h"
#include "support/ServedGameTest.h"

/// The whole game, on a server that answers as the built-in one does until a test says otherwise.
class ShellTest : public ServedGameTest {
protected:
    static constexpr const char* CONFIRM_SIGN_IN = "SignInConfirm";
    static constexpr const char* CANCEL_SIGN_IN = "SignInCancel";

    ShellTest() { initialData = Json::object(); }

    static MenuManager& menus() { return manager<MenuManager>(); }
    static UIManager& ui() { return manager<UIManager>(); }
    static UserDataManager& user() { return manager<UserDataManager>(); }
    static GameProgressManager& progress() { return manager<GameProgressManager>(); }
};
