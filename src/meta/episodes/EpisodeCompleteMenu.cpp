/*
 * Celebrates a finished episode and lets the player share it. `Share` switches the buttons off,
 * then posts at once or signs the player in first. After a sign-in, `NewInit` asks the server for
 * the player's state and `NewInitResult` comes back to `Share`, which can now post. A finished
 * post closes the menu, and the ways out without one go through `enableButtons`.
 */
#include "meta/episodes/EpisodeCompleteMenu.h"

#include "meta/episodes/EpisodeName.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "platform/core/Strings.h"
#include "services/social/FacebookManager.h"
#include "services/social/PostingManager.h"
#include "services/social/PostingTypes.h"
#include "shell/Managers.h"

void EpisodeCompleteMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    // Stored first, because the name and the girl below are both made from it.
    episodeId = param.as<EpisodeCompleteMenuParams>().episodeId;
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    episodeNameText->text = localizedEpisodeName(episodeId);
    resetDecorations();
    CreateGirl(episodeId + 1);
}

void EpisodeCompleteMenu::ShowComplete() {
    StandartMenu::ShowComplete();
    celebrate();
}

void EpisodeCompleteMenu::CloseComplete() {
    destroyGirl();
    StandartMenu::CloseComplete();
}

void EpisodeCompleteMenu::Share() {
    // Stops a second tap from starting another login or post while one is under way.
    setInteractable(false);
    if (FacebookManager::IsLogin()) {
        Sharing();
    } else {
        FacebookManager::instance().Login({this, &EpisodeCompleteMenu::NewInit},
                                          {this, &EpisodeCompleteMenu::enableButtons});
    }
}

void EpisodeCompleteMenu::Sharing() {
    constexpr const char* type = PostingTypes::EPISODE_BEATEN;
    const std::optional<PostItem> post = manager<PostingManager>().GetPostingDataByType(type);
    // Without posting data there is nothing to send, so the buttons come back and the menu stays
    // open.
    if (!post) {
        enableButtons();
        return;
    }
    // The localized title holds the mark %text%, which the episode's name replaces.
    const std::string name =
        Strings::replaceAll(localized(PostingTypesInfo::names.at(type)), "%text%", localizedEpisodeName(episodeId));
    FacebookManager::instance().FBSharing(
        post->link, PostingTypesInfo::imageFiles.at(type), {this, &EpisodeCompleteMenu::ShareComplete}, name,
        localized(PostingTypesInfo::captions.at(type)), localized(PostingTypesInfo::descriptions.at(type)),
        {this, &EpisodeCompleteMenu::enableButtons});
}

void EpisodeCompleteMenu::ShareComplete() {
    StartCloseAnimation();
}

void EpisodeCompleteMenu::NewInit() {
    // The reply holds the signed-in player's whole state. A failure clears the flag, so every attempt sets it.
    SyncManager::updateAfterSync = true;
    manager<NetworkManager>().GetRequest(RequestURLS::CLIENT_INIT, {this, &EpisodeCompleteMenu::NewInitResult});
}

void EpisodeCompleteMenu::NewInitResult(const Json& response, const ServerErrors& errors) {
    // Cleared before the errors are looked at, so that it doesn't stay set after a failure; a
    // retry through `NewInit` sets it again.
    SyncManager::updateAfterSync = false;
    if (!errors.empty()) {
        ErrorManager::ShowError(errors.front(), {this, &EpisodeCompleteMenu::NewInit},
                                {this, &EpisodeCompleteMenu::enableButtons});
        return;
    }
    FacebookManager::TakeAppUrl(response);
    // Starts over and doesn't call `Sharing` directly, so the login is checked once more before
    // posting.
    Share();
}
