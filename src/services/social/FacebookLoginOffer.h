#pragma once

#include "net/ServerError.h"
#include "platform/core/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The strip at the bottom of the menu canvas that invites a guest to log in.
class FacebookLoginOffer final : public Component {
public:
    bool isOpened() const { return object().activeSelf(); }

    /// Does nothing while it is open.
    void Show(const std::string& title, OnComplete onLogin = {});
    void Hide();
    /// Its button. A login reloads the player's data and then the map.
    void Login();

    Ref<Text> titleLabel;
    Ref<Image> back;
    Ref<SceneObject> button;
    Ref<SceneObject> girl;

private:
    void OnLogin();
    void OnInitialData(const Json& reply, const ServerErrors& errors);

    OnComplete loginComplete;
    bool hiding = false;
};
