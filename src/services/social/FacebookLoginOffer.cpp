/*
 * Slides a login invitation in and out, and takes a successful login on to a reloaded map. Login
 * hands over to FacebookManager; its completion requests the initial data, tells the caller of
 * Show and hides the strip, and the reply then loads the map. The hiding flag marks the time
 * between Hide and deactivation, when the object is still active but no longer accepts a login.
 */
#include "services/social/FacebookLoginOffer.h"

#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/SyncManager.h"
#include "platform/motion/Tween.h"
#include "services/social/FacebookManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/UIManager.h"

namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float GIRL_HIDDEN_Y = -135;
constexpr float GIRL_SHOWN_Y = 135;
constexpr float BUTTON_HIDDEN_Y = -100;
constexpr float BUTTON_SHOWN_Y = 85;

Tween slide(SceneObject& part, float y) {
    // Ends the part's earlier tween first, so that a slide in and a slide out never pull at the
    // same position.
    killTweens(part);
    return tweenAnchoredPosition(part, {part.rect().anchoredPosition.x, y}, SLIDE_SECONDS);
}

void fade(Renderer& part, float alpha) {
    killTweens(part);
    tweenColor(part, Color().withAlpha(alpha), SLIDE_SECONDS);
}

} // namespace

void FacebookLoginOffer::Show(const std::string& title, OnComplete onLogin) {
    // A strip on its way out may be shown again; it then starts over from the hidden positions.
    if (isOpened() && !hiding)
        return;
    hiding = false;
    titleLabel->text = title;
    loginComplete = std::move(onLogin);
    object().setActive(true);

    girl->rect().anchoredPosition.y = GIRL_HIDDEN_Y;
    button->rect().anchoredPosition.y = BUTTON_HIDDEN_Y;
    back->color = titleLabel->color = Color().withAlpha(0);
    slide(*girl, GIRL_SHOWN_Y);
    slide(*button, BUTTON_SHOWN_Y).ease(Ease::OutBack);
    fade(*back, 1);
    fade(*titleLabel, 1);
}

void FacebookLoginOffer::Hide() {
    // The exchange also sets the flag, so a second Hide during the slide returns here.
    if (!isOpened() || std::exchange(hiding, true))
        return;
    fade(*back, 0);
    fade(*titleLabel, 0);
    slide(*girl, GIRL_HIDDEN_Y);
    // The object has to stay active until the slide is over, so the button's tween switches it off
    // at the end.
    slide(*button, BUTTON_HIDDEN_Y).ease(Ease::InBack).onComplete({this, [this] { object().setActive(false); }});
}

void FacebookLoginOffer::Login() {
    if (!hiding)
        FacebookManager::instance().Login({this, &FacebookLoginOffer::OnLogin});
}

void FacebookLoginOffer::OnLogin() {
    manager<NetworkManager>().GetRequest(RequestURLS::CLIENT_INIT, {this, &FacebookLoginOffer::OnInitialData});
    std::exchange(loginComplete, {})();
    Hide();
}

void FacebookLoginOffer::OnInitialData(const Json& reply, const ServerErrors& errors) {
    // FacebookManager raised this flag when it told the server of the login. It is lowered before
    // the error check, so a failed reply clears it too.
    SyncManager::updateAfterSync = false;
    if (!errors.empty()) {
        ErrorManager::ShowError(errors.front());
        return;
    }
    FacebookManager::TakeAppUrl(reply);
    manager<MenuManager>().CloseAll(false);
    manager<UIManager>().LoadMapScene();
}
