/*
 * Carries a login or logout from the social kit to the game server and keeps the local user in
 * step. A login runs through the kit's dialog, an upload of pending changes and a server request
 * before the caller's completion is called. A logout uploads and notifies first, and forgets the
 * local user once the server has agreed. The callbacks wait in members between these steps, so
 * there is room for one login and one logout at a time. Each server notice raises
 * SyncManager::updateAfterSync, which a caller that passes a completion has to lower itself.
 */
#include "services/social/FacebookManager.h"

#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/SyncManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Http.h"
#include "platform/io/SettingsStore.h"
#include "platform/sdk/Kits.h"
#include "services/analytics/StatisticManager.h"
#include "services/lang/LangManager.h"
#include "services/util/GameSettings.h"
#include "services/util/RecordReading.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/menus/dialogs/AlertMenu.h"

namespace {

constexpr const char* TEST_SERVER_KEY = "testServer";
constexpr const char* NO_REFERRAL = "-1";
constexpr int AVATAR_SIZE = 100;

const StaticReset reset([] { FacebookManager::appURL.clear(); });

SocialKit& kit() {
    return *kits().social;
}

// Having no kit counts as having no token, so IsLogin and GetUserId work without one. The methods
// that call kit() directly need it to be there.
std::optional<AccessToken> accessToken() {
    return kits().social ? kit().accessToken() : std::nullopt;
}

void notifyServer(const std::string& path, const Json& body, ServerResponseCallBack callback) {
    NetworkManager& network = manager<NetworkManager>();
    SyncManager::updateAfterSync = true;
    // The session id becomes part of the query string, so reserved characters in it must be
    // encoded.
    network.PostRequest(path + "?sessionId=" + percentEncode(network.sessionId()), body, std::move(callback), false);
}

/// What follows the last `marker` of `text`; `otherwise` when it has none.
std::string textAfter(const std::string& text, std::string_view marker, const std::string& otherwise) {
    // The last marker counts, and everything after it is kept: "x=1&x=2" with the marker "x="
    // gives "2", while "x=1&y=2" gives "1&y=2".
    const std::size_t start = text.rfind(marker);
    return start == std::string::npos ? otherwise : text.substr(start + marker.size());
}

} // namespace

FacebookManager& FacebookManager::instance() {
    static Ref<FacebookManager> current;
    if (!current) {
        SceneObject& holder = SceneObject::create("FacebookManager");
        holder.makePersistent();
        current = holder.add<FacebookManager>();
    }
    return *current;
}

bool FacebookManager::IsLogin() {
    return accessToken().has_value();
}

std::string FacebookManager::GetUserId() {
    return accessToken().value_or(AccessToken()).userId;
}

void FacebookManager::TakeAppUrl(const Json& initialData) {
    if (const Json& config = member(initialData, "config"); config.is_object())
        appURL = textMemberOr(config, "appUrl");
}

void FacebookManager::Init(OnComplete complete) {
    initComplete = std::move(complete);
    // With a kit that is already initialised, `complete` runs before this method returns.
    if (kit().isInitialised()) {
        OnInitComplete();
        kit().activateApp();
    } else {
        // The second callback stops game time while the kit covers the game and resumes it
        // afterwards.
        kit().init({this, &FacebookManager::OnInitComplete},
                   {this, [](bool gameShown) { Time::setPaused(!gameShown); }});
    }
}

void FacebookManager::OnInitComplete() {
    if (kit().isInitialised()) {
        kit().setShareDialogMode(SocialKit::ShareDialogMode::Native);
        kit().activateApp();
    }
    // A token that is already there restores the id and the picture without a notice to the
    // server.
    if (IsLogin()) {
        UserID = GetUserId();
        RequestAvatar();
    }
    // Runs even when the kit failed to initialise, so start-up is not held up. The callback is
    // moved out first and thus cannot run a second time.
    std::exchange(initComplete, {})();
}

