#pragma once

#include "platform/ui/RectTransform.h"

class FacebookLoginOffer;
class GoldStoreMenu;
class PurchasePackMenu;
class RewardContainer;

// These three start inactive.
GoldStoreMenu& makeGoldStoreMenu(SceneObject& parent);
PurchasePackMenu& makePurchasePackMenu(SceneObject& parent);
/// Along the bottom edge of `parent`, which covers the screen.
FacebookLoginOffer& makeFacebookLoginOffer(SceneObject& parent);

/// A coin and "+N", 260 by 100.
RewardContainer& makeRewardContainer(SceneObject& parent, Vec2 position);
