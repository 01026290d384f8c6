/*
 * Acts as a network with a single profile: logIn stores a flag in the settings once the player
 * agrees, and accessToken turns it into the token that pictures and posts depend on. Answers are
 * put off by invoke or delayCall, so they come after the dialog or call that led to them.
 */
#include "platform/sdk/LocalSocialKit.h"

#include "platform/io/Device.h"
#include "platform/io/SettingsStore.h"

#include <numeric>

namespace {

constexpr const char* SIGNED_IN_KEY = "localProfileSignedIn";
constexpr unsigned PICTURE_COUNT = 3;

std::string profileId() {
    return "local-" + deviceUniqueId().substr(0, 8);
}

Sprite profilePicture() {
    const std::string id = profileId();
    // The same id always picks the same picture: a sum of 1000 leaves 1, so profilePicture1.
    return fmt::format("profilePicture{}", std::accumulate(id.begin(), id.end(), 0u) % PICTURE_COUNT);
}

} // namespace

void LocalSocialKit::init(OnComplete onInitialised, Callback<bool> /*onGameShown*/) {
    // Its dialog is drawn by the game itself, so it never covers the game.
    invoke(0, [this, onInitialised] {
        initialised_ = true;
        onInitialised();
    });
}

std::optional<AccessToken> LocalSocialKit::accessToken() const {
    // A stored sign-in yields no token until init has finished.
    if (!initialised_ || settingsStore().getInt(SIGNED_IN_KEY) != 1)
        return std::nullopt;
    return AccessToken{profileId(), "token-of-" + profileId()};
}

void LocalSocialKit::logIn(const std::vector<std::string>& /*readPermissions*/, OnComplete done) {
    // A refusal stores nothing but still reaches done, so the caller learns the outcome from
    // accessToken.
    askSignIn_(profilePicture(), {this, [done](bool confirmed) {
                                      if (confirmed)
                                          settingsStore().setInt(SIGNED_IN_KEY, 1);
                                      delayCall(0, done);
                                  }});
}

void LocalSocialKit::logOut() {
    settingsStore().remove(SIGNED_IN_KEY);
}

void LocalSocialKit::requestPicture(const std::string& /*graphPath*/, int /*width*/, int /*height*/,
                                    Callback<Sprite> done) {
    // Decided when the answer is given, so logging out in between yields an empty Sprite.
    invoke(0, [this, done] { done(accessToken() && !picturesFail ? profilePicture() : Sprite()); });
}

void LocalSocialKit::share(const FeedPost& post, Callback<bool> done) {
    const bool posted = accessToken() && !sharesFail;
    if (posted)
        onShared("post", {{"link", post.link}, {"name", post.linkName}, {"picture", post.picture}});
    invoke(0, [done, posted] { done(posted); });
}

void LocalSocialKit::requestFriends(const std::string& message) {
    onShared("invitation", {{"message", message}});
}

void LocalSocialKit::fetchDeferredAppLink(Callback<const std::optional<AppLink>&> done) {
    invoke(0, [this, done] { done(installLink); });
}
