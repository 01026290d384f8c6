#pragma once

#include "platform/core/Callback.h"
#include "platform/render/Sprite.h"

#include <optional>

struct AccessToken {
    std::string userId;
    /// A secret: never log or store it.
    std::string tokenString;
};

struct FeedPost {
    /// The user on whose wall it goes.
    std::string toId;
    std::string link, linkName, linkCaption, linkDescription, picture, mediaSource;
};

/// The link through which the game was installed.
struct AppLink {
    std::string url, ref, targetUrl;
};

/// A social network. Every answer comes in a later frame.
class SocialKit {
public:
    enum class ShareDialogMode { Automatic, Native };

    virtual ~SocialKit() = default;

    /// `onGameShown` is told false when the kit covers the game with a screen of its own, and true when that ends.
    virtual void init(OnComplete onInitialised, Callback<bool> onGameShown) = 0;
    virtual bool isInitialised() const = 0;
    virtual void activateApp() = 0;
    virtual void setShareDialogMode(ShareDialogMode mode) = 0;

    /// None while nobody is logged in.
    virtual std::optional<AccessToken> accessToken() const = 0;
    /// `done` comes whether or not the user went through with it.
    virtual void logIn(const std::vector<std::string>& readPermissions, OnComplete done) = 0;
    virtual void logOut() = 0;

    /// The empty sprite on failure.
    virtual void requestPicture(const std::string& graphPath, int width, int height, Callback<Sprite> done) = 0;
    /// False when it failed or was cancelled.
    virtual void share(const FeedPost& post, Callback<bool> done) = 0;
    virtual void requestFriends(const std::string& message) = 0;
    virtual void fetchDeferredAppLink(Callback<const std::optional<AppLink>&> done) = 0;
};
