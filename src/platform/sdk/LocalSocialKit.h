#pragma once

#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/scene/Component.h"
#include "platform/sdk/SocialKit.h"

/// Stands in for a social network with one profile that belongs to the data folder. It sends nothing anywhere.
class LocalSocialKit final : public Component, public SocialKit {
public:
    /// Asks the player whether to sign in with the profile that has that picture.
    using SignInDialog = std::function<void(Sprite picture, Callback<bool> onAnswer)>;

    explicit LocalSocialKit(SignInDialog dialog) : askSignIn_(std::move(dialog)) {}

    void init(OnComplete onInitialised, Callback<bool> onGameShown) override;
    bool isInitialised() const override { return initialised_; }
    void activateApp() override {}
    void setShareDialogMode(ShareDialogMode /*mode*/) override {}

    std::optional<AccessToken> accessToken() const override;
    void logIn(const std::vector<std::string>& readPermissions, OnComplete done) override;
    void logOut() override;

    void requestPicture(const std::string& graphPath, int width, int height, Callback<Sprite> done) override;
    void share(const FeedPost& post, Callback<bool> done) override;
    void requestFriends(const std::string& message) override;
    void fetchDeferredAppLink(Callback<const std::optional<AppLink>&> done) override;

    /// A post or an invitation, for whoever keeps the record: its kind and its details.
    Event<const std::string&, const Json&> onShared;

    // What it answers.
    bool picturesFail = false;
    bool sharesFail = false;
    std::optional<AppLink> installLink;

private:
    SignInDialog askSignIn_;
    bool initialised_ = false;
};