void FacebookManager::Login(OnComplete complete, OnComplete cancel) {
    // Sets the flag and tests its old value in one step. A call during a running login is dropped
    // together with its callbacks, and those of the first call stay in place.
    if (std::exchange(loginProcess, true))
        return;
    loginComplete = std::move(complete);
    loginCancel = std::move(cancel);
    kit().logIn({"public_profile", "email", "user_friends"}, {this, &FacebookManager::OnLoginResult});
}

void FacebookManager::OnLoginResult() {
    if (!IsLogin()) {
        loginProcess = false;
        loginCancel();
        return;
    }
    // Set before the upload, because SendLoginNotification puts it into the request body.
    UserID = GetUserId();
    SyncManager::uploadBeforeReload({this, [this] {
                                         SendLoginNotification();
                                         // Cleared once the notice has been handed over, without
                                         // waiting for the server's reply.
                                         loginProcess = false;
                                         RequestAvatar();
                                     }});
}

// Also the retry action of the error dialog, so it reads the token anew on each call and takes no
// arguments. The application id follows `test`, which is independent of testServer(); that setting
// picks the address of the posting images.
void FacebookManager::SendLoginNotification() {
    const Json body = {{"appId", gameSetting(test ? "facebookAppIdTest" : "facebookAppId")},
                       {"sid", std::to_string(LangManager::SID_FB)},
                       {"uid", UserID},
                       {"token", accessToken().value_or(AccessToken()).tokenString},
                       {"isProgres", 1},
                       {"isBalans", 1},
                       {"isBoosters", 1},
                       {"isQuest", 1}};
    notifyServer(RequestURLS::SOCIAL_AUTH, body, {this, &FacebookManager::OnLoginReply});
}

void FacebookManager::OnLoginReply(const Json& /*reply*/, const ServerErrors& errors) {
    if (!errors.empty()) {
        // The dialog gets a retry and a way out. The stored callbacks are left alone, so a retry
        // that succeeds still reaches the original caller.
        ErrorManager::ShowError(errors.front(), {this, &FacebookManager::SendLoginNotification},
                                {this, &FacebookManager::AbandonLogin});
        return;
    }
    StatisticManager::SendMessage(StatisticEventsTypes::facebookLogin);
    // With a completion the flag stays raised for the reload that the caller starts;
    // FacebookLoginOffer lowers it when its data arrives.
    if (loginComplete)
        loginComplete();
    else
        SyncManager::updateAfterSync = false; // nobody reloads, and the next win must not replace the map's stars
}

// By now the kit holds a login that the server has not accepted, so the kit is logged out as well
// before the caller hears of the cancellation.
void FacebookManager::AbandonLogin() {
    ForgetUser();
    loginCancel();
}

void FacebookManager::Logout(OnComplete complete, OnComplete cancel) {
    logoutComplete = std::move(complete);
    logoutCancel = std::move(cancel);
    SyncManager::uploadBeforeReload({this, &FacebookManager::SendLogoutNotification});
}

void FacebookManager::SendLogoutNotification() {
    notifyServer(RequestURLS::SOCIAL_LOGOUT, {{"sessionId", manager<NetworkManager>().sessionId()}},
                 {this, &FacebookManager::OnLogoutReply});
}

void FacebookManager::OnLogoutReply(const Json& /*reply*/, const ServerErrors& errors) {
    if (!errors.empty()) {
        // Nothing local has been cleared yet, so dismissing the error needs no undoing and goes
        // straight to the caller's callback.
        ErrorManager::ShowError(errors.front(), {this, &FacebookManager::SendLogoutNotification}, logoutCancel);
        return;
    }
    ForgetUser();
    if (logoutComplete)
        logoutComplete();
    else
        SyncManager::updateAfterSync = false;
    StatisticManager::SendMessage(StatisticEventsTypes::facebookLogout);
    // Added after the completion has run, so a completion that closes the open menus does not take
    // this one with it.
    manager<MenuManager>().AddMenu(MenuType::ALERT_MENU, ShowPriority::Low, AlertMenuParams(localized("fbLogoutDesc")));
}

void FacebookManager::ForgetUser() {
    UserID.clear();
    // Goes through SetAvatar so that listeners of avatarChanged receive the empty picture and can
    // drop the old one.
    SetAvatar({});
    kit().logOut();
}

