#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

// What the local kits show. Both lie above everything, stop the finger and survive scene loads.

/// Its buttons are "SignInConfirm" and "SignInCancel". It removes itself when it has its answer.
void showSignInDialog(Sprite picture, Callback<bool> onAnswer);

/// "AdvertCard", with a bar that fills in `duration` seconds.
SceneObject& makeAdvertCard(float duration);
