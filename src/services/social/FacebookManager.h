#pragma once

#include "net/ServerError.h"
#include "platform/core/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SocialKit.h"

/// Ties the social kit to the game server: login, logout, the player's picture, posts and the install link.
class FacebookManager final : public Component {
public:
    /// Made on first use; it survives scene loads.
    static FacebookManager& instance();

    static bool IsLogin();
    /// Empty while nobody is logged in.
    static std::string GetUserId();
    /// Takes `appURL` from the "config" of the initial data, when that has one.
    static void TakeAppUrl(const Json& initialData);
    /// The referral id that an install link carries.
    static std::optional<std::string> ReferralId(const AppLink& link);

    void Init(OnComplete complete);

    /// Both upload the player's offline changes before they tell the server, so the caller may then reload the initial
    /// data. `cancel` comes when the player backs out, or dismisses the server's error; nothing has changed then.
    void Login(OnComplete complete = {}, OnComplete cancel = {});
    void Logout(OnComplete complete = {}, OnComplete cancel = {});

    /// `complete` comes after a post was made, `notShared` after any other outcome. A guest is asked to log in instead.
    void FBSharing(const std::string& sharingUrl, const std::string& sharingImgName, OnComplete complete,
                   const std::string& linkName, const std::string& linkCapture, const std::string& linkDesc,
                   OnComplete notShared = {});
    void AppInvite();
    void SetFetchDeferredAppLinkData();

    /// Unlike start-up, this counts an absent setting as on.
    bool testServer() const;
    void setTestServer(bool on);
    std::string imageURL() const;

    /// What share links are appended to.
    static inline std::string appURL;
    /// Empty when there is none.
    Sprite playerAvatar;
    Event<Sprite> avatarChanged;
    std::string UserID;
    /// Log in with the test application id.
    bool test = false;

private:
    void OnInitComplete();
    void OnLoginResult();
    void SendLoginNotification();
    void OnLoginReply(const Json& reply, const ServerErrors& errors);
    void AbandonLogin();
    void SendLogoutNotification();
    void OnLogoutReply(const Json& reply, const ServerErrors& errors);
    void ForgetUser();
    void RequestAvatar();
    void SetAvatar(Sprite picture);
    void OnDeferredAppLink(const std::optional<AppLink>& link);

    bool loginProcess = false;
    OnComplete initComplete;
    OnComplete loginComplete;
    OnComplete loginCancel;
    OnComplete logoutComplete;
    OnComplete logoutCancel;
};