void FacebookManager::RequestAvatar() {
    kit().requestPicture("me/picture", AVATAR_SIZE, AVATAR_SIZE, {this, [this](Sprite picture) {
                                                                      // The player may have logged out while the picture
                                                                      // was loading, so the login is tested again. An
                                                                      // empty result leaves the present picture as it is.
                                                                      if (picture && IsLogin())
                                                                          SetAvatar(picture);
                                                                  }});
}

void FacebookManager::SetAvatar(Sprite picture) {
    playerAvatar = picture;
    avatarChanged(picture);
}

void FacebookManager::FBSharing(const std::string& sharingUrl, const std::string& sharingImgName, OnComplete complete,
                                const std::string& linkName, const std::string& linkCapture,
                                const std::string& linkDesc, OnComplete notShared) {
    // appURL is empty until TakeAppUrl has found a config; the link is then `sharingUrl` alone and
    // has to pass the address check below by itself.
    const FeedPost post{.toId = UserID,
                        .link = appURL + sharingUrl,
                        .linkName = linkName,
                        .linkCaption = linkCapture,
                        .linkDescription = linkDesc,
                        .picture = imageURL() + sharingImgName};
    // A player who is not logged in is asked to log in first, whatever the addresses.
    if (!IsLogin()) {
        // The post is not resumed after this login; the player has to share again.
        Login();
        notShared();
    } else if (!isWebAddress(post.link) || !isWebAddress(post.picture)) {
        notShared();
    } else {
        // Both callbacks are captured by value, because the kit may answer after this method has
        // returned.
        kit().share(post, {this, [complete, notShared](bool posted) { (posted ? complete : notShared)(); }});
    }
}

void FacebookManager::AppInvite() {
    kit().requestFriends(gameSetting("inviteURL"));
}

bool FacebookManager::testServer() const {
    return settingsStore().getInt(TEST_SERVER_KEY, 1) == 1;
}

void FacebookManager::setTestServer(bool on) {
    settingsStore().setInt(TEST_SERVER_KEY, on ? 1 : 0);
}

std::string FacebookManager::imageURL() const {
    return gameSetting(testServer() ? "postingImagesTestUrl" : "postingImagesUrl");
}

void FacebookManager::SetFetchDeferredAppLinkData() {
    kit().fetchDeferredAppLink({this, &FacebookManager::OnDeferredAppLink});
}

// The url has precedence: its "ref_id=" replaces even an id found under "ref_id/", while the other
// two texts are read only as long as there is none. With the url "x?ref_id=9" and the ref
// "ref_id/7", the first pass finds "7" in the ref and the second replaces it with "9".
std::optional<std::string> FacebookManager::ReferralId(const AppLink& link) {
    std::string id = NO_REFERRAL;
    for (const char* marker : {"ref_id/", "ref_id="}) {
        id = textAfter(link.url, marker, id);
        for (const std::string& text : {link.ref, link.targetUrl})
            if (id == NO_REFERRAL)
                id = textAfter(text, marker, id);
    }
    // The marker for no referral is an ordinary text, so a link that carries "-1" as its id counts
    // as having none.
    return id == NO_REFERRAL ? std::nullopt : std::optional(id);
}

void FacebookManager::OnDeferredAppLink(const std::optional<AppLink>& link) {
    const std::optional<std::string> id = link ? ReferralId(*link) : std::nullopt;
    if (!id)
        return;
    // The outcome is only logged; the player sees nothing of it and there is no retry.
    const auto logResult = [](const Json& /*reply*/, const ServerErrors& errors) {
        if (errors.empty())
            Log::info("DeepLinkPostRequest OK!!!");
        else
            Log::warning("DeepLinkPostRequest!!! error = {}", errors.front().ToString());
    };
    NetworkManager& network = manager<NetworkManager>();
    network.PostRequest(RequestURLS::DeepLink, {{"ref_id", *id}, {"sessionId", network.sessionId()}}, {this, logResult},
                        false);
}
