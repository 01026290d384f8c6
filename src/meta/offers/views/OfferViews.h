#pragma once

#include "platform/ui/RectTransform.h"

namespace Match3Core::Offer {
class OfferMenu;
}

/// It starts inactive.
Match3Core::Offer::OfferMenu& makeOfferMenu(SceneObject& parent);
/// "offerButton", at the top right of `parent`, which covers the screen. The offer manager shows and places it.
SceneObject& makeOfferButton(SceneObject& parent);
