/*
 * Shows the player's Facebook picture on the map marker, follows its later changes, and slides it
 * up or back to rest.
 */
#include "meta/map/AvatarController.h"

#include "platform/motion/Tween.h"
#include "services/social/FacebookManager.h"

void AvatarController::awake() {
    current = this;
    FacebookManager& social = FacebookManager::instance();
    SetAvatar(social.playerAvatar);
    social.avatarChanged.add(this, &AvatarController::SetAvatar);
}

void AvatarController::SetAvatar(Sprite picture) {
    photo->sprite = picture ? picture : defaultImage;
}

void AvatarController::Up() {
    // An unfinished Down would otherwise pull against the new tween.
    killTweens(*ImageContainer);
    tweenAnchoredPosition(*ImageContainer, {0, 110}, 0.5f);
}

void AvatarController::Down() {
    killTweens(*ImageContainer);
    tweenAnchoredPosition(*ImageContainer, {0, REST_Y}, 1);
}
